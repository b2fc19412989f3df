# Runs last at install: writes what uninstall takes away (the files installed and the folders made)
# into the program's own folder under the prefix.
set(lines ${CMAKE_INSTALL_MANIFEST_FILES})
list(TRANSFORM lines PREPEND "file ")
set(folders ${GULLRAKE_MADE_FOLDERS})
list(TRANSFORM folders PREPEND "folder ")
list(APPEND lines ${folders})
list(JOIN lines "\n" text)
file(WRITE "${GULLRAKE_RECORD}" "${text}\n")
