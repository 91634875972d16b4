# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo from its template. Used by the build (include) and, in script mode
# (cmake -P), by the install test. Takes LETTERWELL_APP_ID, PROJECT_VERSION, LETTERWELL_RELEASE_DATE,
# LETTERWELL_PROJECT_URL (may be empty), METAINFO_TEMPLATE and METAINFO_OUTPUT.
#
# The project's address, when set, adds its home page and the screenshots of its README, which the
# format wants as web addresses; without one, both are left out.
set(LETTERWELL_METAINFO_LINKS "")
if(LETTERWELL_PROJECT_URL)
  string(REGEX REPLACE "/+$" "" base "${LETTERWELL_PROJECT_URL}")
  string(APPEND LETTERWELL_METAINFO_LINKS "\n  <url type=\"homepage\">${base}</url>\n  <screenshots>")
  foreach(shot IN ITEMS "main-light|default|Every family in your own example text"
                        "detail-light|extra|A family's styles and suggested pairings"
                        "sheet-light|extra|A family's information sheet"
                        "drawer-dark|extra|Filters by category and script, in the dark theme"
                        "settings-dark|extra|The settings")
    string(REPLACE "|" ";" parts "${shot}")
    list(GET parts 0 file)
    list(GET parts 1 type)
    list(GET parts 2 caption)
    string(APPEND LETTERWELL_METAINFO_LINKS
      "\n    <screenshot type=\"${type}\">\n      <caption>${caption}</caption>\n"
      "      <image>${base}/docs/screenshots/${file}.png</image>\n    </screenshot>")
  endforeach()
  string(APPEND LETTERWELL_METAINFO_LINKS "\n  </screenshots>")
endif()
configure_file("${METAINFO_TEMPLATE}" "${METAINFO_OUTPUT}" @ONLY)
