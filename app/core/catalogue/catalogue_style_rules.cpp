// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_style_rules.h"

#include "catalogue/catalogue_vocabularies.h"
#include "catalogue/font_info.h"

namespace {

const QString italicWord = QStringLiteral("italic");
const QString regularWord = QStringLiteral("regular");

QString withoutItalic(const QString &key) { return QString(key).remove(italicWord); }

// The numeric weight a key names, when it names one of 100, 200, ... 900.
std::optional<int> namedWeight(const QString &weightText)
{
    bool isNumber = false;
    const int weight = weightText.toInt(&isNumber, 10);
    if (!isNumber || weight < 100 || weight > 900 || weight % 100 != 0)
        return std::nullopt;
    return weight;
}

} // namespace

QStringList getBestVariants(const FontInfo &info)
{
    constexpr qsizetype maximumShown = 3;
    if (!info.variants)
        return {QStringLiteral("regular"), QStringLiteral("700"), QStringLiteral("italic")};

    QStringList best;
    for (const QString &key : variantsList()) {
        if (best.size() == maximumShown)
            break;
        if (info.variants->contains(key))
            best.append(key);
    }
    return best;
}

QString bestVariant(const FontInfo &info)
{
    const QStringList best = getBestVariants(info);
    return best.isEmpty() ? regularWord : best.first();
}

int getVariantFontWeight(const QString &key)
{
    constexpr int normalWeight = 400;
    const QString weightText = withoutItalic(key);
    if (weightText.contains(regularWord))
        return normalWeight;
    return namedWeight(weightText).value_or(normalWeight);
}

std::optional<QString> getVariantFontWeightString(const QString &key)
{
    const QString weightText = withoutItalic(key);
    if (weightText.contains(regularWord))
        return std::nullopt;
    const std::optional<int> weight = namedWeight(weightText);
    if (!weight)
        return std::nullopt;
    return QStringLiteral("FontWeight.w%1").arg(*weight);
}
