# Installs the programs, the desktop entry with its icon and the quick reference.
include(GNUInstallDirs)

install(TARGETS kmxtz32 kemx-dump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(KEMX_GUI)
  install(TARGETS kemx RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/kemx.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The icon theme wants a PNG under its pixel size, read from the PNG header
  # (width as a big-endian 32-bit number at byte 16); a drawing goes to scalable.
  set(kemx_icon_png ${PROJECT_SOURCE_DIR}/resources/icons/kemx.png)
  set(kemx_icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/kemx.svg)
  if(EXISTS ${kemx_icon_svg})
    install(FILES ${kemx_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  elseif(EXISTS ${kemx_icon_png})
    file(READ ${kemx_icon_png} kemx_icon_width OFFSET 16 LIMIT 4 HEX)
    math(EXPR kemx_icon_width "0x${kemx_icon_width}")
    install(FILES ${kemx_icon_png}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${kemx_icon_width}x${kemx_icon_width}/apps)
  endif()
endif()

# Written by hand as the program's documentation; optional while it is being written.
set(kemx_quick_reference ${PROJECT_SOURCE_DIR}/examples/profile/KEMXQWK.TXT)
if(EXISTS ${kemx_quick_reference})
  install(FILES ${kemx_quick_reference} DESTINATION ${CMAKE_INSTALL_DATADIR}/kemx OPTIONAL)
endif()
