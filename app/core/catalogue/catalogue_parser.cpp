// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading of catalogue text into FontList (FontList::fromRawJson). The parser keeps integer
// literals apart from real ones, checks UTF-8 and nesting depth, and never recurses on the input,
// so any text either parses or fails cleanly.

#include "catalogue/font_info.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>

#include <simdjson.h>

#include <string_view>
#include <unordered_map>

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Hands out one shared QString per distinct text, and one shared list per distinct list of texts,
// within one parse. Categories, licences, scripts, style keys, designers and partner names repeat
// across records, and so do whole lists of scripts and styles; sharing them saves both the
// conversions and the memory the loaded catalogue holds.
class SharedTexts {
public:
    QString get(std::string_view utf8)
    {
        auto [entry, added] = m_texts.try_emplace(utf8);
        if (added)
            entry->second = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        return entry->second;
    }

    QStringList list(QStringList texts) { return *m_lists.insert(std::move(texts)); }

private:
    // The views point into the parser's string buffer, which outlives this object.
    std::unordered_map<std::string_view, QString> m_texts;
    QSet<QStringList> m_lists;
};

// Each reader leaves the field absent for JSON null and returns false for a value of the wrong
// type.

bool readText(element value, QString &field)
{
    if (value.is_null())
        return true;
    std::string_view text;
    if (value.get_string().get(text))
        return false;
    field = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return true;
}

bool readSharedText(element value, QString &field, SharedTexts &shared)
{
    if (value.is_null())
        return true;
    std::string_view text;
    if (value.get_string().get(text))
        return false;
    field = shared.get(text);
    return true;
}

// Only integer literals qualify: "1.0" and "1e3" are real numbers to the parser. An integer
// beyond the range of qint64 fails as well, since it cannot be held.
bool readInteger(element value, std::optional<qint64> &field)
{
    if (value.is_null())
        return true;
    int64_t number = 0;
    if (value.type() != element_type::INT64 || value.get_int64().get(number))
        return false;
    field = number;
    return true;
}

// A date in the form YYYY-MM-DD; any other text leaves the field absent, a value that is no text
// fails.
bool readDate(element value, QString &field)
{
    QString text;
    if (!readText(value, text))
        return false;
    if (QDate::fromString(text, Qt::ISODate).isValid() && text.size() == 10)
        field = text;
    return true;
}

bool readBoolean(element value, bool &field)
{
    if (value.is_null())
        return true;
    return !value.get_bool().get(field);
}

bool readTextList(element value, std::optional<QStringList> &field, SharedTexts &shared)
{
    if (value.is_null())
        return true;
    array elements;
    if (value.get_array().get(elements))
        return false;
    QStringList texts;
    texts.reserve(qsizetype(elements.size()));
    for (element item : elements) {
        std::string_view text;
        if (item.get_string().get(text))
            return false;
        texts.append(shared.get(text));
    }
    field = shared.list(std::move(texts));
    return true;
}

bool readNumber(element value, double &field) { return value.is_number() && !value.get_double().get(field); }

// An axis the screens and the instancer can work with: a tag of four ASCII letters or digits (the
// OpenType form, which also keeps it safe in code, file names and style sheets), a range with its
// default inside, and a positive step, all finite.
bool isUsableAxis(const FontAxis &axis)
{
    const bool plainTag = axis.tag.size() == 4 && std::all_of(axis.tag.begin(), axis.tag.end(), [](QChar c) {
                              return c.unicode() < 0x80 && c.isLetterOrNumber();
                          });
    return plainTag && std::isfinite(axis.min) && std::isfinite(axis.max) && std::isfinite(axis.step)
        && axis.min <= axis.defaultValue && axis.defaultValue <= axis.max && axis.step > 0;
}

// "axes": an array of objects with a text "tag" and the numbers "min", "max", "default" and
// "step" (whole or not; a missing step is 1). A value of the wrong type fails the record as any
// member does; an axis that lacks a value or whose values cannot describe one (a default outside
// its range, say) is left out.
bool readAxes(element value, std::optional<QList<FontAxis>> &field, SharedTexts &shared)
{
    if (value.is_null())
        return true;
    array elements;
    if (value.get_array().get(elements))
        return false;
    QList<FontAxis> axes;
    for (element item : elements) {
        object members;
        if (item.get_object().get(members))
            return false;
        FontAxis axis;
        int valuesRead = 0;
        for (auto [key, member] : members) {
            double *number = key == "min" ? &axis.min
                : key == "max"            ? &axis.max
                : key == "default"        ? &axis.defaultValue
                : key == "step"           ? &axis.step
                                          : nullptr;
            if (number) {
                if (!readNumber(member, *number))
                    return false;
                valuesRead += key == "step" ? 0 : 1;
            } else if (key == "tag" && !readSharedText(member, axis.tag, shared)) {
                return false;
            }
        }
        if (valuesRead == 3 && isUsableAxis(axis))
            axes.append(axis);
    }
    field = std::move(axes);
    return true;
}

bool readMember(std::string_view key, element value, FontInfo &info, SharedTexts &shared)
{
    if (key == "name")
        return readText(value, info.name);
    if (key == "method")
        return readText(value, info.method);
    if (key == "url")
        return readText(value, info.url);
    if (key == "popularity")
        return readInteger(value, info.popularity);
    if (key == "license")
        return readSharedText(value, info.license, shared);
    if (key == "category")
        return readSharedText(value, info.category, shared);
    if (key == "coverage")
        return readTextList(value, info.coverage, shared);
    if (key == "designers")
        return readTextList(value, info.designers, shared);
    if (key == "pairings")
        return readTextList(value, info.pairings, shared);
    if (key == "variants")
        return readTextList(value, info.variants, shared);
    if (key == "subsets")
        return readTextList(value, info.subsets, shared);
    if (key == "lastModified")
        return readDate(value, info.lastModified);
    if (key == "inFlutterPackage")
        return readBoolean(value, info.inFlutterPackage);
    if (key == "axes")
        return readAxes(value, info.axes, shared);
    if (key == "flutterPackageRemovedIn")
        return readSharedText(value, info.flutterPackageRemovedIn, shared);
    return true; // members the catalogue does not name are ignored
}

std::optional<FontInfo> fontInfoFromJson(element value, SharedTexts &shared)
{
    object members;
    if (value.get_object().get(members))
        return std::nullopt;
    FontInfo info;
    for (auto [key, member] : members) {
        if (!readMember(key, member, info, shared))
            return std::nullopt;
    }
    return info;
}

std::optional<FontList> fontListFromJson(element root)
{
    object members;
    if (root.get_object().get(members))
        return std::nullopt;
    FontList list;
    SharedTexts shared;
    for (auto [key, value] : members) {
        if (key != "items")
            continue;
        if (value.is_null()) {
            list.items.reset();
            continue;
        }
        array elements;
        if (value.get_array().get(elements))
            return std::nullopt;
        std::vector<FontInfo> items;
        items.reserve(elements.size());
        for (element item : elements) {
            std::optional<FontInfo> info = fontInfoFromJson(item, shared);
            if (!info)
                return std::nullopt;
            items.push_back(std::move(*info));
        }
        list.items = std::move(items);
    }
    return list;
}

} // namespace

std::optional<FontList> FontList::fromRawJson(QByteArrayView text)
{
    // Editors may save UTF-8 with a byte order mark; it is no part of the JSON text.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (text.isEmpty())
        return std::nullopt;
    simdjson::dom::parser parser;
    element root;
    // The parser reads past the end of its input, so it works on a padded copy.
    if (parser.parse(text.data(), size_t(text.size()), true).get(root))
        return std::nullopt;
    return fontListFromJson(root);
}
