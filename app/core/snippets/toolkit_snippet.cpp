// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit_snippet.h"

#include "compose_snippet.h"
#include "css_snippet.h"
#include "qml_snippet.h"

namespace {

// Every toolkit but Flutter, whose line is composed on its own.
QString compose(Toolkit toolkit, const QList<StyledText> &texts)
{
    if (toolkit == Toolkit::Css)
        return cssSnippet(texts);
    if (toolkit == Toolkit::QtQuick)
        return qmlSnippet(texts);
    return composeSnippet(texts);
}

} // namespace

QString composeSingle(Toolkit toolkit, const SnippetFamily &family, const SnippetSettings &settings,
                      double letterSpacing, double lineSpacing, const QString &variant)
{
    if (toolkit == Toolkit::Flutter)
        return singleFamilySnippet(family.method, settings, letterSpacing, lineSpacing, variant);
    return compose(toolkit, {singleText(family, settings, letterSpacing, lineSpacing, variant)});
}

QString composePairing(Toolkit toolkit, const SnippetFamily &family, const SnippetFamily &partner, bool swapped,
                       const SnippetSettings &settings)
{
    if (toolkit == Toolkit::Flutter)
        return pairingSnippet(family.method, partner.method, swapped, settings);
    return compose(toolkit, pairingTexts(family, partner, swapped, settings));
}
