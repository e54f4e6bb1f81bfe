# Installs the build into an empty folder and checks what a desktop needs to
# offer the trainer in its applications menu: the program, its launcher, the
# desktop entry and the icon. The installed launcher, started with no display,
# must reach the installed program, which then says it needs a desktop.
file(REMOVE_RECURSE ${PREFIX})
# Regression: after `sudo cmake --install build` this test failed, as its install
# rewrote the list of files that install had left in the build, owned by root.
function(read_manifest var)
    set(text "none")
    if(EXISTS ${BUILD}/install_manifest.txt)
        file(READ ${BUILD}/install_manifest.txt text)
    endif()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
read_manifest(before)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component trainer
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${err}")
endif()
read_manifest(after)
if(NOT after STREQUAL before)
    message(FATAL_ERROR "the test's install rewrote ${BUILD}/install_manifest.txt")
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

# The menu finds the launcher and the icon by the names the entry gives.
foreach(key Exec TryExec Icon)
    file(STRINGS ${PREFIX}/share/applications/quillory.desktop line REGEX "^${key}=[^ ]")
    if(NOT line)
        message(FATAL_ERROR "the desktop entry gives no ${key}")
    endif()
    string(REGEX REPLACE "^${key}=([^ ]*).*" "\\1" ${key} "${line}")
endforeach()
foreach(file bin/${Exec} bin/${TryExec} share/icons/hicolor/scalable/apps/${Icon}.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the desktop entry names ${file}, which is not installed")
    endif()
endforeach()

# The pupil folder named as a path, or relative to where the launcher starts
# (a name beginning with "-" is still a folder).
foreach(folder "${PREFIX}/pupils" "-class 4b")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                --unset=QUILLORY_PROGRAM ${PREFIX}/bin/quillory-start "${folder}"
        WORKING_DIRECTORY ${PREFIX}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    string(STRIP "${out}${err}" said)
    if(result EQUAL 0 OR NOT said MATCHES "^quillory needs a graphical desktop")
        message(FATAL_ERROR "the installed launcher did not reach the installed program: ${said}")
    endif()
    if(NOT IS_ABSOLUTE "${folder}")
        set(folder "${PREFIX}/${folder}")
    endif()
    if(NOT IS_DIRECTORY "${folder}")
        message(FATAL_ERROR "the launcher did not make the pupil folder ${folder}")
    endif()
endforeach()
