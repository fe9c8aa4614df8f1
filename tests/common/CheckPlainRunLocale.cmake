# Runs the plain CTest test of one class as a Dutch desktop starts CTest, with
# every locale variable naming nl_NL.UTF-8, and fails unless it passes: the
# plain run keeps "." as the decimal separator whatever the desktop. The
# class's program, started straight in that environment and asked for ".",
# must refuse to run, or the environment was no Dutch desktop at all.
#   cmake -DCTEST=... -DBINARY_DIR=... -DPROGRAM=... -DCLASS=... -DLOCPATH=... -P this
cmake_minimum_required(VERSION 3.25)
set(dutch LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8 LC_NUMERIC=nl_NL.UTF-8 LOCPATH=${LOCPATH})

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${dutch} QT_QPA_PLATFORM=offscreen
                        ZEMLO_TEST_DECIMAL_COMMA=0 "${PROGRAM}" -class "${CLASS}"
                OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE result)
if(result EQUAL 0 OR NOT errors MATCHES "decimal point is \",\", not \"\\.\"")
  message(FATAL_ERROR "${PROGRAM} ran under the decimal comma as if under \".\" (${result}):\n"
                      "${text}${errors}")
endif()

get_filename_component(program "${PROGRAM}" NAME_WE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${dutch}
                        "${CTEST}" --test-dir "${BINARY_DIR}" -R "^${program}\\.${CLASS}$"
                        --output-on-failure
                OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT text MATCHES "100% tests passed, 0 tests failed out of 1")
  message(FATAL_ERROR "The plain run of ${CLASS} on a Dutch desktop (${result}):\n"
                      "${text}${errors}")
endif()
