# Every target shares one precompiled header, and so one set of compiler options.
file(CONFIGURE OUTPUT pch.cpp CONTENT "")
add_library(pch OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
target_precompile_headers(pch PRIVATE <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp>)

# glob_sources(<variable> <folder>...): the .cpp files under the folders.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> FOLDERS <under src>... USES <layers below>... LIBRARIES <third party>...)
# A layer's include path holds links to its own folders alone, so an include that points up does not compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(RELATIVE_PATH target ${includes} ${PROJECT_SOURCE_DIR}/src/${folder})
        file(CREATE_LINK ${target} ${includes}/${folder} SYMBOLIC)
    endforeach()
    list(TRANSFORM LAYER_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/)
    glob_sources(sources ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/pch.cpp)
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# find_libraries(<name> <pkg-config module>...): the imported target PkgConfig::<name>, without the modules' own
# compiler options, which the precompiled header was not made with.
function(find_libraries name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endfunction()

# add_program(<name> SOURCES <file>... USES <library>...): an executable on the shared precompiled header.
function(add_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()
