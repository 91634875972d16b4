// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_maps.h"

#include "character_map.h"
#include "util/drawn_characters.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Texts remembered per file: the example text and the two texts of the pairings, with room to
// spare for a text being edited.
constexpr qsizetype textsPerFile = 8;

} // namespace

// A key is in m_learning from here until the handler runs, and in m_maps from then on, so a second
// call for it returns early and the file joins its family's list once. The worker gets the font's
// bytes and nothing of this object; the maps change only in the handler, which runs in this
// object's thread.
void CharacterMaps::learn(const QString &key, const QString &family, const QByteArray &font)
{
    if (key.isEmpty() || knows(key) || isLearning(key))
        return;
    m_learning.insert(key);
    auto *watcher = new QFutureWatcher<std::optional<CodePointRanges>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key, family] {
        watcher->deleteLater();
        m_learning.remove(key);
        std::optional<CodePointRanges> ranges = watcher->result();
        // The entry is made even when no map could be read: its null ranges make knows() true, so
        // the file is not tried again.
        Map &map = m_maps[key];
        map.family = family;
        if (ranges)
            map.ranges = std::make_shared<const CodePointRanges>(std::move(*ranges));
        m_keysByFamily[family].append(key);
        // Emitted last, so that a slot asking about the family already finds the new file.
        emit learned(family);
    });
    watcher->setFuture(QtConcurrent::run([font] { return characterMap(font); }));
}

std::optional<QList<char32_t>> CharacterMaps::missing(const QString &key, const QString &text)
{
    const auto found = m_maps.find(key);
    if (found == m_maps.end() || !found->ranges)
        return std::nullopt;
    if (const auto cached = found->missingByText.constFind(text); cached != found->missingByText.cend())
        return *cached;
    QList<char32_t> lacking;
    for (char32_t c : drawnCharacters(text)) {
        if (!rangesHold(*found->ranges, c))
            lacking.append(c);
    }
    // The whole cache goes at once: with eight texts held, a ninth empties it and is then stored
    // alone.
    if (found->missingByText.size() >= textsPerFile)
        found->missingByText.clear();
    found->missingByText.insert(text, lacking);
    return lacking;
}

bool CharacterMaps::provesMissing(const QString &family, std::span<const char32_t> characters) const
{
    for (const QString &key : m_keysByFamily.value(family)) {
        // On a const hash, [] returns a copy and inserts nothing; the reference keeps that copy
        // alive for the loop's turn.
        const Map &map = m_maps[key];
        // One file lacking one character is enough. An empty span proves nothing, as all_of holds
        // for it.
        if (map.ranges && !std::all_of(characters.begin(), characters.end(), [&](char32_t c) {
                return rangesHold(*map.ranges, c);
            }))
            return true;
    }
    return false;
}

QList<CharacterMaps::KnownFile> CharacterMaps::knownFiles() const
{
    QList<KnownFile> files;
    for (auto map = m_maps.cbegin(); map != m_maps.cend(); ++map) {
        // The list shares each map by its pointer, so it stays usable whatever happens to m_maps
        // later.
        if (map->ranges)
            files.append({map.key(), map->family, map->ranges});
    }
    return files;
}

QList<CharacterMaps::KnownFile> CharacterMaps::knownFiles(const QString &family) const
{
    QList<KnownFile> files;
    for (const QString &key : m_keysByFamily.value(family)) {
        const Map &map = m_maps[key];
        if (map.ranges)
            files.append({key, family, map.ranges});
    }
    return files;
}
