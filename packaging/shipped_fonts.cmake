# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts compiled into the program (Roboto, the default base family; Bebas Neue for headers;
# the two icon fonts), taken from the distribution's font packages. The defaults are Debian's
# paths (scripts/install-deps installs them); a packager elsewhere sets these options to where
# their distribution puts the same files. A file that is not where its option says is looked up
# with fontconfig by its family and style; the configure step stops, naming the option, when
# neither finds it. Sets LETTERWELL_SHIPPED_FONTS: "resource name|file" for each font.
set(LETTERWELL_ROBOTO_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF" CACHE PATH
    "Folder of Roboto's static TrueType files (Roboto-Regular.ttf, Roboto-Bold.ttf, ...)")
set(LETTERWELL_BEBAS_NEUE_FONT "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf" CACHE FILEPATH
    "Bebas Neue's font file")
set(LETTERWELL_MATERIAL_ICONS_FONT
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf" CACHE FILEPATH
    "Google's Material Icons font file")
set(LETTERWELL_MATERIAL_DESIGN_ICONS_FONT
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf" CACHE FILEPATH
    "The community's Material Design Icons font file")

find_program(LETTERWELL_FC_LIST fc-list)

# letterwell_shipped_font(NAME FILE PATTERN OPTION): adds FILE, or the file fontconfig gives for
# PATTERN (a static face, not a variable one; family and full name, which tell the styles
# apart), under the resource name NAME.
function(letterwell_shipped_font name file pattern option)
  if(NOT EXISTS "${file}" AND LETTERWELL_FC_LIST)
    execute_process(COMMAND "${LETTERWELL_FC_LIST}" --format "%{file}\n" "${pattern}:variable=false"
                    OUTPUT_VARIABLE found ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" found "${found}")
    list(FILTER found INCLUDE REGEX "\\.(ttf|otf)$")
    list(SORT found)
    if(found)
      list(GET found 0 match)
      message(STATUS "${file} is missing; fontconfig gives ${match} for ${pattern} (${option})")
      set(file "${match}")
    endif()
  endif()
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "The font ${pattern} was not found at ${file} nor by fontconfig: install it "
                        "(on Debian, scripts/install-deps) or set ${option} to where it is")
  endif()
  set(LETTERWELL_SHIPPED_FONTS ${LETTERWELL_SHIPPED_FONTS} "${name}|${file}" PARENT_SCOPE)
endfunction()

set(LETTERWELL_SHIPPED_FONTS)
foreach(style IN ITEMS "Regular|Roboto" "Italic|Roboto Italic" "Light|Roboto Light" "Medium|Roboto Medium"
                       "Bold|Roboto Bold" "BoldItalic|Roboto Bold Italic")
  string(REPLACE "|" ";" parts "${style}")
  list(GET parts 0 file_style)
  list(GET parts 1 full_name)
  letterwell_shipped_font(Roboto-${file_style}.ttf "${LETTERWELL_ROBOTO_DIR}/Roboto-${file_style}.ttf"
                          "Roboto:fullname=${full_name}" LETTERWELL_ROBOTO_DIR)
endforeach()
letterwell_shipped_font(BebasNeue-Regular.otf "${LETTERWELL_BEBAS_NEUE_FONT}" "Bebas Neue:fullname=Bebas Neue Regular"
                        LETTERWELL_BEBAS_NEUE_FONT)
letterwell_shipped_font(MaterialIcons-Regular.ttf "${LETTERWELL_MATERIAL_ICONS_FONT}" "Material Icons"
                        LETTERWELL_MATERIAL_ICONS_FONT)
letterwell_shipped_font(MaterialDesignIcons.ttf "${LETTERWELL_MATERIAL_DESIGN_ICONS_FONT}" "Material Design Icons"
                        LETTERWELL_MATERIAL_DESIGN_ICONS_FONT)
