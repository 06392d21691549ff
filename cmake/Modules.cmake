# How folders become targets. Files are found, never listed: adding one needs no change here.

# vexlin_module(<target> <folder>): an object library of all that the folder holds. C++ is compiled (but for
# main.cpp), shaders are baked, QML types are registered and every other file becomes a resource.
function(vexlin_module target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$|\\.md$|/\\.[^/]*$")
    set(code ${files})
    list(FILTER code INCLUDE REGEX "\\.(cpp|h)$")
    set(resources ${files})
    list(FILTER resources EXCLUDE REGEX "\\.(cpp|h)$")
    set(declarations ${files})
    list(FILTER declarations INCLUDE REGEX "\\.(h|qml)$")

    set(generated ${PROJECT_BINARY_DIR}/generated/${target})
    add_library(${target} OBJECT ${code})
    target_link_libraries(${target} PUBLIC vexlin_options)
    target_precompile_headers(${target} REUSE_FROM ${VEXLIN_PCH})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    if(folder IN_LIST VEXLIN_FUZZED_FOLDERS)
        # What -fsanitize=fuzzer-no-link asks for, spelled out, since the shared precompiled header has no
        # sanitizer of that name.
        target_compile_options(${target} PRIVATE
            -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
    endif()

    _vexlin_add_qml_types(${target} ${generated} "${declarations}")
    # AUTOMOC watches only the headers that it saw on its last run, so a new one has to make it run again.
    set(moc_stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    if(${generated}/declarations.txt IS_NEWER_THAN ${moc_stamp})
        file(REMOVE ${moc_stamp})
    endif()
    if(resources)
        _vexlin_add_resources(${target} ${generated} "${resources}")
    endif()
endfunction()

# vexlin_layer(<name> [SINGLE_MODULE]): the shared library of src/<name>, with a module for each of its folders.
# Siblings may call one another; a call to a layer declared later does not link. Without VEXLIN_SHARED_LAYERS the
# layer is its modules' objects alone, which each program that links it takes in whole.
function(vexlin_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg SINGLE_MODULE "" "")
    if(arg_SINGLE_MODULE)
        set(folders src/${name})
    else()
        vexlin_subfolders(folders src/${name})
    endif()
    if(NOT folders)
        add_library(vexlin_${name} INTERFACE)
        target_link_libraries(vexlin_${name} INTERFACE ${VEXLIN_TOP_LAYER})
        return()
    endif()

    if(VEXLIN_SHARED_LAYERS)
        add_library(vexlin_${name} SHARED)
        set(own PRIVATE)
        set(passed PUBLIC)
    else()
        add_library(vexlin_${name} INTERFACE)
        set(own INTERFACE)
        set(passed INTERFACE)
    endif()
    target_link_libraries(vexlin_${name} ${passed} vexlin_options ${VEXLIN_TOP_LAYER})
    set(objects "")
    foreach(folder IN LISTS folders)
        string(MAKE_C_IDENTIFIER ${folder} module)
        vexlin_module(${module} ${folder})
        list(APPEND objects $<TARGET_OBJECTS:${module}>)
        if(name STREQUAL "engine")
            target_link_libraries(${module} PRIVATE Qt6::QuickPrivate Qt6::GuiPrivate Qt6::QuickLayoutsPrivate)
        endif()
    endforeach()
    if(NOT VEXLIN_SHARED_LAYERS)
        # The layers below come first in a program, so that their static objects are made before those of the
        # layers that use them, and outlive them, as a library's do its users'.
        list(PREPEND objects ${VEXLIN_LAYER_OBJECTS})
        set(VEXLIN_LAYER_OBJECTS ${objects} PARENT_SCOPE)
    endif()
    target_sources(vexlin_${name} ${own} ${objects})
    if(name STREQUAL "engine")
        # The engine reaches into Qt's layouts, which the rest only name in QML.
        target_link_libraries(vexlin_${name} ${own} Qt6::QuickLayouts)
    endif()
    set(VEXLIN_TOP_LAYER vexlin_${name} PARENT_SCOPE)
endfunction()

# vexlin_program(<name> MAIN <file> LINKS <target>...)
function(vexlin_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" MAIN LINKS)
    add_library(${name}_main OBJECT ${arg_MAIN})
    target_link_libraries(${name}_main PUBLIC vexlin_options)
    target_precompile_headers(${name}_main REUSE_FROM ${VEXLIN_PCH})
    add_executable(${name})
    target_link_libraries(${name} PRIVATE ${name}_main ${arg_LINKS})
    vexlin_name_own_code(${name})
endfunction()

# vexlin_name_own_code(<program>): a program that carries the layers' code lists its functions among its dynamic
# symbols, as their libraries would, so that a logged call stack still names them.
function(vexlin_name_own_code program)
    if(NOT VEXLIN_SHARED_LAYERS)
        set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON)
    endif()
endfunction()

# vexlin_subfolders(<result> <folder>): the folder's own folders, as paths from the project's root.
function(vexlin_subfolders result folder)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*)
    set(folders "")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${entry})
            list(APPEND folders ${entry})
        endif()
    endforeach()
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(_vexlin_add_qml_types target generated declarations)
    set(script ${PROJECT_SOURCE_DIR}/cmake/register_qml_types.py)
    file(CONFIGURE OUTPUT ${generated}/declarations.txt CONTENT "${declarations}")
    add_custom_command(OUTPUT ${generated}/QmlTypes.cpp
        COMMAND ${PYTHON} ${script} ${PROJECT_SOURCE_DIR} ${generated}/declarations.txt ${generated}/QmlTypes.cpp
        DEPENDS ${script} ${generated}/declarations.txt ${declarations}
        COMMENT "Listing the QML types of ${target}" VERBATIM)
    set_source_files_properties(${generated}/QmlTypes.cpp PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${generated}/QmlTypes.cpp)
endfunction()

function(_vexlin_add_resources target generated resources)
    set(entries "")
    set(inputs "")
    # A shader may include another module's: the card effects and the tests' shaders include the engine's.
    file(GLOB_RECURSE shader_includes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.glsl
        ${PROJECT_SOURCE_DIR}/tests/*.glsl)
    # A surface shader (one that includes Surface.glsl, itself or through other .glsl files) is baked once more
    # for each shape of outline, tested against no stencil (see Surface.glsl).
    # Which shaders those are is read from the files as the build is configured, so an edit to any of them
    # configures it again: an incremental build bakes what a fresh one does.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shader_includes})
    set(surface_includes "Surface\\.glsl")
    set(grown TRUE)
    while(grown)
        set(grown FALSE)
        list(JOIN surface_includes "|" surface_include)
        foreach(include IN LISTS shader_includes)
            get_filename_component(name ${include} NAME)
            string(REPLACE "." "\\." name ${name})
            if(NOT name IN_LIST surface_includes)
                file(READ ${include} text)
                if(text MATCHES "#include \"([^\"]*/)?(${surface_include})\"")
                    list(APPEND surface_includes ${name})
                    set(grown TRUE)
                endif()
            endif()
        endforeach()
    endwhile()
    list(JOIN surface_includes "|" surface_include)
    foreach(file IN LISTS resources)
        file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${file})
        string(REGEX REPLACE "^src/" "" alias ${alias})
        if(file MATCHES "\\.(frag|vert)$")
            set(variants "")
            if(file MATCHES "\\.frag$")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
                file(READ ${file} text)
                if(text MATCHES "#include \"([^\"]*/)?(${surface_include})\"")
                    set(variants plain face rim)
                endif()
            endif()
            set(outline 0)
            foreach(variant IN LISTS variants)
                set(baked ${alias}.${variant}.qsb)
                add_custom_command(OUTPUT ${generated}/${baked}
                    COMMAND Qt6::qsb --batchable --glsl "300 es,150" -DSURFACE_OUTLINE=${outline}
                        -o ${generated}/${baked} ${file}
                    DEPENDS ${file} ${shader_includes} COMMENT "Baking ${baked}" VERBATIM)
                string(APPEND entries "  <file alias=\"${baked}\">${generated}/${baked}</file>\n")
                list(APPEND inputs ${generated}/${baked})
                math(EXPR outline "${outline} + 1")
            endforeach()
            string(APPEND alias .qsb)
            add_custom_command(OUTPUT ${generated}/${alias}
                COMMAND Qt6::qsb --batchable --glsl "300 es,150" -o ${generated}/${alias} ${file}
                DEPENDS ${file} ${shader_includes} COMMENT "Baking ${alias}" VERBATIM)
            set(file ${generated}/${alias})
        endif()
        string(APPEND entries "  <file alias=\"${alias}\">${file}</file>\n")
        list(APPEND inputs ${file})
    endforeach()

    file(CONFIGURE OUTPUT ${generated}/Resources.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)
    add_custom_command(OUTPUT ${generated}/Resources.cpp
        COMMAND Qt6::rcc --name ${target} --output ${generated}/Resources.cpp ${generated}/Resources.qrc
        DEPENDS ${generated}/Resources.qrc ${inputs}
        COMMENT "Packing the resources of ${target}" VERBATIM)
    set_source_files_properties(${generated}/Resources.cpp PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${generated}/Resources.cpp)
endfunction()
