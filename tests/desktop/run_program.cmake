# Runs the program once with no display at all and checks its exit status and both streams.
#   PROGRAM    the program to run
#   ARGUMENTS  its arguments, separated by "|"
#   STATUS     "zero" or "nonzero"
#   STDOUT     a regular expression the whole standard output must match
#   STDERR     a regular expression the whole standard error must match
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM} ${arguments}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE stdout
    ERROR_VARIABLE stderr)

set(faults "")
if(STATUS STREQUAL "zero" AND NOT status STREQUAL "0")
    string(APPEND faults "exit status ${status}, expected 0\n")
elseif(STATUS STREQUAL "nonzero" AND (status STREQUAL "0" OR NOT status MATCHES "^[0-9]+$"))
    string(APPEND faults "exit status ${status}, expected a non-zero number\n")
endif()
if(NOT stdout MATCHES "^${STDOUT}$")
    string(APPEND faults "standard output does not match ${STDOUT}\n")
endif()
if(NOT stderr MATCHES "^${STDERR}$")
    string(APPEND faults "standard error does not match ${STDERR}\n")
endif()
if(faults)
    message(FATAL_ERROR "${PROGRAM} ${arguments}\n${faults}"
                        "--- standard output:\n${stdout}--- standard error:\n${stderr}")
endif()
