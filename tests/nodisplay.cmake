# Runs the program where no display can be reached and checks that it fails
# with code 1 and one line naming the display it tried, and not with Qt's
# advice about platform plugins or an abort. No X server answers on :7391, and
# no Wayland compositor at /nonexistent/quillory-wayland. A Wayland display
# named without a path and no runtime folder to find it in is where libwayland
# writes its own complaint, which must not show either.
set(X :7391)
set(WAYLAND /nonexistent/quillory-wayland)
set(needs "quillory needs a graphical desktop: ")
set(cases
    "--unset=DISPLAY|${needs}no display was found \\(DISPLAY and WAYLAND_DISPLAY are not set\\)\\."
    "--unset=WAYLAND_DISPLAY DISPLAY=${X}|${needs}the X display ${X} cannot be reached\\."
    "--unset=DISPLAY WAYLAND_DISPLAY=${WAYLAND}|${needs}the Wayland display ${WAYLAND} cannot be reached\\."
    "--unset=DISPLAY --unset=XDG_RUNTIME_DIR WAYLAND_DISPLAY=quillory-wayland|${needs}the Wayland display quillory-wayland cannot be reached\\."
    "DISPLAY=${X} WAYLAND_DISPLAY=${WAYLAND}|${needs}neither the X display ${X} nor the Wayland display ${WAYLAND} can be reached\\."
    "--unset=WAYLAND_DISPLAY DISPLAY=${X} QT_QPA_PLATFORM=xcb|${needs}the X display ${X} cannot be reached\\.")
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${case}" ${after} -1 wanted)
    string(SUBSTRING "${case}" 0 ${bar} case)
    separate_arguments(case UNIX_COMMAND "${case}")
    # The launcher's question (--check-display) fails the same way.
    foreach(mode "" --check-display)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                    ${case} ${PROGRAM} ${mode}
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
        string(STRIP "${out}${err}" said)
        if(NOT result EQUAL 1 OR NOT said MATCHES "^${wanted}$")
            message(SEND_ERROR "with ${case} ${mode}: expected code 1 and one line matching\n  ${wanted}\n"
                "got code ${result}:\n${said}")
        endif()
    endforeach()
endforeach()
