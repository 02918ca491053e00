# Installs the build into a fresh prefix and checks that the tree holds exactly what a desktop
# needs, that the pieces name each other, and that the installed program runs.
#   BUILD_DIR, PREFIX, DESKTOP_ID, VERSION, APPSTREAMCLI, LIBRARY_FOLDER (where the window
#   library and the graph module go)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    bin/quantera
    ${LIBRARY_FOLDER}/libquantera_graph.so
    ${LIBRARY_FOLDER}/libquantera_ui.so
    share/applications/${DESKTOP_ID}.desktop
    share/doc/quantera/changelog.gz
    share/doc/quantera/copyright
    share/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg
    share/man/man1/quantera.1.gz
    share/metainfo/${DESKTOP_ID}.metainfo.xml)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

function(expect_in file pattern)
    file(READ ${PREFIX}/${file} text)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${file} does not contain ${pattern}:\n${text}")
    endif()
endfunction()
expect_in(share/applications/${DESKTOP_ID}.desktop "\nIcon=${DESKTOP_ID}\n")
expect_in(share/applications/${DESKTOP_ID}.desktop "\nTryExec=quantera\n")
expect_in(share/metainfo/${DESKTOP_ID}.metainfo.xml "<id>${DESKTOP_ID}</id>")
expect_in(share/metainfo/${DESKTOP_ID}.metainfo.xml
          "<launchable type=\"desktop-id\">${DESKTOP_ID}.desktop</launchable>")
expect_in(share/metainfo/${DESKTOP_ID}.metainfo.xml "<release version=\"${VERSION}\"")

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "appstreamcli validate-tree:\n${report}")
endif()

# The program finds its window library, and the graph module its own libraries, in the tree
# where they were installed, wherever that is: each one's search path starts from its own place.
function(expect_libraries_found file)
    execute_process(COMMAND ldd ${PREFIX}/${file} OUTPUT_VARIABLE libraries)
    if(libraries MATCHES "not found")
        message(FATAL_ERROR "${file} lacks libraries:\n${libraries}")
    endif()
    string(REGEX MATCH "libquantera_ui.so => ([^ \t\n]+)" found "${libraries}")
    file(REAL_PATH "${CMAKE_MATCH_1}" taken)
    if(NOT taken STREQUAL "${PREFIX}/${LIBRARY_FOLDER}/libquantera_ui.so")
        message(FATAL_ERROR "${file} does not take the installed window library:\n${libraries}")
    endif()
endfunction()
expect_libraries_found(bin/quantera)
expect_libraries_found(${LIBRARY_FOLDER}/libquantera_graph.so)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM
                        ${PREFIX}/bin/quantera --version
                RESULT_VARIABLE status OUTPUT_VARIABLE answer)
if(NOT status STREQUAL "0" OR NOT answer STREQUAL "Quantera+ ${VERSION}\n")
    message(FATAL_ERROR "installed quantera --version: status ${status}, said '${answer}'")
endif()
file(REMOVE_RECURSE ${PREFIX})
