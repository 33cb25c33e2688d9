# Fails when a page's sources include the shell (app/) or another page: a page reaches
# the shell only through PageHost and never another page, so the pages stay
# independent of each other and of the window that hosts them.
#   cmake -DPAGE_DIR=<folder of the page> -DPAGE=<folder name> -P CheckPageIncludes.cmake
if(NOT PAGE_DIR OR NOT PAGE)
  message(FATAL_ERROR "CheckPageIncludes: PAGE_DIR and PAGE are required")
endif()
file(GLOB_RECURSE sources "${PAGE_DIR}/*.h" "${PAGE_DIR}/*.cpp")
set(bad "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app|viewer|pages/[^/\">]+)/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "(app|viewer|pages/[^/\">]+)/" target "${line}")
    if(NOT target STREQUAL "pages/${PAGE}/")
      list(APPEND bad "${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "A page includes the shell or another page; reach them through PageHost:\n  ${text}")
endif()
