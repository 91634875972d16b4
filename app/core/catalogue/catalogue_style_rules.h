// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct FontInfo;

// The styles the information sheet shows for a family: the first three keys of variantsList()
// that the family offers, in that order. A family without a variants list gets "regular", "700"
// and "italic"; one offering none of the listed keys gets an empty list.
QStringList getBestVariants(const FontInfo &info);

// The one style a family is shown in where there is room for one (a shortlist's column): the
// first of getBestVariants, or "regular" when that is empty.
QString bestVariant(const FontInfo &info);

// The weight (100 to 900) in which a style key, or the text of a weight such as "700", is drawn.
// Italic does not change the weight; "regular", "italic", "400" and anything unknown give 400.
int getVariantFontWeight(const QString &key);

// The code text for a style key's weight ("FontWeight.w700"), or nothing for the keys whose
// weight code leaves the family's default: "regular", "italic" and anything that is not one of
// the nine weights. "400" does have a text, "FontWeight.w400".
std::optional<QString> getVariantFontWeightString(const QString &key);
