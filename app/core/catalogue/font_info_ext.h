// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct FontInfo;

// The licence of a family as shown to the user: display names for "ofl", "apache2" and "ufl",
// "Unknown" when the record has none, and any other code unchanged (codes compare exactly, so
// "OFL" is shown as "OFL").
QString licenseString(const FontInfo &info);
