# Runs the program where no display can be reached and checks that it fails
# with code 1 and one line naming the display it tried, and not with Qt's
# advice about platform plugins or an abort, and that it makes no pupil
# folder. No X server answers on :7391, and no Wayland compositor at
# /nonexistent/quillory-wayland. A Wayland display named without a path and no
# runtime folder to find it in is where libwayland writes its own complaint,
# which must not show either (the runtime folder the trainer then makes itself
# goes in the test's own folder). Where another user's runtime-<user> stands
# in the temporary folder, the one the trainer makes for itself instead is gone
# once it has failed. Then the command line, which needs no display.
set(X :7391)
set(WAYLAND /nonexistent/quillory-wayland)
set(needs "quillory needs a graphical desktop: ")
set(folder ${WORK}/pupils)
# A stand-in for another user's runtime folder: a plain file is no folder of
# this user's own either.
set(shared ${WORK}/shared)
execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${WORK})
# The test's folders are written <work> and <shared> in the cases and put in
# after the words are split, as their path may hold a blank.
set(cases
    "--unset=DISPLAY|${needs}no display was found \\(DISPLAY and WAYLAND_DISPLAY are not set\\)\\."
    "--unset=WAYLAND_DISPLAY DISPLAY=${X}|${needs}the X display ${X} cannot be reached\\."
    "--unset=DISPLAY WAYLAND_DISPLAY=${WAYLAND}|${needs}the Wayland display ${WAYLAND} cannot be reached\\."
    "--unset=DISPLAY --unset=XDG_RUNTIME_DIR TMPDIR=<work> WAYLAND_DISPLAY=quillory-wayland|${needs}the Wayland display quillory-wayland cannot be reached\\."
    "--unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR TMPDIR=<shared> DISPLAY=${X}|${needs}the X display ${X} cannot be reached\\."
    "DISPLAY=${X} WAYLAND_DISPLAY=${WAYLAND}|${needs}neither the X display ${X} nor the Wayland display ${WAYLAND} can be reached\\."
    "--unset=WAYLAND_DISPLAY DISPLAY=${X} QT_QPA_PLATFORM=xcb|${needs}the X display ${X} cannot be reached\\."
    # (the . stands for the ; that would split the list)
    "DISPLAY=${X} QT_QPA_PLATFORM=nosuch|${needs}the Qt platform plugin \"nosuch\" cannot be loaded. reinstall the Qt packages \\(qt6-base-dev, qt6-wayland\\)\\.")
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${case}" ${after} -1 wanted)
    string(SUBSTRING "${case}" 0 ${bar} case)
    separate_arguments(words UNIX_COMMAND "${case}")
    string(REPLACE "<work>" "${WORK}" words "${words}")
    string(REPLACE "<shared>" "${shared}" words "${words}")
    string(JOIN " " case ${words})
    # Made anew for each case, so a case that leaves something names only itself.
    file(REMOVE_RECURSE ${shared})
    file(WRITE ${shared}/runtime-${user} "")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                ${words} ${PROGRAM} ${folder}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    string(STRIP "${out}${err}" said)
    if(NOT result EQUAL 1 OR NOT said MATCHES "^${wanted}$")
        message(SEND_ERROR "with ${case}: expected code 1 and one line matching\n  ${wanted}\n"
            "got code ${result}:\n${said}")
    endif()
    if(EXISTS ${folder})
        message(SEND_ERROR "with ${case}: the pupil folder was made with no display")
    endif()
    # Regression: the quick exit left the runtime folder the trainer made for itself.
    execute_process(COMMAND ls -A ${shared} OUTPUT_VARIABLE left OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT left STREQUAL "runtime-${user}")
        message(SEND_ERROR "with ${case}: the trainer left in its temporary folder: ${left}")
    endif()
endforeach()

# The command line, read before any display is sought.
set(lines
    "--help|0|^Usage: quillory \\[folder\\]\n"
    "--version|0|^quillory [0-9.]+\n$"
    "--check-display|2|^quillory: Unknown option 'check-display'\\.\nUsage: quillory \\[folder\\]\n"
    "-class|2|^quillory: Unknown option 'class'\\.\nUsage: quillory \\[folder\\]\n"
    "one two|2|^quillory: Only one folder may be named\\.\nUsage:")
foreach(line IN LISTS lines)
    string(REPLACE "|" ";" line "${line}")
    list(GET line 0 arguments)
    list(GET line 1 code)
    list(GET line 2 wanted)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                ${PROGRAM} ${arguments}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    # Help and the version on the output, a wrong command line on the error stream.
    if(code EQUAL 0)
        set(said "${out}")
        set(other "${err}")
    else()
        set(said "${err}")
        set(other "${out}")
    endif()
    if(NOT result EQUAL code OR NOT said MATCHES "${wanted}" OR NOT other STREQUAL "")
        message(SEND_ERROR "quillory ${arguments}: expected code ${code} and matching ${wanted}\n"
            "got code ${result}:\n${out}\n--- error stream:\n${err}")
    endif()
endforeach()

# The picture tool, which the build runs where there may be no display and no
# runtime folder either, says nothing of one and leaves nothing of its own.
set(temporary ${WORK}/picture)
file(MAKE_DIRECTORY ${temporary})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR TMPDIR=${temporary}
            ${PICTURE_TOOL} --icon ${ICON} ${WORK}/quillory.icon
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
execute_process(COMMAND ls -A ${temporary} OUTPUT_VARIABLE left OUTPUT_STRIP_TRAILING_WHITESPACE)
# Regression: without a runtime folder of its own, Qt warned of it on every
# build and left runtime-<user> behind.
if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "" OR NOT left STREQUAL "" OR NOT EXISTS ${WORK}/quillory.icon)
    message(SEND_ERROR "the picture tool ended with code ${result}, left in its temporary folder '${left}', and said:\n"
        "${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK})
