# The font faces the program asks for by name (src/ui/Look.cpp), each with the Debian
# package that brings it. The Debian package depends on each of these packages and
# tools/setup.sh installs them; the packaging test fails on a face the code names
# that this table lacks, and on a package the Depends or the setup script lack.
# "Consolas" has no package: Debian cannot ship it. The program takes it where a user
# has installed it, and Inconsolata, which is here, in its place.
set(ZQK_FACES
    "Liberation Sans=fonts-liberation2"
    "Inconsolata=fonts-inconsolata"
    "Consolas=")

# ZQK_FACE_PACKAGES: the packages of those faces, one each where Debian has one.
set(ZQK_FACE_PACKAGES "")
foreach(entry IN LISTS ZQK_FACES)
  string(REGEX REPLACE "^[^=]*=" "" package "${entry}")
  if(package)
    list(APPEND ZQK_FACE_PACKAGES ${package})
  endif()
endforeach()
