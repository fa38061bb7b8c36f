# Removes the files matching PATTERN in DIR that are not in KEEP (a list of
# file names separated by "|"): outputs of sources since renamed or deleted,
# which a build folder would otherwise keep and ship.
#   cmake -DDIR=... -DPATTERN=*.crg -DKEEP=a.crg|b.crg -P RemoveStaleFiles.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" keep "${KEEP}")
file(GLOB present RELATIVE "${DIR}" "${DIR}/${PATTERN}")
foreach(name IN LISTS present)
  if(NOT name IN_LIST keep)
    message(STATUS "Removing ${DIR}/${name}: no source makes it")
    file(REMOVE "${DIR}/${name}")
  endif()
endforeach()
