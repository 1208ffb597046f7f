# Draws the formula picture with the project's tool, at each scale the
# program holds a drawing of it for (the tool says which), into a scratch
# folder and fails unless each comes out as the picture compiled into the
# window, so that those cannot drift from their source. "As" allows for
# another release's rasteriser: compare_pictures.py says how much.
#
# cmake -DTOOL=<quorvane_draw_formula> -DPICTURES=<ui/pictures> -DSCRATCH=<folder>
#       -DPYTHON=<python3> -P compare_drawn_formula.cmake
execute_process(COMMAND "${TOOL}" --ratios
    RESULT_VARIABLE status OUTPUT_VARIABLE scales ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR scales STREQUAL "")
    message(FATAL_ERROR "the tool named no scales (${status}): ${errors}")
endif()
separate_arguments(scales UNIX_COMMAND "${scales}")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
foreach(scale IN LISTS scales)
    if(scale STREQUAL 1)
        set(name formula.xpm)
    else()
        string(REPLACE . _ name formula_${scale}x.xpm)
        string(REPLACE _xpm .xpm name ${name})
    endif()
    execute_process(COMMAND "${TOOL}" "${SCRATCH}/${name}" ${scale}
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the tool failed to draw ${name} (${status}): ${errors}")
    endif()
    execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/compare_pictures.py"
        "${SCRATCH}/${name}" "${PICTURES}/${name}" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "ui/pictures/${name} is not what tools/draw_formula.cpp draws; "
            "draw it anew from the top folder with\n"
            "  QT_QPA_PLATFORM=offscreen build/tools/quorvane_draw_formula ui/pictures/${name} ${scale}")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
