# Writes the desktop entry at install time: CORVANE_DESKTOP_TEMPLATE with @CORVANE_EXEC@ replaced
# by CORVANE_EXEC_PATH, quoted as desktop entries quote an argument, into CORVANE_DESKTOP_FILE.
set(exec "${CORVANE_EXEC_PATH}")
foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
# A literal percent sign is doubled, and an Exec key escapes its backslashes once more as a string value.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(CORVANE_EXEC "\"${exec}\"")
message(STATUS "Installing: ${CORVANE_DESKTOP_FILE}")
configure_file("${CORVANE_DESKTOP_TEMPLATE}" "${CORVANE_DESKTOP_FILE}" @ONLY)
