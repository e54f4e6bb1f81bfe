# Runs the program with no display and checks that it fails with one line
# naming the desktop it needs, and not Qt's advice about platform plugins.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(result EQUAL 0)
    message(FATAL_ERROR "the program started without a display")
endif()
string(STRIP "${out}${err}" said)
if(NOT said MATCHES "^quillory needs a graphical desktop[^\n]*$")
    message(FATAL_ERROR "expected one line about the desktop, got: ${said}")
endif()
