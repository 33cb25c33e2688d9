# Fails when a layer's sources include a layer they must not reach, so the layering
# holds in every build, not only where the libraries' links would catch it:
#   model   plain data: no other layer, no Qt GUI
#   link    model only, no Qt GUI (Qt Core is its event loop and strings)
#   file    model only, no Qt GUI
#   ui      model only
#   pages   the page layer's own files: the layers below, never a page
#   page    one page (PAGE names its folder): the layers below, the page layer and its
#           own folder; never the shell (app/), the viewer or another page
#   viewer  the layers below and the page layer; never the shell or a page
# The shell (app/) may include everything, so it is not checked.
#   cmake -DLAYER=<layer> -DDIR=<folder> [-DPAGE=<page folder>] [-DQT_GUI_DIRS=<dirs>]
#         -P CheckIncludes.cmake
# QT_GUI_DIRS lists the QtGui and QtWidgets header folders (joined by "|"), so that <QPainter> is
# known as a GUI header; <QtGui/...> and <QtWidgets/...> are recognised without them.
cmake_minimum_required(VERSION 3.25)
if(NOT LAYER OR NOT DIR)
  message(FATAL_ERROR "CheckIncludes: LAYER and DIR are required")
endif()

string(REPLACE "|" ";" QT_GUI_DIRS "${QT_GUI_DIRS}")
set(below_pages model link file ui)
set(gui_free OFF)
set(recurse ON)
if(LAYER STREQUAL "model")
  set(allowed model)
  set(gui_free ON)
elseif(LAYER STREQUAL "link" OR LAYER STREQUAL "file")
  set(allowed model ${LAYER})
  set(gui_free ON)
elseif(LAYER STREQUAL "ui")
  set(allowed model ui)
elseif(LAYER STREQUAL "pages")
  set(allowed ${below_pages} pages)
  set(recurse OFF) # each page folder is checked as a page of its own
elseif(LAYER STREQUAL "page")
  if(NOT PAGE)
    message(FATAL_ERROR "CheckIncludes: a page needs PAGE")
  endif()
  set(allowed ${below_pages} pages pages/${PAGE})
elseif(LAYER STREQUAL "viewer")
  set(allowed ${below_pages} pages viewer)
else()
  message(FATAL_ERROR "CheckIncludes: unknown layer ${LAYER}")
endif()

if(recurse)
  file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
else()
  file(GLOB sources "${DIR}/*.h" "${DIR}/*.cpp")
endif()

set(bad "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
    if(header MATCHES "^(model|link|file|ui|pages|viewer|app)/")
      # A page folder counts as its own layer: pages/<name>/..., not the page layer.
      if(header MATCHES "^pages/([^/]+)/")
        set(layer "pages/${CMAKE_MATCH_1}")
      else()
        string(REGEX MATCH "^[^/]+" layer "${header}")
      endif()
      if(NOT layer IN_LIST allowed)
        list(APPEND bad "${source}: ${line}")
      endif()
    elseif(gui_free)
      set(gui OFF)
      if(header MATCHES "^Qt(Gui|Widgets|OpenGL|OpenGLWidgets|PrintSupport)(/|$)")
        set(gui ON)
      elseif(header MATCHES "^Q[A-Za-z]+$")
        foreach(dir IN LISTS QT_GUI_DIRS)
          if(EXISTS "${dir}/${header}")
            set(gui ON)
          endif()
        endforeach()
      endif()
      if(gui)
        list(APPEND bad "${source}: ${line} (Qt GUI)")
      endif()
    endif()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n  " text)
  if(LAYER STREQUAL "page")
    set(why "A page includes the shell or another page; reach them through PageHost")
  else()
    list(JOIN allowed ", " layers)
    set(why "The ${LAYER} layer includes what it must not (it may include ${layers}")
    if(gui_free)
      string(APPEND why " and no Qt GUI")
    endif()
    string(APPEND why ")")
  endif()
  message(FATAL_ERROR "${why}:\n  ${text}")
endif()
