# `make package`: one Debian package of everything KemxInstall.cmake installs,
# under /usr. dpkg-shlibdeps finds the libraries' packages (Qt 6 among them)
# from the local package database, so no network is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kemx)
set(CPACK_PACKAGE_VENDOR "KEMX maintainers")
set(CPACK_PACKAGE_CONTACT "KEMX maintainers <maintainers@users.noreply.c-seed-83b287e6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer and editor of the classic Opera browser's profile files")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "KEMX shows the cache index, the cookies, the global history and the visited
links of the classic Opera browser as tables, sorts, copies, deletes and
pastes their records and saves them back in the browser's formats.

kemx-dump prints and edits the same files from scripts; kmxtz32 writes the
system's time zone rules into KEMX's settings file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
if(KEMX_GUI)
  # Qt loads its display plugins and its own translations at run time, out of
  # the linker's sight; the program's Japanese fonts are replaced by IPA Gothic.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-translations-l10n")
endif()
include(CPack)
