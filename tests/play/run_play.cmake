# Plays one script on fresh storage and cloud folders. A script may name the folders it needs
# shared with another run through "# storage: NAME" and "# cloud: NAME" lines.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/storage ${WORK}/cloud)
execute_process(COMMAND ${GAME} --headless --play ${SCRIPT} --storage ${WORK}/storage
                        --cloud ${WORK}/cloud
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script failed: ${SCRIPT}")
endif()
