# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Resources compiled into the application library.

# Data shipped with the program (generated from data/catalogue by tools/catalogue_generator).
set(LETTERWELL_ASSETS
  assets/fontlist.json
  assets/fontfiles.txt
  assets/scriptranges.txt
  assets/variablefiles.txt
  assets/languages.txt
)
list(TRANSFORM LETTERWELL_ASSETS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE asset_paths)
qt_add_resources(app "assets" PREFIX "/" BASE ${PROJECT_SOURCE_DIR} FILES ${asset_paths})

# The window's icon, in the sizes window managers pick from.
set(window_icons)
foreach(size IN ITEMS 32 48 256)
  set(icon "${PROJECT_SOURCE_DIR}/assets/icons/letterwell-${size}.png")
  set_source_files_properties("${icon}" PROPERTIES QT_RESOURCE_ALIAS "icons/letterwell-${size}.png")
  list(APPEND window_icons "${icon}")
endforeach()
qt_add_resources(app "icons" PREFIX "/" FILES ${window_icons})

# letterwell_add_aliased_resources(NAME "source|alias"...): files from outside the source tree
# (Debian's packages) or from it, each under an alias of its own.
function(letterwell_add_aliased_resources name)
  set(files)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 alias)
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "${source} is missing: run scripts/install-deps")
    endif()
    set_source_files_properties("${source}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    list(APPEND files "${source}")
  endforeach()
  qt_add_resources(app "${name}" PREFIX "/" FILES ${files})
endfunction()

# Fonts and icon fonts from Debian's packages, so the program draws its chrome and the default
# base family without a network.
set(system_fonts
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf|fonts/Roboto-Regular.ttf"
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Italic.ttf|fonts/Roboto-Italic.ttf"
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Light.ttf|fonts/Roboto-Light.ttf"
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf|fonts/Roboto-Medium.ttf"
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf|fonts/Roboto-Bold.ttf"
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BoldItalic.ttf|fonts/Roboto-BoldItalic.ttf"
  "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf|fonts/BebasNeue-Regular.otf"
  "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf|fonts/MaterialIcons-Regular.ttf"
  "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf|fonts/MaterialDesignIcons.ttf"
)
letterwell_add_aliased_resources(fonts ${system_fonts})

# The licence texts a family's downloaded or installed files carry (assets/licences/SOURCES.md);
# the Apache licence is Debian's own copy.
set(licence_texts
  "${PROJECT_SOURCE_DIR}/assets/licences/OFL-1.1.txt|licences/OFL-1.1.txt"
  "${PROJECT_SOURCE_DIR}/assets/licences/UFL-1.0.txt|licences/UFL-1.0.txt"
  "/usr/share/common-licenses/Apache-2.0|licences/Apache-2.0.txt"
)
letterwell_add_aliased_resources(licences ${licence_texts})

# The program's licence and credits, for its About screen.
set(about_texts
  "${PROJECT_SOURCE_DIR}/LICENSE|about/LICENSE"
  "${PROJECT_SOURCE_DIR}/CREDITS.md|about/CREDITS.md"
)
letterwell_add_aliased_resources(about ${about_texts})
