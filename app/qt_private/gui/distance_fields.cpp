// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distance_fields.h"

#include <private/qdistancefield_p.h>

int DistanceFields::pathPixelsPerEm() { return QT_DISTANCEFIELD_BASEFONTSIZE(false) * QT_DISTANCEFIELD_SCALE(false); }

void DistanceFields::draw(const QRawFont &font, quint32 glyph, bool fineScale)
{
    [[maybe_unused]] const QDistanceField field(font, glyph, fineScale);
}
