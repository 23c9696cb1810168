# Launches the built game headless on its own data folder and checks what a player would see:
# that the level LEVEL started with its board and picture (the level-start event is recorded
# only once the board is built; a missing picture or template shows an error dialog instead and
# logs an error), and that nothing was logged as an error.
#
# The game runs until the level's board is in play (--until level), however many frames that takes
# on a loaded machine; the wall-time cap only ends a hang.
#
# ctest passes -DPUZZLE=<game> -DDATA=<folder> -DLEVEL=<n> [-DSEED=<board_in_play>]
# With SEED the folder first gets a board in play, which the game must resume and keep.
file(REMOVE_RECURSE "${DATA}")
if(SEED)
  execute_process(COMMAND "${SEED}" seed "${DATA}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "seeding a board in play failed (${result})")
  endif()
endif()

execute_process(COMMAND "${PUZZLE}" --headless --until level --timeout 120 --data "${DATA}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "puzzle exited with ${result}:\n${log}")
endif()

string(REGEX MATCHALL "\\[(Error|Exception)\\][^\n]*" errors "${log}")
if(errors)
  string(REPLACE ";" "\n" errors "${errors}")
  message(FATAL_ERROR "the game logged errors:\n${errors}")
endif()
string(FIND "${log}" "Invalid piece data list" invalid)
if(NOT invalid EQUAL -1)
  message(FATAL_ERROR "the saved board was refused:\n${log}")
endif()

set(events "${DATA}/analytics_event.jsonl")
if(NOT EXISTS "${events}")
  message(FATAL_ERROR "no analytics were recorded in ${DATA}:\n${log}")
endif()
file(READ "${events}" recorded)
string(FIND "${recorded}" "[\"level\",\"${LEVEL}\"],[\"difficulty\",\"Normal\"],[\"status\",\"start\"]" started)
if(started EQUAL -1)
  message(FATAL_ERROR "level ${LEVEL} did not start:\n${log}\n${recorded}")
endif()

if(SEED)
  execute_process(COMMAND "${SEED}" check "${DATA}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the board in play was not kept (${result})")
  endif()
endif()
