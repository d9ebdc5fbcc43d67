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
foreach(kemx_quick_reference KEMXQWK.TXT KEMXQWKE.TXT)
  set(kemx_quick_reference ${PROJECT_SOURCE_DIR}/examples/profile/${kemx_quick_reference})
  if(EXISTS ${kemx_quick_reference})
    install(FILES ${kemx_quick_reference} DESTINATION ${CMAKE_INSTALL_DATADIR}/kemx OPTIONAL)
  endif()
endforeach()

# The manual pages, compressed as Debian keeps them (gzip -n: the same bytes on every build).
find_program(KEMX_GZIP gzip REQUIRED)
set(kemx_man_pages kmxtz32 kemx-dump)
if(KEMX_GUI)
  list(APPEND kemx_man_pages kemx)
endif()
set(kemx_compressed_man_pages)
foreach(page IN LISTS kemx_man_pages)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${KEMX_GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND kemx_compressed_man_pages ${compressed})
endforeach()
add_custom_target(kemx_man_pages ALL DEPENDS ${kemx_compressed_man_pages})
install(FILES ${kemx_compressed_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
