# Configures the tree afresh with -DCMAKE_UNITY_BUILD=OFF and checks that the
# compile commands then name every library source on its own, as clangd and
# clang-tidy need, and no unity batch.
# Regression: the top level set unity on over the cache's value.
file(REMOVE_RECURSE ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G Ninja -DCMAKE_UNITY_BUILD=OFF
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring with unity off failed:\n${out}")
endif()
file(READ ${WORK}/compile_commands.json commands)
if(commands MATCHES "unity_[0-9]+_cxx")
    message(SEND_ERROR "with unity off, compile_commands.json still lists unity batches")
endif()
foreach(source src/ui/runtime.cpp src/app/trainer.cpp src/common/numbers.cpp)
    # As text: the checkout's path may hold what a pattern would read otherwise.
    string(FIND "${commands}" "\"file\": \"${SOURCE}/${source}\"" at)
    if(at EQUAL -1)
        message(SEND_ERROR "with unity off, compile_commands.json does not list ${source}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
