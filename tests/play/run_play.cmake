# Plays one script. Its own folders start empty; shared ones only when this script is the first
# to use them (FRESH lists those, separated by '|').
file(REMOVE_RECURSE ${WORK})
string(REPLACE "|" ";" fresh "${FRESH}")
foreach(dir ${fresh})
  file(REMOVE_RECURSE ${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK} ${STORAGE} ${CLOUD})
execute_process(COMMAND ${GAME} --headless --play ${SCRIPT} --storage ${STORAGE} --cloud ${CLOUD}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script failed: ${SCRIPT}")
endif()
