// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_vocabularies.h"

const QStringList &categoryList()
{
    static const QStringList list{
        QStringLiteral("Sans Serif"),  QStringLiteral("Display"),   QStringLiteral("Serif"),
        QStringLiteral("Handwriting"), QStringLiteral("Monospace"),
    };
    return list;
}

const QStringList &coverageList()
{
    static const QStringList list{
        QStringLiteral("latin"),
        QStringLiteral("latin-ext"),
        QStringLiteral("vietnamese"),
        QStringLiteral("cyrillic"),
        QStringLiteral("cyrillic-ext"),
        QStringLiteral("greek"),
        QStringLiteral("devanagari"),
        QStringLiteral("japanese"),
        QStringLiteral("greek-ext"),
        QStringLiteral("hebrew"),
        QStringLiteral("arabic"),
        QStringLiteral("thai"),
        QStringLiteral("korean"),
        QStringLiteral("khmer"),
        QStringLiteral("telugu"),
        QStringLiteral("tamil"),
        QStringLiteral("gujarati"),
        QStringLiteral("bengali"),
        QStringLiteral("gurmukhi"),
        QStringLiteral("kannada"),
        QStringLiteral("malayalam"),
        QStringLiteral("chinese-simplified"),
        QStringLiteral("sinhala"),
        QStringLiteral("oriya"),
        QStringLiteral("cherokee"),
        QStringLiteral("ethiopic"),
        QStringLiteral("lao"),
        QStringLiteral("myanmar"),
        QStringLiteral("tibetan"),
        QStringLiteral("adlam"),
        QStringLiteral("armenian"),
        QStringLiteral("balinese"),
        QStringLiteral("canadian-aboriginal"),
        QStringLiteral("emoji"),
        QStringLiteral("georgian"),
        QStringLiteral("grantha"),
        QStringLiteral("khojki"),
        QStringLiteral("lepcha"),
        QStringLiteral("math"),
        QStringLiteral("nushu"),
        QStringLiteral("symbols"),
        QStringLiteral("tai-viet"),
        QStringLiteral("yi"),
    };
    return list;
}

const QStringList &variantsList()
{
    static const QStringList list{
        QStringLiteral("regular"),   QStringLiteral("700"),       QStringLiteral("500"),
        QStringLiteral("600"),       QStringLiteral("300"),       QStringLiteral("800"),
        QStringLiteral("italic"),    QStringLiteral("200"),       QStringLiteral("900"),
        QStringLiteral("100"),       QStringLiteral("700italic"), QStringLiteral("500italic"),
        QStringLiteral("600italic"), QStringLiteral("300italic"), QStringLiteral("800italic"),
        QStringLiteral("200italic"), QStringLiteral("900italic"), QStringLiteral("100italic"),
    };
    return list;
}

QString coverageTitle(const QString &coverage)
{
    if (coverage.isEmpty())
        return coverage;
    return coverage.left(1).toUpper() + coverage.mid(1);
}
