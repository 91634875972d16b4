// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayable_text.h"

// Walks the text by code point and copies, replaces or drops each one by its Unicode category.
// Line breaks are tested first because they are control characters too and would otherwise be
// dropped; "a\r\nb" gets two spaces.
QString displayableText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        const qsizetype length = c > 0xffff ? 2 : 1;
        const QChar::Category category = QChar::category(c);
        if (c == u'\n' || c == u'\r' || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            shown += u' ';
        else if (category == QChar::Other_Control || (category == QChar::Other_Format && c != 0x200c && c != 0x200d))
            ; // dropped
        else
            shown += text.mid(i, length);
        // A surrogate pair such as U+1F600 has length 2, so its second half is skipped here.
        i += length - 1;
    }
    return shown;
}
