// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_features.h"

#include "fonts/harfbuzz_pointer.h"
#include "util/displayable_text.h"

#include <QSet>
#include <QStringList>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A font's own name of a feature must stay a short label.
constexpr qsizetype longestName = 60;

QString tagText(hb_tag_t tag)
{
    char text[4];
    hb_tag_to_string(tag, text);
    return QString::fromLatin1(text, 4);
}

// The name a feature's parameters give it (a UI name of a stylistic set, a label of a character
// variant), as it may be shown; empty when none, or when it only repeats the tag.
QString ownName(hb_face_t *face, hb_tag_t table, unsigned index, const QString &tag)
{
    hb_ot_name_id_t label = HB_OT_NAME_ID_INVALID;
    if (!hb_ot_layout_feature_get_name_ids(face, table, index, &label, nullptr, nullptr, nullptr, nullptr)
        || label == HB_OT_NAME_ID_INVALID)
        return {};
    char16_t buffer[longestName * 2];
    unsigned length = std::size(buffer);
    // An invalid language asks for the English name, or else the first there is.
    hb_ot_name_get_utf16(face, label, HB_LANGUAGE_INVALID, &length, reinterpret_cast<uint16_t *>(buffer));
    QString name = displayableText(QString(reinterpret_cast<const QChar *>(buffer), qsizetype(length))).simplified();
    if (name.size() > longestName)
        name = name.left(longestName - 1) + u'…';
    return name.compare(tag, Qt::CaseInsensitive) == 0 ? QString() : name;
}

} // namespace

QString FontFeature::label() const { return words + QStringLiteral(" (") + tag + u')'; }

std::optional<QList<FontFeature>> readFontFeatures(const QByteArray &font)
{
    // HarfBuzz reads the data in place (the caller keeps it for the call) and checks each table
    // before it uses it.
    const HarfBuzzPointer<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create_or_fail(font.constData(), uint(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    if (!blob)
        return std::nullopt;
    const HarfBuzzPointer<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    if (hb_face_get_glyph_count(face.get()) == 0)
        return std::nullopt;
    QList<FontFeature> features;
    QSet<QString> seen;
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const unsigned count = hb_ot_layout_table_get_feature_tags(face.get(), table, 0, nullptr, nullptr);
        std::vector<hb_tag_t> tags(count);
        unsigned got = count;
        hb_ot_layout_table_get_feature_tags(face.get(), table, 0, &got, tags.data());
        for (unsigned index = 0; index < got; ++index) {
            const QString tag = tagText(tags[index]);
            const std::optional<FeatureWords> words = switchableFeature(tag);
            if (!words || seen.contains(tag))
                continue;
            seen.insert(tag);
            FontFeature feature{tag, words->words, words->sample, words->order};
            if (const QString name = ownName(face.get(), table, index, tag); !name.isEmpty())
                feature.words += QStringLiteral(": ") + name;
            features.append(feature);
        }
    }
    std::sort(features.begin(), features.end(),
              [](const FontFeature &a, const FontFeature &b) { return a.order < b.order; });
    return features;
}

QString featureSummary(const QList<FontFeature> &features)
{
    QStringList parts;
    int sets = 0;
    int variants = 0;
    for (const FontFeature &feature : features) {
        if (stylisticSetNumber(feature.tag))
            ++sets;
        else if (characterVariantNumber(feature.tag))
            ++variants;
        else
            parts.append(switchableFeature(feature.tag)->words);
    }
    if (sets > 0)
        parts.append(sets == 1 ? QStringLiteral("1 stylistic set") : QStringLiteral("%1 stylistic sets").arg(sets));
    if (variants > 0) {
        parts.append(variants == 1 ? QStringLiteral("1 character variant")
                                   : QStringLiteral("%1 character variants").arg(variants));
    }
    return parts.join(QStringLiteral(", "));
}
