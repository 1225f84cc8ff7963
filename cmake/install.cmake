# `make install` and the Debian package: the game in games/ (Debian's policy for games), with its
# desktop entry, metainfo, icons and manual page made at build time from the game itself.
include(GNUInstallDirs)
set(KILAT_GAMES_DIR "games" CACHE STRING "Folder under the prefix for the game's program")
set(KILAT_HOMEPAGE "https://kilat.id" CACHE STRING "The game's web page, named in the metainfo")
# The README's pictures in docs/, as published beside the web page for software centres.
set(KILAT_SCREENSHOT_URL "${KILAT_HOMEPAGE}/screenshots" CACHE STRING
  "Where the docs/ screenshots are published")

# The icons come from the game's own art through a small tool that never gets installed.
add_executable(kilat_icon tools/kilat_icon.cpp)
target_compile_options(kilat_icon PRIVATE ${KILAT_WARNINGS})
target_link_libraries(kilat_icon PRIVATE kilat_game)
set(KILAT_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(KILAT_ICON_FILES "${CMAKE_BINARY_DIR}/icons/hicolor/scalable/apps/kilat.svg")
foreach(size IN LISTS KILAT_ICON_SIZES)
  list(APPEND KILAT_ICON_FILES "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/kilat.png")
endforeach()
add_custom_command(OUTPUT ${KILAT_ICON_FILES}
  COMMAND kilat_icon "${CMAKE_BINARY_DIR}/icons" ${KILAT_ICON_SIZES}
  DEPENDS kilat_icon
  COMMENT "Painting the icons")

# The manual page's options are the game's --help.
set(KILAT_MAN_PAGE "${CMAKE_BINARY_DIR}/kilat.6")
add_custom_command(OUTPUT "${KILAT_MAN_PAGE}"
  COMMAND "${CMAKE_COMMAND}" -DKILAT=$<TARGET_FILE:kilat>
          -DTEMPLATE=${CMAKE_SOURCE_DIR}/packaging/kilat.6.in -DOUTPUT=${KILAT_MAN_PAGE}
          -DVERSION=${PROJECT_VERSION} -DDATE=${KILAT_RELEASE_DATE}
          -P "${CMAKE_SOURCE_DIR}/cmake/manpage.cmake"
  DEPENDS kilat "${CMAKE_SOURCE_DIR}/packaging/kilat.6.in" "${CMAKE_SOURCE_DIR}/cmake/manpage.cmake"
  COMMENT "Writing the manual page from kilat --help")

add_custom_target(kilat_install_files ALL DEPENDS ${KILAT_ICON_FILES} "${KILAT_MAN_PAGE}")

configure_file(packaging/kilat.desktop.in "${CMAKE_BINARY_DIR}/${KILAT_PACKAGE_ID}.desktop" @ONLY)
configure_file(packaging/kilat.metainfo.xml.in
  "${CMAKE_BINARY_DIR}/${KILAT_PACKAGE_ID}.metainfo.xml" @ONLY)

install(TARGETS kilat RUNTIME DESTINATION "${KILAT_GAMES_DIR}")
install(FILES "${CMAKE_BINARY_DIR}/${KILAT_PACKAGE_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/${KILAT_PACKAGE_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${KILAT_MAN_PAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

if(TARGET kilat_tests)
  add_test(NAME ManPageFollowsHelp COMMAND "${CMAKE_COMMAND}" -DKILAT=$<TARGET_FILE:kilat>
    -DOUTPUT=${CMAKE_BINARY_DIR}/kilat-check.6 -P "${CMAKE_SOURCE_DIR}/cmake/manpage_check.cmake")
endif()
