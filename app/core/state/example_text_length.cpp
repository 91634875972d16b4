// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_text_length.h"

// Bounds example texts, counted in UTF-16 units, so that a preview's layout cost stays limited.
QString withinExampleTextLength(const QString &text)
{
    if (text.size() <= maximumExampleTextLength)
        return text;
    qsizetype length = maximumExampleTextLength;
    // With a high surrogate at index 1999 the cut would split its pair, so only 1999 units are
    // kept.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString previewText(const QString &text)
{
    if (text.size() <= maximumExampleTextLength)
        return text;
    // The ellipsis comes on top of the limit: a cut text has up to 2001 units.
    return withinExampleTextLength(text) + QChar(0x2026);
}
