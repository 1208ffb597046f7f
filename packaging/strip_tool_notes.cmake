# Run by cpack after it has installed the files into its staging folder and
# stripped the program, before it packs them. strip keeps the sections that
# only name the tools that made the program: .comment (the compiler's and the
# linker's versions) and the gold linker's version note. Debian's own strip
# removes them, so they go here too; the build id, the ABI note and the
# property note that carries the control-flow protection stay.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program ${programs})
    execute_process(COMMAND "${CPACK_QUORVANE_OBJCOPY}"
            --remove-section=.comment --remove-section=.note.gnu.gold-version "${program}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "objcopy could not remove the tools' names from ${program}")
    endif()
endforeach()
