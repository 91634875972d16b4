// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/code_point_ranges.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <span>

// The characters of the font files the program drew with, learnt once per file from the file
// itself (the checked data it registered), on a worker thread: which characters of a text a
// family's own font can draw, never decided from the fallback font that stands in for missing
// ones. Kept for the rest of the run (a few hundred bytes a file), also after the file itself was
// released, so that what one file proved stays proven.
class CharacterMaps : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Reads the character map of a file of `family`, known by `key` (its address), unless it is
    // known or being read already; `learned` tells when it is known.
    void learn(const QString &key, const QString &family, const QByteArray &font);
    bool knows(const QString &key) const { return m_maps.contains(key); }
    bool isLearning(const QString &key) const { return m_learning.contains(key); }

    // The characters of `text` (see drawn_characters.h) that the file `key` has no glyph for, in
    // the text's order; nothing while its map is not known, or when the file has none to read.
    // Answers from a cache per file and text.
    std::optional<QList<char32_t>> missing(const QString &key, const QString &text);
    // Whether a file of `family` known here lacks one of `characters`.
    bool provesMissing(const QString &family, std::span<const char32_t> characters) const;

    // A file whose map is known, with its family. The map is never changed, so that other
    // threads can read it.
    struct KnownFile {
        QString key;
        QString family;
        std::shared_ptr<const CodePointRanges> ranges;
    };
    // Every file whose map is known, or those of one family; files without a map to read are left
    // out.
    QList<KnownFile> knownFiles() const;
    QList<KnownFile> knownFiles(const QString &family) const;

signals:
    void learned(const QString &family);

private:
    struct Map {
        QString family;
        std::shared_ptr<const CodePointRanges> ranges; // null: the file has no map to read
        QHash<QString, QList<char32_t>> missingByText; // a few texts at a time
    };

    QHash<QString, Map> m_maps;
    QSet<QString> m_learning;
    QHash<QString, QList<QString>> m_keysByFamily;
};
