// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit.h"

// Two lookups by toolkit: a fixed table of stored names and labels, and a switch that gives the
// drawing rules its previews follow.
const NamedChoices<Toolkit> &toolkitChoices()
{
    // Built on the first call and shared by later ones, so a reference can be returned.
    static const NamedChoices<Toolkit> choices = {
        {Toolkit::Flutter, QStringLiteral("flutter"), QStringLiteral("Flutter")},
        {Toolkit::Css, QStringLiteral("css"), QStringLiteral("CSS")},
        {Toolkit::QtQuick, QStringLiteral("qml"), QStringLiteral("Qt Quick (QML)")},
        {Toolkit::Compose, QStringLiteral("compose"), QStringLiteral("Jetpack Compose")},
    };
    return choices;
}

DrawingRules drawingRules(Toolkit toolkit)
{
    switch (toolkit) {
    case Toolkit::Flutter:
        return {StyleMatching::GoogleFontsPackage, LinePlacement::Proportional, false};
    case Toolkit::Css:
        return {StyleMatching::Css, LinePlacement::HalfLeading, false};
    case Toolkit::QtQuick:
        return {StyleMatching::Css, LinePlacement::QtQuick, true};
    case Toolkit::Compose:
        return {StyleMatching::Css, LinePlacement::ProportionalPadded, false};
    }
    // Only a value outside the enum gets here; without a default case, compilers can warn of a
    // toolkit left out.
    return {};
}
