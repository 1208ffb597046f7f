# The protections Debian 13 gives the programs it packages (dpkg-buildflags
# with hardening=+all), on every release, set per target so that they reach
# exactly our own code.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE quorvane_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The linker cannot make position-independent executables: ${quorvane_pie_output}")
endif()
# Probes of each page a large stack frame takes, so that it cannot jump over
# the guard page; and the landing marks (endbr64) and shadow stack checks of
# control-flow protection, which only some processors have. Each where the
# compiler offers it for the target; the packaging test checks the list.
check_cxx_compiler_flag(-fstack-clash-protection QUORVANE_HAVE_STACK_CLASH_PROTECTION)
check_cxx_compiler_flag(-fcf-protection QUORVANE_HAVE_CF_PROTECTION)
set(QUORVANE_HARDENING_FLAGS "")
if(QUORVANE_HAVE_STACK_CLASH_PROTECTION)
    list(APPEND QUORVANE_HARDENING_FLAGS -fstack-clash-protection)
endif()
if(QUORVANE_HAVE_CF_PROTECTION)
    list(APPEND QUORVANE_HARDENING_FLAGS -fcf-protection)
endif()

function(quorvane_hardening target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fstack-protector-strong -Wformat -Werror=format-security
        ${QUORVANE_HARDENING_FLAGS})
    # Static libraries are not linked, so this reaches the executables only.
    target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
    # Fortification needs the object sizes only the optimizer works out, and
    # glibc warns without optimization. Sanitizer builds go without it: its
    # checked variants of memcpy and the like hide accesses from AddressSanitizer.
    # Distributions put their own level in CXXFLAGS (Arch and Fedora
    # -Wp,-D_FORTIFY_SOURCE=3); undefining first keeps a second definition
    # from being a redefinition warning, an error under -Werror. Both go
    # through -Wp, since g++ hands -Wp options to the preprocessor after its
    # own -U and -D, whatever their order on the command line.
    if(NOT QUORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=2>)
    endif()
endfunction()
