set(QUORVANE_SANITIZE "" CACHE STRING
    "Sanitizers for every target of ours, as for -fsanitize= (e.g. address,undefined)")

# Our own targets build warning-free; third-party headers come in as system
# headers through their imported targets, so -Werror judges only our code.
function(quorvane_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    if(QUORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=${QUORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${QUORVANE_SANITIZE})
    endif()
endfunction()
