// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of the catalogue (once per run) and look-up of a family by its method name.

#include "catalogue/font_info.h"

#include "catalogue/font_info_testing.h"

#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QObject>

namespace {

const QString shippedCatalogue = QStringLiteral(":/assets/fontlist.json");

QString catalogueResource = shippedCatalogue;

// The catalogue once read successfully; absent until then, and kept for the whole run.
std::optional<FontList> cachedFontList;

// Method name -> record of cachedFontList; built at the first look-up and kept for the whole run.
std::optional<QHash<QString, const FontInfo *>> fontInfoByMethod;

bool hasScreenMembers(const FontInfo &info)
{
    return !info.name.isEmpty() && !info.method.isEmpty() && !info.url.isNull() && !info.category.isNull()
        && info.coverage && info.variants && info.designers && !info.designers->isEmpty();
}

std::optional<FontList> readCatalogue()
{
    QFile file(catalogueResource);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<FontList> list = FontList::fromRawJson(file.readAll());
    if (!list || !list->items)
        return std::nullopt;
    std::erase_if(*list->items, [](const FontInfo &info) { return !hasScreenMembers(info); });
    return list;
}

// The kept records, reading the catalogue first when nothing is kept; nullptr when it fails.
const std::vector<FontInfo> *loadedFontList()
{
    if (!cachedFontList)
        cachedFontList = readCatalogue();
    return cachedFontList ? &*cachedFontList->items : nullptr;
}

const QHash<QString, const FontInfo *> &methodIndex(const std::vector<FontInfo> &items)
{
    if (!fontInfoByMethod) {
        QHash<QString, const FontInfo *> index;
        index.reserve(qsizetype(items.size()));
        // In file order, so that of two records with one method the later one stays.
        for (const FontInfo &info : items)
            index.insert(info.method, &info);
        fontInfoByMethod = std::move(index);
    }
    return *fontInfoByMethod;
}

} // namespace

void getFontList(QObject *context, std::function<void(const std::vector<FontInfo> *items)> done)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done(loadedFontList()); }, Qt::QueuedConnection);
}

void getFontInfoFromMethod(const QString &method, QObject *context,
                           std::function<void(bool loaded, const FontInfo *info)> done)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [method, done = std::move(done)] {
            const std::vector<FontInfo> *items = loadedFontList();
            if (!items) {
                done(false, nullptr);
                return;
            }
            done(true, methodIndex(*items).value(method, nullptr));
        },
        Qt::QueuedConnection);
}

void setCatalogueResourceForTesting(const QString &path)
{
    catalogueResource = path;
    fontInfoByMethod.reset();
    cachedFontList.reset();
}

void resetCatalogueForTesting() { setCatalogueResourceForTesting(shippedCatalogue); }
