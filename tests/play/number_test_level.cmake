# Writes the test level's movie as the level of another number: its package symbol and its level
# script take that number, all else stays as it is.
#   cmake -DMOVIE=FILE -DLEVEL=N -DOUT=FILE -P number_test_level.cmake
file(READ ${MOVIE} text)
foreach(name Pellimor_ Vgamecontainer)
  string(FIND "${text}" "\"${name}1\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${MOVIE} names no \"${name}1\"")
  endif()
  string(REPLACE "\"${name}1\"" "\"${name}${LEVEL}\"" text "${text}")
endforeach()
file(WRITE ${OUT} "${text}")
