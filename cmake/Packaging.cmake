# What an installed copy holds (`cmake --install`) and the Debian package made
# of it (`cpack -G DEB`, see scripts/package.sh): the program, its desktop
# entry, icons and AppStream metainfo, the Debian copyright and changelog, and
# the update-signing key the build was configured with.
include(GNUInstallDirs)

# The AppStream id, also the desktop entry's file name. It lies under the
# maker's host reversed; the default hosts sit in the reserved .example
# domain, which no stranger can own.
set(NORVALE_APP_ID "example.brannick.NorvaleLoanCalculator")
set(NORVALE_PACKAGE_NAME "norvale-loan-calculator")
set(NORVALE_ICON_SIZES 16 32 48 64 128 256)
# Version 1.00 as the About box dates it.
set(NORVALE_RELEASE_DATE "2004-09-26")
set(NORVALE_RELEASE_DATE_RFC2822 "Sun, 26 Sep 2004 12:00:00 +0000")
set(NORVALE_PACKAGE_MAINTAINER "Brannick Software <${NORVALE_SUPPORT_EMAIL}>")
set(NORVALE_DATA_FOLDER "${CMAKE_INSTALL_DATADIR}/${NORVALE_PACKAGE_NAME}")
set(NORVALE_DOC_FOLDER "${CMAKE_INSTALL_DATADIR}/doc/${NORVALE_PACKAGE_NAME}")

# An installed copy keeps its settings in the user's configuration folder; it
# knows itself by this folder, compared with where it runs from.
set(NORVALE_INSTALLED_PROGRAM_FOLDER "${CMAKE_INSTALL_FULL_BINDIR}")
# The update module, which only the program loads, in its private library
# folder, with the shared base that the program and the module both link.
set(NORVALE_MODULE_FOLDER "${CMAKE_INSTALL_LIBDIR}/${NORVALE_PACKAGE_NAME}")
set(NORVALE_INSTALLED_MODULE_FOLDER "${CMAKE_INSTALL_FULL_LIBDIR}/${NORVALE_PACKAGE_NAME}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallLocation.h.in
               ${CMAKE_BINARY_DIR}/generated/InstallLocation.h @ONLY)

install(TARGETS norvale-loan-calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command line beside it, with its manual page (compressed, as Debian
# wants it) and its bash completion where bash-completion looks.
install(TARGETS norvale-loan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The page is written at build time (cli/CMakeLists.txt).
install(FILES ${CMAKE_BINARY_DIR}/packaging/norvale-loan.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/cli/norvale-loan.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME norvale-loan)
install(TARGETS norvale_update_module norvale_platform norvale_files
        LIBRARY DESTINATION ${NORVALE_MODULE_FOLDER})
# The installed program finds the shared base there, relative to itself.
file(RELATIVE_PATH program_to_modules ${NORVALE_INSTALLED_PROGRAM_FOLDER}
     ${NORVALE_INSTALLED_MODULE_FOLDER})
set_target_properties(norvale-loan-calculator PROPERTIES
  INSTALL_RPATH "$ORIGIN/${program_to_modules}")

set(resources ${PROJECT_SOURCE_DIR}/resources)
install(FILES ${resources}/${NORVALE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The scenario file's type, so a file manager opens it with the program,
# and the description of its format.
install(FILES ${resources}/${NORVALE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${NORVALE_APP_ID}.xml)
install(FILES ${resources}/norvale-loan-scenario.schema.json
        DESTINATION ${CMAKE_INSTALL_DATADIR}/norvale-loan-calculator)
foreach(size ${NORVALE_ICON_SIZES})
  install(FILES ${resources}/icons/norvale-loan-calculator-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME norvale-loan-calculator.png)
endforeach()
install(FILES ${resources}/icons/norvale-loan-calculator.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The metainfo's addresses follow the build's hosts.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${resources}/${NORVALE_APP_ID}.metainfo.xml.in
               ${packaging_out}/${NORVALE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_out}/${NORVALE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants both beside every package's files; the changelog compressed
# with gzip -9 and without a time stamp, so that two builds give one file.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${NORVALE_DOC_FOLDER})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${packaging_out}/changelog @ONLY)
execute_process(COMMAND gzip -9nkf ${packaging_out}/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${packaging_out}/changelog.gz DESTINATION ${NORVALE_DOC_FOLDER})

# The public key the program checks updates against, in minisign's file
# format, so that anyone can check a published update with `minisign -V -p`.
# A build without a key starts no update and ships no key.
if(NORVALE_UPDATE_KEY)
  set(NORVALE_UPDATE_KEY_FILE "${NORVALE_DATA_FOLDER}/update-key.pub")
  file(WRITE ${packaging_out}/update-key.pub
       "untrusted comment: Norvale Free Loan Calculator update signing key\n${NORVALE_UPDATE_KEY}\n")
  install(FILES ${packaging_out}/update-key.pub DESTINATION ${NORVALE_DATA_FOLDER})
else()
  set(NORVALE_UPDATE_KEY_FILE "")
endif()

# The Debian package. Its files lie under the build's install prefix, so the
# program in it knows the folder it is installed to: package from a build
# configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${NORVALE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brannick Software")
set(CPACK_PACKAGE_CONTACT ${NORVALE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${NORVALE_VENDOR_HOST}/")
# The libraries the program links come from dpkg-shlibdeps; the window's
# layout is measured in Arial, which Liberation Sans stands in for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give the standard buttons of dialogs the words of
# the user's language; without them those stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[loan payment calculator
Type the amount borrowed, pick one of nine payment frequencies, type the
number of payments and the annual interest rate: on leaving each field the
window shows the payment per period, the total interest, the total paid and
the term in years. The last inputs come back at the next start.

The command norvale-loan gives the same figures to scripts and terminals:
the payment, the amortization schedule (CSV, TSV, JSON or a table) and the
number of payments, rate or amount that a payment repays.

The program links to the vendor's web calculators and checks the maker's
web site for a newer version, which it starts only when it carries a valid
signature of the maker's key.]=])
include(CPack)

# Lintian warnings the package keeps (the package test fails on any other):
# - no-manual-page: the window program reads no command line and has no
#   options; the desktop entry and the AppStream metainfo describe it. The
#   command line, norvale-loan, has its manual page.
set(NORVALE_LINTIAN_KEPT_WARNINGS no-manual-page)
