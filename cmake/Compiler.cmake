set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Options are aggregates, and leaving fields out is how their defaults are taken.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

# Nothing that the oldest Qt the app builds with, 6.4, has deprecated.
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(TALLYRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Makes a static library of all sources in and below a folder.
function(tallyra_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Compiles every source of a target through cmake/CheckIncludes.cmake, which refuses one that
# includes a file of the project from outside the given folders of src/, however it spells the
# path. The layer names the target in what it says.
# The check's own hash is on the command line, so that a change to the check builds all again.
function(tallyra_check_includes target layer)
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    file(SHA256 ${script} version)
    list(JOIN ARGN "," folders)
    set(check ${CMAKE_COMMAND} -Dlayer=${layer} -Dallowed=${folders} -Dsource=${PROJECT_SOURCE_DIR}
              -Dbinary=${PROJECT_BINARY_DIR} -Dversion=${version} -P ${script} --
              ${CMAKE_CXX_COMPILER_LAUNCHER})
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${check}")
endfunction()
