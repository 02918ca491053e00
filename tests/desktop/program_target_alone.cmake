# Builds the program's target alone in a fresh build tree, as scripts/run does, and checks that
# the graph module it loads lies beside it and that the tree installs.
#   BUILD_DIR (configured, nothing built yet), PREFIX, LIBRARY_FOLDER
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target quantera -j ${cores}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "building the target quantera failed: ${status}\n${output}")
endif()

if(NOT EXISTS ${BUILD_DIR}/src/quantera)
    message(FATAL_ERROR "the target quantera made no program ${BUILD_DIR}/src/quantera")
endif()
if(NOT EXISTS ${BUILD_DIR}/src/libquantera_graph.so)
    message(FATAL_ERROR "the graph module is not beside the program in ${BUILD_DIR}/src")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cmake --install after building the program alone failed:\n${output}")
endif()
if(NOT EXISTS ${PREFIX}/${LIBRARY_FOLDER}/libquantera_graph.so)
    message(FATAL_ERROR "the graph module is not installed into ${PREFIX}/${LIBRARY_FOLDER}")
endif()
file(REMOVE_RECURSE ${PREFIX})
