// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resolved_font.h"

namespace {

// Fixed notation with one decimal, so 20 reads "20.0".
QString number(qreal value) { return QString::number(value, 'f', 1); }

QString stateText(const ResolvedFont &font)
{
    switch (font.state) {
    case ResolvedFont::State::Unknown:
        return QStringLiteral("unknown family");
    case ResolvedFont::State::Loading:
        return QStringLiteral("loading, drawn with ") + font.qtFamily;
    case ResolvedFont::State::Ready:
        return QStringLiteral("ready from ") + font.source;
    case ResolvedFont::State::Failed:
        return QStringLiteral("not available, drawn with ") + font.qtFamily;
    }
    // Reached only when the state holds no listed value; without a default case, compilers can
    // warn about a state left out above.
    return {};
}

} // namespace

QFont ResolvedFont::font(qreal pixelSize, qreal letterSpacing) const
{
    QFont font(qtFamily);
    font.setWeight(QFont::Weight(qtWeight));
    font.setItalic(qtItalic);
    // A size below half a pixel would round to 0, which Qt does not accept: 0.3 gives 1, and 20.4
    // gives 20.
    if (pixelSize > 0)
        font.setPixelSize(qMax(1, qRound(pixelSize)));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Shows the sizes as passed in, not as font() rounds them to whole pixels.
QString ResolvedFont::description(qreal pixelSize, qreal letterSpacing, qreal lineHeight) const
{
    QString text = family + u' ' + styleKey(style);
    if (known() && style != wanted)
        text += QStringLiteral(" (wanted ") + styleKey(wanted) + u')';
    text += QStringLiteral(", ") + stateText(*this);
    if (pixelSize > 0)
        text += QStringLiteral(", size ") + number(pixelSize);
    // Negative spacing is valid and shown, while a negative size or line height is left out like
    // 0.
    if (letterSpacing != 0)
        text += QStringLiteral(", letter spacing ") + number(letterSpacing);
    if (lineHeight > 0)
        text += QStringLiteral(", height ") + number(lineHeight);
    return text;
}
