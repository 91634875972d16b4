// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <optional>

// What getFontList handed over (nullptr: the load failed), or nothing when it did not answer
// within a few seconds.
std::optional<const std::vector<FontInfo> *> awaitFontList();

struct Lookup {
    bool loaded = false;
    const FontInfo *info = nullptr;
};
// What getFontInfoFromMethod handed over, or nothing when it did not answer in time.
std::optional<Lookup> awaitLookup(const QString &method);

// Catalogue texts for the loader: each use() writes the text to a file of its own and points the
// loader at it, with nothing held from before. The shipped catalogue is back on destruction.
class CatalogueText {
public:
    ~CatalogueText();
    QString use(const QByteArray &text);
    // Rewrites the file last used, leaving the loader's state alone.
    void rewrite(const QByteArray &text) const;

private:
    QTemporaryDir m_folder;
    QString m_path;
};
