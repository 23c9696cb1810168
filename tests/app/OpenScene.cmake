# Development builds: `puzzle --scene Game` opens the home screens without the start scene, and a
# name no scene has is refused with the registered names and a non-zero exit.
# ctest passes -DPUZZLE=<game> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
# A fresh folder plays level 1 at once: the run lasts until its board is in play.
execute_process(COMMAND "${PUZZLE}" --headless --until level --timeout 120 --scene Game --data "${DATA}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "puzzle --scene Game exited with ${result}:\n${log}")
endif()
string(REGEX MATCHALL "\\[(Error|Exception)\\][^\n]*" errors "${log}")
if(errors)
  string(REPLACE ";" "\n" errors "${errors}")
  message(FATAL_ERROR "the game scene logged errors:\n${errors}")
endif()
string(FIND "${log}" "HomeController Start" home)
if(home EQUAL -1)
  message(FATAL_ERROR "the game scene did not start:\n${log}")
endif()

execute_process(COMMAND "${PUZZLE}" --headless --frames 3 --scene NoSuchScene --data "${DATA}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "an unknown scene name was accepted:\n${log}")
endif()
string(REGEX MATCH "Unknown scene 'NoSuchScene'. Registered scenes: [^\n]*Game[^\n]*Start" listed "${log}")
if(NOT listed)
  message(FATAL_ERROR "the refusal did not list the registered scenes (${result}):\n${log}")
endif()
