# Development builds: --debug-option and --debug-action reach the developer options after start-up
# (a bad value or name is refused with a non-zero exit), and the capture scenes write their
# pictures under --capture-folder.
# ctest passes -DPUZZLE=<game> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")

function(run expect_ok)
  execute_process(COMMAND "${PUZZLE}" --headless --data "${DATA}/save" ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}" PARENT_SCOPE)
  if(expect_ok AND NOT result EQUAL 0)
    message(FATAL_ERROR "puzzle ${ARGN} exited with ${result}:\n${out}${err}")
  elseif(NOT expect_ok AND result EQUAL 0)
    message(FATAL_ERROR "puzzle ${ARGN} was accepted:\n${out}${err}")
  endif()
endfunction()

run(TRUE --frames 5 --debug-option Gem=77 --debug-option StarNum=5 --debug-action Save --debug-action Exception)
string(FIND "${log}" "The debug action Exception failed: Test Exception" logged)
if(logged EQUAL -1)
  message(FATAL_ERROR "the throwing action was not logged:\n${log}")
endif()
run(TRUE --frames 3 --debug-action Save)
run(FALSE --frames 3 --debug-option Gem=lots)
string(FIND "${log}" "'Gem' takes a 32-bit integer, not 'lots'" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the bad value was not named:\n${log}")
endif()
run(FALSE --frames 3 --debug-action NoSuchAction)

# The recorder builds its boards from pictures decoded on a worker: the run lasts until it has
# written them all, not a number of frames.
run(TRUE --until recorded --timeout 120 --scene Screenshot --capture-folder "${DATA}/shots" --scene-setting levelEnabled=true
    --scene-setting levelEnd=2)
foreach(name level_1_0 level_2_0)
  if(NOT EXISTS "${DATA}/shots/Screenshot/${name}.png")
    message(FATAL_ERROR "the recorder did not write ${name}.png:\n${log}")
  endif()
endforeach()
file(GLOB written "${DATA}/shots/Screenshot/*.png")
list(LENGTH written count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the recorder wrote ${count} pictures, not 2: ${written}")
endif()
run(FALSE --frames 3 --scene Creative --scene-setting cameraType=Sideways)
run(FALSE --frames 3 --scene Creative --scene-setting linedBoardTemplate=Pieces_99_Z)
string(FIND "${log}" "no board template 'Pieces_99_Z'" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the unknown template was not named:\n${log}")
endif()

# The top page on its own: opens headless and draws; it takes no settings.
run(TRUE --frames 60 --scene HomePuzzleTest --screenshot "${DATA}/home-puzzle-test.png")
if(NOT EXISTS "${DATA}/home-puzzle-test.png")
  message(FATAL_ERROR "the home puzzle scene wrote no screenshot:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the home puzzle scene logged an error:\n${log}")
endif()
run(FALSE --frames 3 --scene HomePuzzleTest --scene-setting level=2)
string(FIND "${log}" "The scene HomePuzzleTest takes no settings" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the setting was not refused by name:\n${log}")
endif()
