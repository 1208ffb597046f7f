# Fails unless each test function of a QtTest class, as its program lists
# them, is among those that the class's runs name, so that none is left out
# of every run.
#
# cmake -DPROGRAM=<quorvane_ui_tests> -DCLASS=<class> -DRUN=<function;...>
#       -P every_function_runs.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}" "${CLASS}" -functions
    OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLASS} did not list its functions (${status}): ${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" functions "${listed}")
if(NOT functions)
    message(FATAL_ERROR "${CLASS} listed no functions: ${listed}")
endif()
set(left_out)
foreach(function IN LISTS functions)
    string(REPLACE "()" "" function "${function}")
    if(NOT function IN_LIST RUN)
        list(APPEND left_out ${function})
    endif()
endforeach()
if(left_out)
    list(JOIN left_out ", " left_out)
    message(FATAL_ERROR "no run of ${CLASS} names ${left_out} (tests/ui/CMakeLists.txt)")
endif()
