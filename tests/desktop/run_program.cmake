# Runs the program once with no display at all and checks its exit status and both streams.
#   PROGRAM      the program to run
#   ARGUMENTS    its arguments, separated by "|"
#   ENVIRONMENT  variables to set for it, NAME=VALUE separated by "|" (none by default)
#   STATUS       "zero", "nonzero", an exit status, or "running": still running after
#                SECONDS, when it is ended
#   STDOUT       a regular expression the whole standard output must match
#   STDERR       a regular expression the whole standard error must match
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(timeout "")
if(STATUS STREQUAL "running")
    set(timeout TIMEOUT ${SECONDS})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${environment} ${PROGRAM} ${arguments}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE stdout
    ERROR_VARIABLE stderr
    ${timeout})

set(faults "")
if(STATUS STREQUAL "zero" AND NOT status STREQUAL "0")
    string(APPEND faults "exit status ${status}, expected 0\n")
elseif(STATUS STREQUAL "nonzero" AND (status STREQUAL "0" OR NOT status MATCHES "^[0-9]+$"))
    string(APPEND faults "exit status ${status}, expected a non-zero number\n")
elseif(STATUS MATCHES "^[0-9]+$" AND NOT status STREQUAL STATUS)
    string(APPEND faults "exit status ${status}, expected ${STATUS}\n")
elseif(STATUS STREQUAL "running" AND NOT status MATCHES "timeout")
    string(APPEND faults "ended with '${status}' within ${SECONDS} seconds, expected it running\n")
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
