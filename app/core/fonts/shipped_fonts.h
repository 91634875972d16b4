// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include "font_style.h"

// Fonts compiled into the program's resources, so that the program looks right without a network:
// Roboto in the styles the interface and the default base family draw, and Bebas Neue for headers.
struct ShippedFont {
    QString family;
    FontStyle style;
    QString resource;
};

const QList<ShippedFont> &shippedFonts();

// Adds a font of the program's resources to Qt's font list; returns Qt's id for it, or -1. Call it
// before anything draws with the font's family: windows are not told of the new font.
//
// Qt's own call with a resource path copies the whole file to memory, and again for every face it
// opens of it. A font stored uncompressed is handed to Qt where it lies instead, in the program's
// mapped file, whose pages are read as glyphs are drawn and may be dropped again by the system.
int addResourceFont(const QString &resource);
