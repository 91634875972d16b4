// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/font_info_ext.h"

#include "catalogue/font_info.h"

// Turns a licence code into display text; only a null code reads as "Unknown", so an empty code
// that is not null falls through and comes back empty.
QString licenseString(const FontInfo &info)
{
    if (info.license.isNull())
        return QStringLiteral("Unknown");
    if (info.license == u"ofl")
        return QStringLiteral("Open Font License");
    if (info.license == u"apache2")
        return QStringLiteral("Apache 2");
    if (info.license == u"ufl")
        return QStringLiteral("Ubuntu Font License");
    return info.license;
}
