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
