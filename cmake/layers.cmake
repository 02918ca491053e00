# The layers as targets. The table of layers in docs/windows.md (between "<!-- layers" and
# "<!-- /layers -->", one row per layer, the lowest first) is the one statement of the order:
# scripts/check reads it, and so does this file. Each target that compiles files of a folder of
# src/ gets that folder's view as its include root: a folder of the build tree with a link to
# its own folder and to each folder of the layers below, and to nothing else. An include that
# runs up a layer, or across to another group, is then a file the compiler does not find.

# quantera_read_layers(<table file>): reads the table into the global properties
# QUANTERA_LAYER_FOLDERS (every folder of the table, lowest first, without the trailing '/')
# and QUANTERA_LAYER_ROW_<folder> (the row of each, counted from 0).
function(quantera_read_layers table)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(READ ${table} text)
    if(NOT text MATCHES "<!--[ \t]*layers[^\n]*\n(.*)<!--[ \t]*/layers[ \t]*-->")
        message(FATAL_ERROR "${table}: no table of layers between '<!-- layers' and "
                            "'<!-- /layers -->'")
    endif()
    # A semicolon in a row would split it into two list items.
    string(REPLACE ";" "," rows "${CMAKE_MATCH_1}")
    string(REPLACE "\n" ";" rows "${rows}")
    set(row 0)
    set(folders "")
    foreach(line IN LISTS rows)
        if(NOT line MATCHES "^\\|[^|]*\\|([^|]*)\\|")
            continue()
        endif()
        string(REGEX MATCHALL "`src/[^`]*/`" paths "${CMAKE_MATCH_1}")
        if(NOT paths)
            continue()
        endif()
        foreach(path IN LISTS paths)
            string(REGEX REPLACE "^`src/(.*)/`$" "\\1" folder "${path}")
            list(APPEND folders ${folder})
            set_property(GLOBAL PROPERTY QUANTERA_LAYER_ROW_${folder} ${row})
        endforeach()
        math(EXPR row "${row} + 1")
    endforeach()
    # A row that names only a file (src/main.cpp) sees every folder.
    set_property(GLOBAL PROPERTY QUANTERA_LAYER_TOP ${row})
    set_property(GLOBAL PROPERTY QUANTERA_LAYER_FOLDERS ${folders})
endfunction()

# quantera_layer_view(<folder> <variable>): makes the view of a folder of src/ (or of "" for a
# file above every folder, such as src/main.cpp) and sets <variable> to its include roots: one
# for the sources, one for the headers the build generates (under generated/<folder>/).
function(quantera_layer_view folder variable)
    get_property(folders GLOBAL PROPERTY QUANTERA_LAYER_FOLDERS)
    if(folder STREQUAL "")
        get_property(own_row GLOBAL PROPERTY QUANTERA_LAYER_TOP)
        set(name top)
    else()
        get_property(own_row GLOBAL PROPERTY QUANTERA_LAYER_ROW_${folder})
        set(name ${folder})
    endif()
    if(own_row STREQUAL "")
        message(FATAL_ERROR "src/${folder}/ is not in the table of layers (docs/windows.md)")
    endif()
    set(view ${PROJECT_BINARY_DIR}/layer_views/${name})
    foreach(root src generated)
        file(MAKE_DIRECTORY ${view}/${root})
        # A folder that was visible under an older table is not visible any more.
        file(GLOB links LIST_DIRECTORIES true ${view}/${root}/*)
        if(links)
            file(REMOVE ${links})
        endif()
    endforeach()
    foreach(other IN LISTS folders)
        get_property(row GLOBAL PROPERTY QUANTERA_LAYER_ROW_${other})
        if(row LESS own_row OR other STREQUAL folder)
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${other} ${view}/src/${other} SYMBOLIC)
            file(CREATE_LINK ${PROJECT_BINARY_DIR}/generated/${other} ${view}/generated/${other}
                 SYMBOLIC)
        endif()
    endforeach()
    set(${variable} ${view}/src ${view}/generated PARENT_SCOPE)
endfunction()

# quantera_use_view(<target> <folder>): the target compiles files of <folder> and includes
# through its view only.
function(quantera_use_view target folder)
    quantera_layer_view("${folder}" roots)
    target_include_directories(${target} PRIVATE ${roots})
endfunction()

# quantera_layer_libraries(<shared library> <variable>): one object library per folder of the
# table above the core, named quantera_<folder>, each linking the libraries of the row below it,
# and all linked once into <shared library>; <variable> gets their names. A folder's
# CMakeLists.txt adds its window files to its library.
function(quantera_layer_libraries shared variable)
    get_property(folders GLOBAL PROPERTY QUANTERA_LAYER_FOLDERS)
    set(below "")
    set(current "")
    set(current_row 0)
    set(targets "")
    foreach(folder IN LISTS folders)
        get_property(row GLOBAL PROPERTY QUANTERA_LAYER_ROW_${folder})
        if(NOT row EQUAL current_row)
            set(below ${current})
            set(current "")
            set(current_row ${row})
        endif()
        if(row EQUAL 0)
            continue()
        endif()
        set(target quantera_${folder})
        add_library(${target} OBJECT)
        # The links between layers carry what each compiles with; none needs another's objects
        # first, so the layers compile side by side.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                                                   OPTIMIZE_DEPENDENCIES ON)
        quantera_use_view(${target} ${folder})
        target_link_libraries(${target} PUBLIC ${below})
        target_link_libraries(${shared} PRIVATE ${target})
        list(APPEND current ${target})
        list(APPEND targets ${target})
    endforeach()
    set(${variable} ${targets} PARENT_SCOPE)
endfunction()

# quantera_calculations(<file>...): the folder's calculation files, into the static library
# quantera_core through an object library of the folder (quantera_core_<folder>) that includes
# through the folder's view: a calculation of one group cannot include another group's either.
function(quantera_calculations)
    file(RELATIVE_PATH inside ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" folder "${inside}")
    set(target quantera_core_${folder})
    if(NOT TARGET ${target})
        add_library(${target} OBJECT)
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        quantera_use_view(${target} ${folder})
        target_sources(quantera_core PRIVATE $<TARGET_OBJECTS:${target}>)
    endif()
    target_sources(${target} PRIVATE ${ARGN})
endfunction()

# quantera_link_checks(): for each layer above the core, a shared library of its objects and
# those of the layers below it, calculations included, that must resolve every symbol when it
# links. A call up a layer or across to another group, declared by hand past the views, leaves
# a symbol undefined there and fails the build. Call it once every folder has added its files.
function(quantera_link_checks)
    get_property(folders GLOBAL PROPERTY QUANTERA_LAYER_FOLDERS)
    foreach(folder IN LISTS folders)
        get_property(own_row GLOBAL PROPERTY QUANTERA_LAYER_ROW_${folder})
        if(own_row EQUAL 0)
            continue()
        endif()
        set(check quantera_links_${folder})
        add_library(${check} SHARED)
        # The layer's own objects come with its library, and with them what it links (Qt).
        target_link_libraries(${check} PRIVATE quantera_${folder})
        target_link_options(${check} PRIVATE LINKER:--no-undefined)
        foreach(other IN LISTS folders)
            get_property(row GLOBAL PROPERTY QUANTERA_LAYER_ROW_${other})
            if(row LESS own_row AND TARGET quantera_${other})
                target_sources(${check} PRIVATE $<TARGET_OBJECTS:quantera_${other}>)
            endif()
            if((row LESS own_row OR other STREQUAL folder) AND TARGET quantera_core_${other})
                target_sources(${check} PRIVATE $<TARGET_OBJECTS:quantera_core_${other}>)
            endif()
        endforeach()
    endforeach()
endfunction()
