# Builds the Debian package with CPack, as the README tells a user to, then checks
# that it holds every file the editor needs on a desktop and declares what it runs on.
include(${CMAKE_CURRENT_LIST_DIR}/Tools.cmake)

file(REMOVE_RECURSE ${OUT})
zqk_run(${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT})
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${debs}")
endif()

zqk_tool(dpkg_deb dpkg-deb dpkg)
execute_process(COMMAND ${dpkg_deb} -c ${debs} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
foreach(f IN LISTS ZQK_INSTALLED)
  string(FIND "${listing}" " ./usr/${f}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /usr/${f}:\n${listing}")
  endif()
endforeach()

execute_process(COMMAND ${dpkg_deb} -f ${debs} Package Version Depends OUTPUT_VARIABLE fields
                COMMAND_ERROR_IS_FATAL ANY)
foreach(want "Package: zqk35m-editor" "Version: 1.05" libqt6widgets6 libhidapi-hidraw0 qt6-qpa-plugins
                 fonts-inconsolata)
  string(FIND "${fields}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's control fields lack ${want}:\n${fields}")
  endif()
endforeach()
