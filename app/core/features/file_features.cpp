// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_features.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

// Font data is read on a pool thread, and the finished handler files the result in this object's
// own thread, so the hashes are touched by one thread and need no lock. A key moves from
// m_learning to m_files and joins its family's list in the same handler, so the family queries
// find an entry for each key they look up. Data that was no font is filed too, with no value, and
// is not read again.
void FileFeatures::learn(const QString &key, const QString &family, const QByteArray &font)
{
    if (key.isEmpty() || knows(key) || isLearning(key))
        return;
    m_learning.insert(key);
    using Features = std::optional<QList<FontFeature>>;
    auto *watcher = new QFutureWatcher<Features>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key, family] {
        watcher->deleteLater();
        m_learning.remove(key);
        m_files.insert(key, {family, watcher->result()});
        m_keysByFamily[family].append(key);
        emit learned(family);
    });
    // Set after the connection, so that a read that ends at once is still reported.
    watcher->setFuture(QtConcurrent::run([font] { return readFontFeatures(font); }));
}

std::optional<QList<FontFeature>> FileFeatures::features(const QString &key) const
{
    const auto found = m_files.constFind(key);
    return found == m_files.cend() ? std::nullopt : found->features;
}

bool FileFeatures::knowsFamily(const QString &family) const
{
    const QList<QString> keys = m_keysByFamily.value(family);
    return std::any_of(keys.begin(), keys.end(), [&](const QString &key) { return m_files[key].features.has_value(); });
}

bool FileFeatures::provesLacking(const QString &family, const QString &filter) const
{
    for (const QString &key : m_keysByFamily.value(family)) {
        const std::optional<QList<FontFeature>> &features = m_files[key].features;
        // No switchable features at all also proves the lack, as none_of holds for an empty list.
        if (features && std::none_of(features->begin(), features->end(), [&](const FontFeature &feature) {
                return featureFilterMatches(filter, feature.tag);
            }))
            return true;
    }
    return false;
}
