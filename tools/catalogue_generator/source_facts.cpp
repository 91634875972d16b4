// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "source_facts.h"

#include "catalogue/script_ranges.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace {

std::optional<QJsonDocument> readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << path << ": " << file.errorString() << '\n';
        return std::nullopt;
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) {
        QTextStream(stderr) << path << ": " << error.errorString() << '\n';
        return std::nullopt;
    }
    return document;
}

QStringList texts(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

SourceFamily sourceFamily(const QJsonObject &record)
{
    SourceFamily family;
    family.name = record[u"name"].toString();
    family.category = record[u"category"].toString();
    if (record[u"license"].isString())
        family.license = record[u"license"].toString();
    family.subsets = texts(record[u"subsets"]);
    family.variants = texts(record[u"variants"]);
    family.designers = texts(record[u"designers"]);
    if (record[u"popularityRank"].isDouble())
        family.popularityRank = record[u"popularityRank"].toInteger();
    if (record[u"lastModified"].isString())
        family.lastModified = record[u"lastModified"].toString();
    const QJsonObject files = record[u"files"].toObject();
    for (const QString &key : std::as_const(family.variants)) {
        if (files.contains(key))
            family.files.append({key, files[key].toString()});
    }
    return family;
}

// CLDR escapes some characters of its exemplar sets with a backslash ("n\\-", "a\\:").
QString unescaped(const QString &exemplar)
{
    QString plain;
    for (qsizetype i = 0; i < exemplar.size(); ++i) {
        if (exemplar[i] == u'\\' && i + 1 < exemplar.size())
            ++i;
        plain += exemplar[i];
    }
    return plain;
}

// A language of the file; its exemplars, each of which holds no white space, joined with spaces.
Language sourceLanguage(const QJsonObject &record, QStringList &unfit)
{
    Language language;
    language.code = record[u"code"].toString();
    language.autonym = record[u"autonym"].toString();
    language.name = record[u"name"].isString() ? record[u"name"].toString() : language.autonym;
    QStringList exemplars;
    for (const QString &exemplar : texts(record[u"exemplars"])) {
        exemplars.append(unescaped(exemplar));
        if (exemplars.last().isEmpty()
            || std::any_of(exemplars.last().cbegin(), exemplars.last().cend(), [](QChar c) { return c.isSpace(); }))
            unfit.append(exemplar);
    }
    language.exemplars = exemplars.join(u' ');
    language.sample = record[u"sample"].toString();
    language.rightToLeft = record[u"direction"].toString() == u"rtl";
    return language;
}

} // namespace

std::optional<QList<SourceFamily>> readSourceFamilies(const QString &path)
{
    const std::optional<QJsonDocument> document = readJson(path);
    if (!document)
        return std::nullopt;
    const QJsonValue records = document->object()[u"families"];
    if (!records.isArray()) {
        QTextStream(stderr) << path << ": no \"families\" array\n";
        return std::nullopt;
    }
    QList<SourceFamily> families;
    for (const QJsonValue &record : records.toArray())
        families.append(sourceFamily(record.toObject()));
    return families;
}

std::optional<QList<CuratedPair>> readCuratedPairs(const QString &path)
{
    const std::optional<QJsonDocument> document = readJson(path);
    if (!document)
        return std::nullopt;
    if (!document->isArray()) {
        QTextStream(stderr) << path << ": not an array of pairs\n";
        return std::nullopt;
    }
    QList<CuratedPair> pairs;
    for (const QJsonValue &pair : document->array())
        pairs.append({pair[u"heading"].toString(), pair[u"body"].toString()});
    return pairs;
}

namespace {

// What every family served with a subset that the service cuts into numbered slices holds: the
// Unicode blocks of the subset's own letters, and the characters of the languages it is made for.
// The facts give such a subset the slices of one family alone (their "composed" member names it),
// and a small display family's slices lack what the subset's text faces have: Aoboshi One's lack
// 281 of the jōyō kanji, so no family could set Japanese. The ideographs that the Chinese, Japanese
// and Korean subsets share are not taken whole, or every such family would pass for every one of
// those languages; the character maps of a family's files give the exact answer.
struct SlicedSubsetWriting {
    QString blocks;
    QStringList languages; // codes in the languages' facts
};
const QHash<QString, SlicedSubsetWriting> writingOfSlicedSubsets = {
    // CJK symbols and punctuation, Hiragana, Katakana, Katakana phonetic extensions.
    {QStringLiteral("japanese"), {QStringLiteral("U+3000-30FF,U+31F0-31FF"), {QStringLiteral("ja")}}},
    // Hangul Jamo, CJK symbols and punctuation, Hangul compatibility Jamo, Hangul syllables.
    {QStringLiteral("korean"), {QStringLiteral("U+1100-11FF,U+3000-303F,U+3130-318F,U+AC00-D7AF"), {}}},
    // CJK symbols and punctuation, Bopomofo.
    {QStringLiteral("chinese-simplified"), {QStringLiteral("U+3000-303F,U+3105-312F"), {QStringLiteral("zh")}}},
    {QStringLiteral("chinese-hongkong"),
     {QStringLiteral("U+3000-303F,U+3105-312F"), {QStringLiteral("zh-Hant"), QStringLiteral("yue")}}},
};

QString codePointText(char32_t codePoint)
{
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QChar(u'0')).toUpper();
}

// A subset's ranges ("U+0000-00FF,U+0131") joined with its writing's, in ascending order with
// overlaps joined; nothing, after saying why, when they cannot be read or a language is unknown.
std::optional<QString> withWriting(const QString &subset, const QString &ranges, const SlicedSubsetWriting &writing,
                                   const std::vector<Language> &languages)
{
    QStringList items{ranges, writing.blocks};
    for (const QString &code : writing.languages) {
        const auto language = std::find_if(languages.cbegin(), languages.cend(),
                                           [&](const Language &candidate) { return candidate.code == code; });
        if (language == languages.cend()) {
            QTextStream(stderr) << "no language " << code << " for the script subset " << subset << '\n';
            return std::nullopt;
        }
        for (const char32_t codePoint : language->exemplars.toUcs4()) {
            if (codePoint != U' ')
                items.append(codePointText(codePoint));
        }
    }
    const auto read = ScriptRanges::fromText((subset + u'\t' + items.join(u',')).toUtf8());
    if (!read) {
        QTextStream(stderr) << "unreadable Unicode ranges for the script subset " << subset << '\n';
        return std::nullopt;
    }
    QStringList joined;
    for (const auto &[first, last] : read->ranges(subset))
        joined.append(first == last ? codePointText(first) : codePointText(first) + u'-' + codePointText(last).mid(2));
    return joined.join(u',');
}

} // namespace

std::optional<SubsetRanges> readSubsetRanges(const QString &path, const std::vector<Language> &languages)
{
    const std::optional<QJsonDocument> document = readJson(path);
    if (!document)
        return std::nullopt;
    const QJsonValue table = document->object()[u"ranges"];
    if (!table.isObject()) {
        QTextStream(stderr) << path << ": no \"ranges\" object\n";
        return std::nullopt;
    }
    SubsetRanges ranges;
    const QJsonObject entries = table.toObject();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        ranges.insert(entry.key(), entry.value().toString());
    const QJsonObject composed = document->object()[u"composed"].toObject();
    for (auto entry = composed.begin(); entry != composed.end(); ++entry) {
        const auto writing = writingOfSlicedSubsets.constFind(entry.key());
        if (writing == writingOfSlicedSubsets.cend() || !ranges.contains(entry.key()))
            continue;
        const std::optional<QString> joined = withWriting(entry.key(), ranges.value(entry.key()), *writing, languages);
        if (!joined)
            return std::nullopt;
        ranges.insert(entry.key(), *joined);
    }
    return ranges;
}

QString sentenceCase(const QString &name)
{
    QStringList words = name.split(u' ');
    for (qsizetype i = 1; i < words.size(); ++i) {
        QString &word = words[i];
        if (!word.isEmpty() && word != word.toUpper())
            word[0] = word[0].toLower();
    }
    return words.join(u' ');
}

namespace {

// The order screens list the registered axes in, before a family's own (by tag).
const QStringList leadingAxes = {QStringLiteral("wght"), QStringLiteral("wdth"), QStringLiteral("opsz"),
                                 QStringLiteral("slnt")};

// google-font-metadata 6.0.8 gives the CRSV axis the name of one of its values; the registry's
// own file for the axis names it "Cursive".
const QHash<QString, QString> registryNameCorrections = {{QStringLiteral("CRSV"), QStringLiteral("Cursive")}};

QList<FontAxis> familyAxes(const QJsonObject &axes)
{
    QList<FontAxis> listed;
    for (auto it = axes.begin(); it != axes.end(); ++it) {
        if (it.key() == u"ital")
            continue;
        const QJsonObject values = it.value().toObject();
        listed.append({it.key(), values[u"min"].toDouble(), values[u"max"].toDouble(), values[u"default"].toDouble(),
                       values[u"step"].toDouble(1)});
    }
    std::stable_sort(listed.begin(), listed.end(), [](const FontAxis &a, const FontAxis &b) {
        const auto rank = [](const QString &tag) {
            const qsizetype at = leadingAxes.indexOf(tag);
            return at < 0 ? leadingAxes.size() : at;
        };
        return rank(a.tag) < rank(b.tag);
    });
    return listed;
}

} // namespace

std::optional<VariableFacts> readVariableFacts(const QString &path)
{
    const std::optional<QJsonDocument> document = readJson(path);
    if (!document)
        return std::nullopt;
    const QJsonValue families = document->object()[u"families"];
    const QJsonValue registry = document->object()[u"axisRegistry"];
    if (!families.isArray() || !registry.isArray()) {
        QTextStream(stderr) << path << ": no \"families\" or \"axisRegistry\" array\n";
        return std::nullopt;
    }
    VariableFacts facts;
    for (const QJsonValue &record : families.toArray()) {
        VariableFamily family;
        family.axes = familyAxes(record[u"axes"].toObject());
        const QJsonObject styles = record[u"files"].toObject();
        for (const char *style : {"normal", "italic"}) {
            const QJsonObject subsets = styles[QLatin1String(style)].toObject();
            for (auto it = subsets.begin(); it != subsets.end(); ++it)
                family.files.append({qstrcmp(style, "italic") == 0, it.key(), it.value().toString()});
        }
        facts.families.insert(record[u"name"].toString(), family);
    }
    for (const QJsonValue &axis : registry.toArray()) {
        const QString tag = axis[u"tag"].toString();
        const QString name = registryNameCorrections.value(tag, axis[u"name"].toString());
        facts.registry.append({tag, sentenceCase(name), axis[u"description"].toString().trimmed()});
    }
    std::sort(facts.registry.begin(), facts.registry.end(),
              [](const RegisteredAxis &a, const RegisteredAxis &b) { return a.tag < b.tag; });
    return facts;
}

std::optional<std::vector<Language>> readLanguages(const QString &path)
{
    const std::optional<QJsonDocument> document = readJson(path);
    if (!document)
        return std::nullopt;
    const QJsonValue records = document->object()[u"languages"];
    if (!records.isArray()) {
        QTextStream(stderr) << path << ": no \"languages\" array\n";
        return std::nullopt;
    }
    std::vector<Language> languages;
    QStringList unnamed;
    for (const QJsonValue &record : records.toArray()) {
        QStringList unfit;
        Language language = sourceLanguage(record.toObject(), unfit);
        if (!unfit.isEmpty()) {
            QTextStream(stderr) << "the language " << language.code << " has exemplars the table cannot hold: \""
                                << unfit.join(u"\", \"") << "\"\n";
            return std::nullopt;
        }
        if (language.name.isEmpty())
            unnamed.append(language.code);
        else
            languages.push_back(std::move(language));
    }
    if (!unnamed.isEmpty())
        QTextStream(stdout) << "languages without a name, left out: " << unnamed.join(u", ") << '\n';
    return languages;
}
