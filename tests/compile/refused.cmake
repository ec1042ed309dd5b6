# Builds a case of refused.cpp, and fails unless the build fails and a line of what it says matches
# the expected error.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target ${target}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(result EQUAL 0)
    message(FATAL_ERROR "${target} builds, but must not")
endif()
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
    if(line MATCHES "${expected}")
        message(STATUS "${target} is refused: ${line}")
        return()
    endif()
endforeach()
message(FATAL_ERROR "${target} does not build, but not with \"${expected}\":\n${output}")
