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

# letterwell_add_aliased_resources(NAME "source|alias"...): files, each under an alias of its own.
function(letterwell_add_aliased_resources name)
  set(files)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 alias)
    set_source_files_properties("${source}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    list(APPEND files "${source}")
  endforeach()
  qt_add_resources(app "${name}" PREFIX "/" FILES ${files})
endfunction()

# Fonts and icon fonts from the distribution's packages, so the program draws its chrome and the
# default base family without a network (LETTERWELL_SHIPPED_FONTS, from packaging/shipped_fonts.cmake).
set(font_resources)
foreach(entry IN LISTS LETTERWELL_SHIPPED_FONTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(APPEND font_resources "${file}|fonts/${name}")
endforeach()
letterwell_add_aliased_resources(fonts ${font_resources})

# The licence texts a family's downloaded or installed files carry (assets/licences/SOURCES.md).
set(licence_texts)
foreach(text IN ITEMS OFL-1.1 UFL-1.0 Apache-2.0)
  list(APPEND licence_texts "${PROJECT_SOURCE_DIR}/assets/licences/${text}.txt|licences/${text}.txt")
endforeach()
letterwell_add_aliased_resources(licences ${licence_texts})

# The program's licence and credits, for its About screen.
set(about_texts
  "${PROJECT_SOURCE_DIR}/LICENSE|about/LICENSE"
  "${PROJECT_SOURCE_DIR}/CREDITS.md|about/CREDITS.md"
)
letterwell_add_aliased_resources(about ${about_texts})
