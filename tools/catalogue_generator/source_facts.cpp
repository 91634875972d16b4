// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "source_facts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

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

std::optional<SubsetRanges> readSubsetRanges(const QString &path)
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
    return ranges;
}
