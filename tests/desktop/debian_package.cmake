# Makes the Debian package from the build, checks its name, release and computed library
# dependencies, and has lintian find neither errors nor warnings in it.
#   BUILD_DIR, OUTPUT, VERSION, CPACK, LINTIAN, LIBRARY_FOLDER
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUTPUT} WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cpack failed:\n${report}")
endif()

file(GLOB packages ${OUTPUT}/*.deb)
get_filename_component(package_name "${packages}" NAME)
if(NOT package_name MATCHES "^quantera_${VERSION}_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "cpack made '${packages}', expected one quantera_${VERSION}_<arch>.deb")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Version Depends OUTPUT_VARIABLE fields)
# The graph module's libraries count too, though the program loads it only for a graph.
foreach(expected "Version: ${VERSION}\n" "libqt6widgets6 \\(>= " "libc6 \\(>= "
                 "libqt6charts6 \\(>= ")
    if(NOT fields MATCHES "${expected}")
        message(FATAL_ERROR "package fields lack ${expected}:\n${fields}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(library libquantera_ui.so libquantera_graph.so)
    if(NOT contents MATCHES " [.]/usr/${LIBRARY_FOLDER}/${library}\n")
        message(FATAL_ERROR "the package lacks usr/${LIBRARY_FOLDER}/${library}:\n${contents}")
    endif()
endforeach()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "lintian:\n${report}")
endif()
file(REMOVE_RECURSE ${OUTPUT})
