# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo from its template. Used by the build (include) and, in script mode
# (cmake -P), by the install test. Takes LETTERWELL_APP_ID, PROJECT_VERSION, LETTERWELL_RELEASE_DATE,
# LETTERWELL_PROJECT_URL and LETTERWELL_RAW_FILES_URL (either may be empty), METAINFO_TEMPLATE and
# METAINFO_OUTPUT.
#
# The developer's id is the application's id without its last part (io.github.letterwell). The
# project's address, when set, adds its home page, its bug tracker (the address followed by
# /issues) and its source (the address itself); the raw-file address of its repository
# (LETTERWELL_RAW_FILES_URL, where a file of the tree is served as it is) adds the README's
# screenshots, which the format wants as image addresses.
string(REGEX REPLACE "\\.[^.]*$" "" LETTERWELL_DEVELOPER_ID "${LETTERWELL_APP_ID}")
set(LETTERWELL_METAINFO_LINKS "")
if(LETTERWELL_PROJECT_URL)
  string(REGEX REPLACE "/+$" "" base "${LETTERWELL_PROJECT_URL}")
  string(APPEND LETTERWELL_METAINFO_LINKS "\n  <url type=\"homepage\">${base}</url>"
                                          "\n  <url type=\"bugtracker\">${base}/issues</url>"
                                          "\n  <url type=\"vcs-browser\">${base}</url>")
endif()
if(LETTERWELL_RAW_FILES_URL)
  string(REGEX REPLACE "/+$" "" raw "${LETTERWELL_RAW_FILES_URL}")
  string(APPEND LETTERWELL_METAINFO_LINKS "\n  <screenshots>")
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
      "      <image>${raw}/docs/screenshots/${file}.png</image>\n    </screenshot>")
  endforeach()
  string(APPEND LETTERWELL_METAINFO_LINKS "\n  </screenshots>")
endif()
configure_file("${METAINFO_TEMPLATE}" "${METAINFO_OUTPUT}" @ONLY)
