# Launches the game for players (no --headless) where SDL has only its offscreen driver, as on a
# machine without a display: it must refuse with a clear message and a non-zero exit, not run
# unseen. ctest passes -DPUZZLE=<game> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        "${PUZZLE}" --frames 30 --data "${DATA}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the game ran without a display:\n${out}${err}")
endif()
string(FIND "${out}${err}" "No display for the game window" said)
if(said EQUAL -1)
  message(FATAL_ERROR "the game did not say why it stopped (${result}):\n${out}${err}")
endif()
