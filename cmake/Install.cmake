# Installed as a program of the Linux desktop under CMAKE_INSTALL_PREFIX (~/.local unless given): the
# bundle in lib/gullrake (where the updater replaces it in place), a launcher in bin, the desktop entry
# and the icons in share (the application's, and the status icons for a tray host that looks only in
# the icon theme), and a record of what it installed beside the bundle. The uninstall target takes
# away what that record names.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Where make install puts Gullrake" FORCE)
endif()

set(GULLRAKE_INSTALL_TEMPLATES ${CMAKE_SOURCE_DIR}/cmake/install)
set(GULLRAKE_ICON_FOLDER share/icons/hicolor)
install(CODE "set(GULLRAKE_INSTALL_TEMPLATES \"${GULLRAKE_INSTALL_TEMPLATES}\")
set(GULLRAKE_INSTALL_FOLDERS bin lib/gullrake share/applications ${GULLRAKE_ICON_FOLDER}/scalable/apps
    ${GULLRAKE_ICON_FOLDER}/scalable/status ${GULLRAKE_ICON_FOLDER}/256x256/apps)")
install(SCRIPT ${GULLRAKE_INSTALL_TEMPLATES}/RecordFolders.cmake)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Gullrake.app DESTINATION lib/gullrake USE_SOURCE_PERMISSIONS)
install(PROGRAMS ${GULLRAKE_INSTALL_TEMPLATES}/gullrake DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/resources/appicon.svg DESTINATION ${GULLRAKE_ICON_FOLDER}/scalable/apps
        RENAME com.kestly.gullrake.svg)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/ DESTINATION ${GULLRAKE_ICON_FOLDER}/scalable/status)
install(FILES ${CMAKE_BINARY_DIR}/Gullrake.app/Resources/appicon.png DESTINATION ${GULLRAKE_ICON_FOLDER}/256x256/apps
        RENAME com.kestly.gullrake.png)
install(SCRIPT ${GULLRAKE_INSTALL_TEMPLATES}/DesktopEntry.cmake)
install(SCRIPT ${GULLRAKE_INSTALL_TEMPLATES}/WriteRecord.cmake)

add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -DGULLRAKE_PREFIX=${CMAKE_INSTALL_PREFIX} -P ${GULLRAKE_INSTALL_TEMPLATES}/Uninstall.cmake
                  VERBATIM)
