// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include "font_style.h"

// What the web-font loader answers for a family and a wanted style.
struct ResolvedFont {
    enum class State {
        Unknown, // neither in the manifest nor shipped
        Loading, // drawn with the fallback family until the file is ready
        Ready,
        Failed, // the file could not be had (recently); drawn with the fallback family
    };

    QString family; // the catalogue family asked for
    FontStyle wanted;
    FontStyle style; // the nearest style the family offers (the wanted one for an unknown family)
    State state = State::Unknown;
    QString source;  // "shipped", "memory", "disk" or "network" once ready
    QString address; // the file's address on the server; empty for shipped and unknown families
    // What to draw with now: the font's own family once ready, else the fallback family.
    QString qtFamily;
    int qtWeight = 400;
    bool qtItalic = false;
    // Why the file cannot be had, in words for the user, while Failed; and whether asking again
    // later may bring it (not for a file that was refused for the run).
    QString problem;
    bool retryLater = false;

    bool known() const { return state != State::Unknown; }
    bool ready() const { return state == State::Ready; }
    bool failed() const { return state == State::Unknown || state == State::Failed; }

    // The font to draw with; a pixel size or letter spacing of 0 leaves Qt's default. Qt makes
    // fonts at whole pixel sizes only, so the size is rounded (WebFontStyle scales the rest).
    QFont font(qreal pixelSize = 0, qreal letterSpacing = 0) const;
    // A one-line description for diagnostics, for example
    // "Lato 700italic (wanted 800italic), ready from disk, size 20, letter spacing 1.5, height 1.2".
    // A line height of 0 is left out.
    QString description(qreal pixelSize = 0, qreal letterSpacing = 0, qreal lineHeight = 0) const;
};
