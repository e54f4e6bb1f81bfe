# Installs the build into an empty folder and checks what a desktop needs to
# offer the trainer in its applications menu: the program, its launcher, the
# desktop entry and the icon. The installed launcher, started with no display,
# must reach the installed program, which then says it needs a desktop.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${err}")
endif()
foreach(file bin/quillory bin/quillory-start share/applications/quillory.desktop
        share/icons/hicolor/scalable/apps/quillory.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/quillory.desktop
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
        message(FATAL_ERROR "the desktop entry is not valid: ${out}${err}")
    endif()
endif()

set(pupils ${PREFIX}/pupils)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=QUILLORY_PROGRAM ${PREFIX}/bin/quillory-start ${pupils}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
string(STRIP "${out}${err}" said)
if(result EQUAL 0 OR NOT said MATCHES "^quillory needs a graphical desktop")
    message(FATAL_ERROR "the installed launcher did not reach the installed program: ${said}")
endif()
if(NOT IS_DIRECTORY ${pupils})
    message(FATAL_ERROR "the launcher did not make the pupil folder")
endif()
