// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "feature_vocabulary.h"
#include "font_features.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// The switchable features of the font files the program drew with, read once per file from the
// file itself (the checked data it registered), on a worker thread, so that what a screen offers
// is what the file the user's code loads can do. Kept for the rest of the run (a few hundred bytes
// a file), also after the file itself was released.
class FileFeatures : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Reads the features of a file of `family`, known by `key` (its address), unless they are
    // known or being read already; `learned` tells when they are known.
    void learn(const QString &key, const QString &family, const QByteArray &font);
    bool knows(const QString &key) const { return m_files.contains(key); }
    bool isLearning(const QString &key) const { return m_learning.contains(key); }

    // The features of the file `key`; nothing while they are not known, or when its data was no
    // font.
    std::optional<QList<FontFeature>> features(const QString &key) const;
    // Whether a file of `family` was read here (as a font).
    bool knowsFamily(const QString &family) const;
    // Whether a file of `family` read here lacks what the filter of that name asks for (see
    // featureFilterChoices).
    bool provesLacking(const QString &family, const QString &filter) const;

signals:
    void learned(const QString &family);

private:
    struct File {
        QString family;
        std::optional<QList<FontFeature>> features;
    };

    QHash<QString, File> m_files;
    QSet<QString> m_learning;
    QHash<QString, QList<QString>> m_keysByFamily;
};
