// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue_answers.h"

#include <QFile>
#include <QObject>
#include <QtTest>

namespace {
constexpr int answerTimeoutMs = 5000;
}

std::optional<Lookup> awaitLookup(Catalogue &catalogue, const QString &method)
{
    QObject context;
    std::optional<Lookup> answer;
    catalogue.getFontInfoFromMethod(method, &context, [&](bool loaded, const FontInfo *info) {
        answer = Lookup{loaded, info};
    });
    // No answer in time is itself the result: the caller sees an empty optional.
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, answerTimeoutMs);
    return answer;
}

Catalogue &CatalogueText::use(const QByteArray &text)
{
    static int serial = 0;
    m_path = m_folder.filePath(QStringLiteral("fontlist-%1.json").arg(++serial));
    rewrite(text);
    m_catalogue = std::make_unique<Catalogue>(m_path);
    return *m_catalogue;
}

void CatalogueText::rewrite(const QByteArray &text) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write the catalogue fixture %s", qPrintable(m_path));
}
