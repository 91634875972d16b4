# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes letterwell_<version>_<arch>.deb from
# the install rules, with the files Debian's policy asks of every package (copyright, changelog)
# and the Qt it was built against declared, since the program uses Qt's private classes.
set(LETTERWELL_PACKAGE_MAINTAINER "The Letterwell developers <letterwell@example.org>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")

# The package's copyright file, in Debian's machine-readable format, with the licences that
# Debian does not keep in /usr/share/common-licenses written out.
function(letterwell_licence_paragraph variable file)
  file(STRINGS "${file}" lines)
  set(text "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
letterwell_licence_paragraph(LETTERWELL_OFL_TEXT "${PROJECT_SOURCE_DIR}/assets/licences/OFL-1.1.txt")
letterwell_licence_paragraph(LETTERWELL_CC_BY_TEXT "${PROJECT_SOURCE_DIR}/assets/licences/CC-BY-4.0.txt")
configure_file(debian/copyright.in "${CMAKE_CURRENT_BINARY_DIR}/copyright" @ONLY)

# The changelog, dated at the release, compressed as the policy asks.
execute_process(COMMAND date -u -R -d "${LETTERWELL_RELEASE_DATE} 12:00" OUTPUT_VARIABLE LETTERWELL_CHANGELOG_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(debian/changelog.in "${CMAKE_CURRENT_BINARY_DIR}/changelog" @ONLY)
add_custom_command(OUTPUT changelog.gz
                   COMMAND gzip -9nkf changelog
                   DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/changelog")
add_custom_target(package_changelog ALL DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/copyright" "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/letterwell)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME letterwell)
set(CPACK_PACKAGE_VENDOR "The Letterwell developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "browser for the font families of Google Fonts")
# The long description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Letterwell lists the font families of the Google Fonts service, each drawn
live in your own example text, for app developers choosing a typeface. Search
and filter them by category, script or designer, study a family's styles and
suggested pairings, keep favourites, and copy a line of code that applies the
family with the settings on screen: for Flutter, CSS, Qt Quick or Jetpack
Compose.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LETTERWELL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(LETTERWELL_PROJECT_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LETTERWELL_PROJECT_URL}")
endif()
set(CPACK_STRIP_FILES ON)
# The libraries it links, found by dpkg-shlibdeps (its own private library beside them), and what
# it loads or runs: Qt's private ABI of the exact release it was built against, the QML modules
# of its screens, the X11 and Wayland platforms, the OpenType Sanitizer and fontconfig's tools.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-base-abi (= ${Qt6_VERSION}), qt6-declarative-abi (= ${Qt6_VERSION}), opentype-sanitizer, fontconfig, qt6-qpa-plugins, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtqml-workerscript, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qt-labs-qmlmodels")
include(CPack)
