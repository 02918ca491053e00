# Checks with ldd that the program loads none of the charting libraries at start, and that the
# graph module, which draws with them, does.
#   PROGRAM, MODULE
set(charting "libQt6Charts[.]|libQt6OpenGL[.]|libQt6OpenGLWidgets[.]")
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE libraries)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "ldd ${PROGRAM} failed: ${status}")
endif()
string(REGEX MATCHALL "(${charting})" found "${libraries}")
if(found)
    message(FATAL_ERROR "the program loads ${found} at start:\n${libraries}")
endif()

execute_process(COMMAND ldd ${MODULE} OUTPUT_VARIABLE libraries)
foreach(library libQt6Charts libQt6OpenGL libQt6OpenGLWidgets)
    if(NOT libraries MATCHES "${library}[.]")
        message(FATAL_ERROR "the graph module lacks ${library}; is ldd reading it?\n${libraries}")
    endif()
endforeach()
