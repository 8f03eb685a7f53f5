# `cmake --install build/release --prefix DIR`: the game, its content, its desktop entry and its icons, laid out as
# the freedesktop conventions have them, so that the game shows in the desktop's menus. A prefix of ~/.local needs no
# root.
include(GNUInstallDirs)
# Of the hundreds of files, install_manifest.txt in the build folder lists each where it went.
set(CMAKE_INSTALL_MESSAGE NEVER)

install(TARGETS hearth-journal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for it at ../share/games/hearth-journal from its own folder: under share/hearth-journal it would lie
# among the player's saves where the prefix is ~/.local. The cache only speeds up the next content build.
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/hearth-journal
        PATTERN cache EXCLUDE)

set(icon_source atlas_ui/icon_journal.svg)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/icons/48x48.png
                   COMMAND hearth-pack ${PROJECT_SOURCE_DIR}/content --icons ${icon_source} ${PROJECT_BINARY_DIR}/icons
                   DEPENDS hearth-pack ${PROJECT_SOURCE_DIR}/content/art/${icon_source} VERBATIM)
add_custom_target(icons ALL DEPENDS ${PROJECT_BINARY_DIR}/icons/48x48.png)
foreach(size IN ITEMS 32 48 64 128 256 512)
  install(FILES ${PROJECT_BINARY_DIR}/icons/${size}x${size}.png RENAME hearth-journal.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/content/art/${icon_source} RENAME hearth-journal.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The entry names the program by its full path, which is known only once the prefix is: a menu's PATH may not hold
# ~/.local/bin.
install(CODE "set(HEARTH_DESKTOP_ENTRY \"${PROJECT_SOURCE_DIR}/packaging/hearth-journal.desktop.in\")
              set(HEARTH_WORK_DIR \"${PROJECT_BINARY_DIR}\")
              set(HEARTH_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
              set(HEARTH_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_desktop_entry.cmake)
