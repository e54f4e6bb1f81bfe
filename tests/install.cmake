# Installs the build as the README says, stripped, into an empty folder (its
# name holds a blank) and checks what a desktop needs to offer the trainer in
# its applications menu: the stripped program, a valid desktop entry that
# starts it by its installed path, and the icon. The program the entry names,
# started with no display, says it needs a desktop, leaving no pupil folder.
# The README's line removes every file installed.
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
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --strip --prefix ${PREFIX} --component trainer
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${err}")
endif()
read_manifest(after)
if(NOT after STREQUAL before)
    message(FATAL_ERROR "the test's install rewrote ${BUILD}/install_manifest.txt")
endif()
foreach(file bin/quillory share/applications/quillory.desktop
        share/icons/hicolor/scalable/apps/quillory.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND ${READELF} --section-headers ${PREFIX}/bin/quillory OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.symtab|\\.debug_")
    message(FATAL_ERROR "the installed trainer is not stripped")
endif()

set(entry ${PREFIX}/share/applications/quillory.desktop)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
        message(FATAL_ERROR "the desktop entry is not valid: ${out}${err}")
    endif()
endif()

# The menu finds the trainer by the absolute path the entry gives (in double
# quotes, as the prefix holds a blank), and the icon by its name.
foreach(key Exec TryExec Icon)
    file(STRINGS ${entry} line REGEX "^${key}=")
    string(REGEX REPLACE "^${key}=" "" ${key} "${line}")
endforeach()
set(trainer ${PREFIX}/bin/quillory)
if(NOT Exec STREQUAL "\"${trainer}\"" OR NOT TryExec STREQUAL trainer)
    message(FATAL_ERROR "the desktop entry does not name the installed trainer ${trainer}:\n"
        "Exec=${Exec}\nTryExec=${TryExec}")
endif()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${Icon}.svg)
    message(FATAL_ERROR "the desktop entry names the icon ${Icon}, which is not installed")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${TryExec} pupils
    WORKING_DIRECTORY ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
string(STRIP "${out}${err}" said)
if(NOT result EQUAL 1 OR NOT said MATCHES "^quillory needs a graphical desktop[^\n]*$")
    message(FATAL_ERROR "the installed trainer did not say it needs a desktop: ${said}")
endif()
if(EXISTS ${PREFIX}/pupils)
    message(FATAL_ERROR "the trainer made the pupil folder although it could not start")
endif()

# The removal line of the README, on the list this install wrote.
execute_process(COMMAND sh -c "xargs -d '\\n' rm -f -- < install_manifest_trainer.txt"
    WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE result ERROR_VARIABLE err)
# Listed by find, not a glob, whose pattern would take the path's own
# brackets or stars for wildcards.
execute_process(COMMAND find ${PREFIX} -mindepth 1 ! -type d
    RESULT_VARIABLE found OUTPUT_VARIABLE left ERROR_VARIABLE unread)
# Regression: a find that failed listed nothing, and the check passed unlooked.
if(NOT found EQUAL 0)
    message(FATAL_ERROR "what the removal left could not be listed: ${unread}")
endif()
if(NOT result EQUAL 0 OR NOT left STREQUAL "")
    message(FATAL_ERROR "the removal line left ${left} ${err}")
endif()
