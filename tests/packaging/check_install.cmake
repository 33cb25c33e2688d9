# Installs the build into a scratch DESTDIR under /usr, as a package would, and runs
# the desktop's validators on what landed there: the .desktop file, the AppStream
# metainfo on its own and the tree as a software centre reads it (metainfo, launchable
# desktop file and icon together). Any complaint fails, warnings included.
include(${CMAKE_CURRENT_LIST_DIR}/Tools.cmake)

file(REMOVE_RECURSE ${OUT})
zqk_run(${CMAKE_COMMAND} -E env DESTDIR=${OUT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr)

set(root ${OUT}/usr)
foreach(f IN LISTS ZQK_INSTALLED)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not installed: /usr/${f}")
  endif()
endforeach()

zqk_tool(validate desktop-file-validate desktop-file-utils)
zqk_run_silent(${validate} ${root}/share/applications/zqk35m-editor.desktop)
zqk_tool(appstream appstreamcli appstream)
zqk_run(${appstream} validate --no-net ${root}/share/metainfo/lab.velquor.zqk35m_editor.metainfo.xml)
zqk_run(${appstream} validate-tree --no-net ${root})
