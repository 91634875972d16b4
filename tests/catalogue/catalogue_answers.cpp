// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue_answers.h"

#include "catalogue/font_info_testing.h"

#include <QFile>
#include <QObject>
#include <QtTest>

namespace {
constexpr int answerTimeoutMs = 5000;
}

std::optional<const std::vector<FontInfo> *> awaitFontList()
{
    QObject context;
    std::optional<const std::vector<FontInfo> *> answer;
    getFontList(&context, [&](const std::vector<FontInfo> *items) { answer = items; });
    // No answer in time is itself the result: the caller sees an empty optional.
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, answerTimeoutMs);
    return answer;
}

std::optional<Lookup> awaitLookup(const QString &method)
{
    QObject context;
    std::optional<Lookup> answer;
    getFontInfoFromMethod(method, &context, [&](bool loaded, const FontInfo *info) { answer = Lookup{loaded, info}; });
    // No answer in time is itself the result: the caller sees an empty optional.
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, answerTimeoutMs);
    return answer;
}

CatalogueText::~CatalogueText() { resetCatalogueForTesting(); }

QString CatalogueText::use(const QByteArray &text)
{
    static int serial = 0;
    m_path = m_folder.filePath(QStringLiteral("fontlist-%1.json").arg(++serial));
    rewrite(text);
    setCatalogueResourceForTesting(m_path);
    return m_path;
}

void CatalogueText::rewrite(const QByteArray &text) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write the catalogue fixture %s", qPrintable(m_path));
}
