# Writes the desktop entry at install time, when the installation prefix is known:
# TEMPLATE is the entry with @FUDEMARU_EXEC@, LAUNCHER the launcher's absolute path as
# installed, OUTPUT where the entry goes (under DESTDIR when staging).

# The launcher as one quoted argument of Exec=: inside the quotes ", `, $ and \ take a
# backslash, a literal % is doubled, and every backslash is then doubled once more
# for the string escaping that desktop entries apply before the quoting.
string(REGEX MATCH "[\n\r\t]" control "${LAUNCHER}")
if(control)
    message(FATAL_ERROR "The installation path cannot stand in a desktop entry: ${LAUNCHER}")
endif()
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${LAUNCHER}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(FUDEMARU_EXEC "\"${quoted}\"")

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
message(STATUS "Installing: ${OUTPUT}")
