// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue_records.h"

#include <QtTest>

std::optional<const std::vector<FontInfo> *> awaitFontList(Catalogue &catalogue)
{
    QObject context;
    std::optional<const std::vector<FontInfo> *> answer;
    catalogue.getFontList(&context, [&](const std::vector<FontInfo> *items) { answer = items; });
    // No answer in time is itself the result: the caller sees an empty optional.
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, 5000);
    return answer;
}

const std::vector<FontInfo> &shippedRecords()
{
    // Kept for the whole program, as its records are.
    static Catalogue *const shipped = new Catalogue;
    static const std::vector<FontInfo> none;
    const std::vector<FontInfo> *records = awaitFontList(*shipped).value_or(nullptr);
    return records ? *records : none;
}
