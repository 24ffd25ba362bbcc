# Installing the game like a desktop application, and packaging it.
#
#   cmake --install build --prefix ~/.local      # the program, its menu entry and icon
#   cmake --build build --target package         # a Debian package (.deb) in build/
#
# Included at the end of the top-level CMakeLists.txt, once every target exists.

include(GNUInstallDirs)

# The picture generator: built with the game so that the test pictures_match
# can redraw every built-in picture and compare it with resources/images.
if(BIMORA_PICTURES AND BIMORA_UI)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/pictures ${PROJECT_BINARY_DIR}/tools/pictures)
endif()

if(TARGET bimora)
  install(TARGETS bimora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The menu entry and its icon in every size the game draws, where desktops look for them.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/bimora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Tile sheets a player may choose in the options (the tile-sheet picture):
  # the colour-blind set with a symbol on every face.
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tilesets/tiles-symbols.bmp DESTINATION ${CMAKE_INSTALL_DATADIR}/bimora/tilesets)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/images/icon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bimora.png)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bimora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Bimora")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Logic puzzle: gather coloured cubes into uniform vertical triples")
set(CPACK_PACKAGE_DESCRIPTION
    "Бимора: shift the rows and columns of a 9 x 9 board of coloured cubes and turn 3 x 3 blocks until every column is made of three uniform vertical triples, in as few moves as possible. Records, saved games, a game viewer and appearance options.")
set(CPACK_PACKAGE_CONTACT "Bimora developers <zorin@bimora.test>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.bimora.test")
# The libraries come from dpkg-shlibdeps where it is installed (dpkg-dev);
# the Qt platform plugins and the fonts the windows are laid out for are
# not linked, so they are named here.
find_program(BIMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BIMORA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6, qt6-qpa-plugins")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-comfortaa")
set(CPACK_STRIP_FILES ON)
include(CPack)
