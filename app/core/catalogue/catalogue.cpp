// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>

namespace {

bool hasScreenMembers(const FontInfo &info)
{
    return !info.name.isEmpty() && !info.method.isEmpty() && !info.url.isNull() && !info.category.isNull()
        && info.coverage && info.variants && info.designers && !info.designers->isEmpty();
}

std::optional<std::vector<FontInfo>> readRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<FontList> list = FontList::fromRawJson(file.readAll());
    if (!list || !list->items)
        return std::nullopt;
    std::erase_if(*list->items, [](const FontInfo &info) { return !hasScreenMembers(info); });
    return std::move(list->items);
}

} // namespace

QString Catalogue::shippedFile() { return QStringLiteral(":/assets/fontlist.json"); }

Catalogue::Catalogue(QString file, QObject *parent) : QObject(parent), m_file(std::move(file)) {}

const std::vector<FontInfo> *Catalogue::records()
{
    if (!m_records)
        m_records = readRecords(m_file);
    return m_records ? &*m_records : nullptr;
}

const QHash<QString, const FontInfo *> &Catalogue::methodIndex(const std::vector<FontInfo> &items)
{
    if (!m_byMethod) {
        QHash<QString, const FontInfo *> index;
        index.reserve(qsizetype(items.size()));
        // In file order, so that of two records with one method the later one stays.
        for (const FontInfo &info : items)
            index.insert(info.method, &info);
        m_byMethod = std::move(index);
    }
    return *m_byMethod;
}

void Catalogue::getFontList(QObject *context, std::function<void(const std::vector<FontInfo> *items)> done)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [catalogue = QPointer(this), done = std::move(done)] {
            if (catalogue)
                done(catalogue->records());
        },
        Qt::QueuedConnection);
}

void Catalogue::getFontInfoFromMethod(const QString &method, QObject *context,
                                      std::function<void(bool loaded, const FontInfo *info)> done)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [catalogue = QPointer(this), method, done = std::move(done)] {
            if (!catalogue)
                return;
            const std::vector<FontInfo> *items = catalogue->records();
            if (!items) {
                done(false, nullptr);
                return;
            }
            done(true, catalogue->methodIndex(*items).value(method, nullptr));
        },
        Qt::QueuedConnection);
}
