# What the install does beyond copying, run when installing with the prefix
# then given (BINDIR and DATADIR come from the build's configure).

function(installed_path var dir name)
    if(IS_ABSOLUTE "${dir}")
        set(${var} "${dir}/${name}" PARENT_SCOPE)
    else()
        set(${var} "${CMAKE_INSTALL_PREFIX}/${dir}/${name}" PARENT_SCOPE)
    endif()
endfunction()

# The menu starts the trainer by its installed path, so an install under any
# prefix starts from the menu whether or not its bin folder is on PATH.
installed_path(trainer "${BINDIR}" quillory)
installed_path(entry "${DATADIR}" applications/quillory.desktop)
# Exec takes a path with a blank or other reserved character in double quotes,
# with the characters special inside them escaped, and every backslash escaped
# once more as in any value of the entry.
set(exec "${trainer}")
string(REPLACE "%" "%%" exec "${exec}")
if(NOT exec MATCHES "^[-A-Za-z0-9_./+%,=@]+$")
    string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
    foreach(special "\"" "`" "$")
        string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
    endforeach()
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" tryexec "${trainer}")
file(READ "$ENV{DESTDIR}${entry}" text)
foreach(key Exec TryExec)
    string(TOLOWER ${key} value)
    string(REGEX MATCH "\n${key}=[^\n]*" line "${text}")
    string(REPLACE "${line}" "\n${key}=${${value}}" text "${text}")
endforeach()
file(WRITE "$ENV{DESTDIR}${entry}" "${text}")
