// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit.h"

#include <algorithm>

const QList<ToolkitChoice> &toolkitChoices()
{
    static const QList<ToolkitChoice> choices = {
        {Toolkit::Flutter, QStringLiteral("flutter"), QStringLiteral("Flutter")},
        {Toolkit::Css, QStringLiteral("css"), QStringLiteral("CSS")},
        {Toolkit::QtQuick, QStringLiteral("qml"), QStringLiteral("Qt Quick (QML)")},
        {Toolkit::Compose, QStringLiteral("compose"), QStringLiteral("Jetpack Compose")},
    };
    return choices;
}

Toolkit toolkitNamed(const QString &name)
{
    const auto &choices = toolkitChoices();
    const auto found =
        std::find_if(choices.begin(), choices.end(), [&](const ToolkitChoice &c) { return c.name == name; });
    return found == choices.end() ? Toolkit::Flutter : found->toolkit;
}

const ToolkitChoice &toolkitChoice(Toolkit toolkit)
{
    const auto &choices = toolkitChoices();
    return *std::find_if(choices.begin(), choices.end(), [&](const ToolkitChoice &c) { return c.toolkit == toolkit; });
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
    return {};
}
