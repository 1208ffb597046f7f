set(QUORVANE_SANITIZE "" CACHE STRING
    "Sanitizers for every target of ours, as for -fsanitize= (e.g. address,undefined)")

include(${CMAKE_CURRENT_LIST_DIR}/QuorvaneHardening.cmake)

# LLVM's linker, where it is installed, links a test against Qt in a quarter
# of the time the default one takes.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" QUORVANE_HAVE_LLD)

# Our own targets build warning-free; third-party headers come in as system
# headers through their imported targets, so -Werror judges only our code. It
# is for our own builds: a newer compiler's new warning must not break a
# user's build. Every target is hardened like the shipped program, so the tests, the
# benchmark and the fuzzer exercise the code as it is delivered.
function(quorvane_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(QUORVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    quorvane_hardening(${target})
    if(QUORVANE_HAVE_LLD)
        target_link_options(${target} PRIVATE -fuse-ld=lld)
    endif()
    if(QUORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=${QUORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${QUORVANE_SANITIZE})
    endif()
endfunction()

# quorvane_plain_test_code(TARGET): under the sanitizers, the GoogleTest
# program TARGET's own code builds unoptimized, which halves its compile time;
# the sanitizers check it all the same, its tests run in seconds either way,
# and the code under test, linked from its library, keeps the build's
# optimization. (The window's tests stay optimized: their random use of the
# window runs much longer unoptimized.)
function(quorvane_plain_test_code target)
    if(QUORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()
