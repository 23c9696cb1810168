# A second launch with --link hands its link to the game already running on the same data folder:
# the running game receives it (normalised, logged without its query), the second launch ends.
#
# ctest passes -DPUZZLE=<game> -DDATA=<folder>
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(log "${DATA}/running.log")
# The running game, in the background, for at most a minute of wall time; the shell waits for its
# pipe, launches the second one, waits for the running game's log line and ends it.
set(script "
\"${PUZZLE}\" --headless --timeout 60 --data \"${DATA}\" >\"${log}\" 2>&1 &
game=$!
i=0
while [ ! -p \"${DATA}/app-link.fifo\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done
\"${PUZZLE}\" --headless --frames 3 --data \"${DATA}\" --link 'https://pictureswap.example.com/lumadex/3?token=secret' || exit 11
i=0
while ! grep -q 'normalizedUrl: quorbin://lumadex/3' \"${log}\" && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done
kill $game 2>/dev/null
wait $game
exit 0
")
execute_process(COMMAND sh -c "${script}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the second launch failed (${result}):\n${out}${err}")
endif()
string(FIND "${out}" "The link went to the running game." handed)
if(handed EQUAL -1)
  message(FATAL_ERROR "the second launch started a game of its own:\n${out}${err}")
endif()
file(READ "${log}" running)
string(FIND "${running}" "normalizedUrl: quorbin://lumadex/3" received)
if(received EQUAL -1)
  message(FATAL_ERROR "the running game did not receive the link:\n${running}")
endif()
string(FIND "${running}" "secret" leaked)
if(NOT leaked EQUAL -1)
  message(FATAL_ERROR "the link's query reached the log:\n${running}")
endif()
