// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_coverage.h"

#include "util/followed_part.h"

// Follows the face's resolvedChanged and also updates at once, since a face may already be
// resolved when it is set.
void CharacterCoverage::setFace(WebFontStyle *face)
{
    if (!followPart(m_face, face, &WebFontStyle::resolvedChanged, this, &CharacterCoverage::update))
        return;
    emit faceChanged();
    update();
}
