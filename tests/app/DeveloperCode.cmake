# The developer tools reach the game binary exactly in development builds: their symbols
# (namespace Game::DevTools) are in it when DEVELOPMENT is on and absent otherwise, and only
# development builds take --scene. ctest passes -DPUZZLE=<game> -DNM=<nm> -DDEVELOPMENT=<bool>.
execute_process(COMMAND "${NM}" -C "${PUZZLE}" RESULT_VARIABLE result OUTPUT_VARIABLE symbols ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed (${result}): ${err}")
endif()
string(FIND "${symbols}" "Game::DevTools::" found)
if(DEVELOPMENT AND found EQUAL -1)
  message(FATAL_ERROR "a development build lacks the developer tools")
elseif(NOT DEVELOPMENT AND NOT found EQUAL -1)
  string(REGEX MATCHALL "[^\n]*Game::DevTools::[^\n]*" lines "${symbols}")
  string(REPLACE ";" "\n" lines "${lines}")
  message(FATAL_ERROR "developer code in a build without development:\n${lines}")
endif()

execute_process(COMMAND "${PUZZLE}" --help RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE err)
string(FIND "${help}" "--scene" offered)
if(DEVELOPMENT AND offered EQUAL -1)
  message(FATAL_ERROR "a development build does not offer --scene:\n${help}")
elseif(NOT DEVELOPMENT AND NOT offered EQUAL -1)
  message(FATAL_ERROR "a build without development offers --scene:\n${help}")
endif()
