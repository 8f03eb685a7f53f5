# Run by `cmake --install`, after the prefix is known.
cmake_path(ABSOLUTE_PATH HEARTH_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
set(HEARTH_PROGRAM "${bindir}/hearth-journal")
# Exec takes the path in quotes, within which these four are escaped by a backslash, itself escaped as a string's is.
# A percent sign, quoted or not, would start a field code, so it is doubled.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\\\\\1" HEARTH_EXEC "${HEARTH_PROGRAM}")
string(REPLACE "%" "%%" HEARTH_EXEC "${HEARTH_EXEC}")
set(HEARTH_EXEC "\"${HEARTH_EXEC}\"")
configure_file("${HEARTH_DESKTOP_ENTRY}" "${HEARTH_WORK_DIR}/desktop/hearth-journal.desktop" @ONLY)
file(INSTALL "${HEARTH_WORK_DIR}/desktop/hearth-journal.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${HEARTH_DATADIR}/applications")
