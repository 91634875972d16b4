// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "fonts/font_manifest.h"

class LoopbackHttpServer;

// A mirror of the file server built from a pool of font files: every catalogue family's regular
// file is served under its manifest address, with the family's own file when the pool has it and
// otherwise with the pool's files in turn.
class FontMirror {
public:
    // Reads every .ttf and .otf file of the folders (not recursively).
    explicit FontMirror(const QStringList &poolFolders);

    qsizetype poolSize() const { return m_pool.size(); }
    qint64 poolBytes() const;
    // Serves the regular file of every family of the manifest; returns the families served.
    QStringList serveRegularStyles(const FontManifest &manifest, LoopbackHttpServer &server) const;

private:
    struct PoolFont {
        QString key; // the file name without extension and punctuation, lower case
        QByteArray data;
    };
    QList<PoolFont> m_pool;
};
