# Helpers of the packaging checks, which run as `cmake -P` scripts.

# What an installation of the editor consists of, below its prefix (/usr).
set(ZQK_INSTALLED
    bin/zqk35m-editor
    share/applications/zqk35m-editor.desktop
    share/icons/hicolor/scalable/apps/zqk35m-editor.svg
    share/metainfo/lab.velquor.zqk35m_editor.metainfo.xml
    lib/udev/rules.d/70-zqk35m.rules)

# Finds `program` or fails, naming the Debian package that brings it.
function(zqk_tool var program package)
  find_program(ZQK_TOOL_${var} ${program})
  set(path ${ZQK_TOOL_${var}})
  if(NOT path)
    message(FATAL_ERROR "${program} not found: install Debian's ${package} (bash tools/setup.sh test does)")
  endif()
  set(${var} ${path} PARENT_SCOPE)
endfunction()

# Runs a command and fails on a non-zero exit, showing what it printed.
function(zqk_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}")
  endif()
endfunction()

# As zqk_run, for a checker that reports warnings on its output but exits 0.
function(zqk_run_silent)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}")
  endif()
endfunction()
