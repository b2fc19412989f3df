# Writes the desktop entry, whose Exec names the launcher by its absolute path under the prefix given
# at install time (the desktop's menu does not search ~/.local/bin).
set(launcher "${CMAKE_INSTALL_PREFIX}/bin/gullrake")
# One quoted argument with '"', '`', '$' and '\' escaped and '%' doubled, then escaped as a string value.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" argument "${launcher}")
string(REPLACE "%" "%%" argument "${argument}")
string(REPLACE "\\" "\\\\" GULLRAKE_EXEC "\"${argument}\"")
set(entry "${CMAKE_INSTALL_PREFIX}/share/applications/com.kestly.gullrake.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${GULLRAKE_INSTALL_TEMPLATES}/com.kestly.gullrake.desktop.in" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
