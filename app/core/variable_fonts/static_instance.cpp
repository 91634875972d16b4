// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "static_instance.h"

#include "fonts/sfnt_format.h"

#include <hb-ot.h>
#include <hb-subset.h>

#include <algorithm>
#include <memory>

namespace {

template<typename T, void (*destroy)(T *)>
struct Releaser {
    void operator()(T *object) const { destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, Releaser<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Releaser<hb_face_t, hb_face_destroy>>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, Releaser<hb_subset_input_t, hb_subset_input_destroy>>;

hb_tag_t hbTag(const QString &tag)
{
    const QByteArray latin = tag.toLatin1();
    return hb_tag_from_string(latin.constData(), int(latin.size()));
}

// The tables through which a font still varies.
bool varies(const QByteArray &font)
{
    QList<sfnt::TableRecord> tables;
    if (sfnt::readTableDirectory(font, tables) != sfnt::DirectoryProblem::None)
        return true;
    return std::any_of(tables.begin(), tables.end(), [](const sfnt::TableRecord &table) {
        return table.tag == sfnt::tag("fvar") || table.tag == sfnt::tag("gvar") || table.tag == sfnt::tag("CFF2");
    });
}

// Everything the font has stays: all glyphs and characters, every layout feature and script, every
// name. (The subsetter keeps a default set of features and names otherwise; an inverted set is
// read as "all".)
void keepEverything(hb_subset_input_t *input, hb_face_t *face)
{
    if (const unsigned glyphs = hb_face_get_glyph_count(face); glyphs > 0)
        hb_set_add_range(hb_subset_input_glyph_set(input), 0, glyphs - 1);
    hb_face_collect_unicodes(face, hb_subset_input_unicode_set(input));
    for (hb_subset_sets_t set : {HB_SUBSET_SETS_LAYOUT_FEATURE_TAG, HB_SUBSET_SETS_LAYOUT_SCRIPT_TAG,
                                 HB_SUBSET_SETS_NAME_ID, HB_SUBSET_SETS_NAME_LANG_ID}) {
        hb_set_t *tags = hb_subset_input_set(input, set);
        hb_set_clear(tags);
        hb_set_invert(tags);
    }
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NOTDEF_OUTLINE | HB_SUBSET_FLAGS_GLYPH_NAMES);
}

} // namespace

StaticInstance makeStaticInstance(const QByteArray &variableFont, const AxisValues &values)
{
    // HarfBuzz reads the data in place; it outlives every object made from it here.
    const Blob blob(hb_blob_create_or_fail(variableFont.constData(), unsigned(variableFont.size()),
                                           HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    if (!blob)
        return {{}, QStringLiteral("the font cannot be read")};
    const Face face(hb_face_create(blob.get(), 0));
    const unsigned axisCount = hb_ot_var_get_axis_count(face.get());
    if (axisCount == 0)
        return {{}, QStringLiteral("the font has no axes")};
    QList<hb_ot_var_axis_info_t> axes(axisCount);
    unsigned read = axisCount;
    hb_ot_var_get_axis_infos(face.get(), 0, &read, axes.data());
    axes.resize(read);

    const SubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        return {{}, QStringLiteral("no memory for the instance")};
    keepEverything(input.get(), face.get());
    for (const hb_ot_var_axis_info_t &axis : std::as_const(axes)) {
        float value = axis.default_value;
        const auto chosen =
            std::find_if(values.begin(), values.end(), [&](const AxisValue &v) { return hbTag(v.tag) == axis.tag; });
        if (chosen != values.end())
            value = std::clamp(float(chosen->value), axis.min_value, axis.max_value);
        if (!hb_subset_input_pin_axis_location(input.get(), face.get(), axis.tag, value))
            return {{}, QStringLiteral("an axis cannot be pinned")};
    }
    const Face instance(hb_subset_or_fail(face.get(), input.get()));
    if (!instance)
        return {{}, QStringLiteral("the font cannot be instanced")};
    const Blob written(hb_face_reference_blob(instance.get()));
    unsigned length = 0;
    const char *data = hb_blob_get_data(written.get(), &length);
    QByteArray font(data, qsizetype(length));
    if (font.isEmpty() || varies(font))
        return {{}, QStringLiteral("the instance still varies")};
    return {font, {}};
}
