# Installing the game like a desktop application, and packaging it.
#
#   cmake --install build --prefix ~/.local      # the program in bin/, its menu entry, icons, manual page...
#   cmake --build build --target package         # a Debian package (.deb) in build/, the program in /usr/games
#
# Included at the end of the top-level CMakeLists.txt, once every target exists.

include(GNUInstallDirs)

# The picture generator: built with the game so that the test pictures_match
# can redraw every built-in picture and compare it with resources/images.
if(BIMORA_PICTURES AND BIMORA_UI)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/pictures ${PROJECT_BINARY_DIR}/tools/pictures)
endif()

# The AppStream id; the menu entry and the metadata are named after it.
set(BIMORA_APP_ID test.bimora.Bimora)

if(TARGET bimora)
  # Everything but the program is in the component "game". The program is in
  # "program" (bin/, where a prefix install puts commands) and, for the Debian
  # package only, in "debian" (/usr/games, where Debian puts games).
  install(TARGETS bimora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  install(TARGETS bimora RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)

  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  # The menu entry (it starts the game with --user-data), the software-centre
  # metadata and the icon in every size the game draws, where desktops look for them.
  install(FILES ${packaging}/${BIMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
  install(FILES ${packaging}/${BIMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/images/icon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bimora.png COMPONENT game)
  endforeach()
  # Tile sheets a player may choose in the options (the tile-sheet picture):
  # the colour-blind set with a symbol on every face.
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tilesets/tiles-symbols.bmp
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bimora/tilesets COMPONENT game)

  # The manual page and the changelog compressed as Debian keeps them: gzip at
  # its best, without a name or time stamp in the header.
  find_program(BIMORA_GZIP gzip REQUIRED)
  set(compressed)
  foreach(source bimora.6 changelog)
    set(copy ${PROJECT_BINARY_DIR}/packaging/${source})
    add_custom_command(OUTPUT ${copy}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/${source} ${copy}
      COMMAND ${BIMORA_GZIP} -9nf ${copy}
      DEPENDS ${packaging}/${source} VERBATIM)
    list(APPEND compressed ${copy}.gz)
  endforeach()
  add_custom_target(bimora_compressed_docs ALL DEPENDS ${compressed})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/bimora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${packaging}/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/bimora COMPONENT game)
endif()

set(CPACK_GENERATOR DEB)
# The package holds the game and the program from /usr/games, not from bin/.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};game;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_PACKAGE_NAME bimora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Bimora")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic puzzle: gather coloured cubes into uniform vertical triples")
# Lines within 80 columns, as Debian wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Бимора is a puzzle on a board of 9 x 9 coloured cubes. Click one of the 36"
  "arrows around the board to shift that row or column by three cells, or press"
  "a mouse button on an inner cell to turn the 3 x 3 block around it a quarter"
  "turn. The game is won when every column is made of three uniform vertical"
  "triples, in as few moves as possible."
  ""
  "Eight difficulty levels, the ten best games with challenges on their deals,"
  "saved games, a viewer that replays a game move by move, a hint, keyboard"
  "play, a tile set with symbols for colour-blind players and appearance"
  "options. The windows and messages are in Russian or English.")
set(CPACK_PACKAGE_CONTACT "Bimora developers <zorin@bimora.test>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.bimora.test")
# The libraries come from dpkg-shlibdeps where it is installed (dpkg-dev);
# the Qt platform plugins, Qt's own translations (the standard dialogs in
# Russian) and the fonts the windows are laid out for are not linked, so
# they are named here.
find_program(BIMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BIMORA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6, qt6-qpa-plugins, qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-comfortaa")
set(CPACK_STRIP_FILES ON)
include(CPack)
