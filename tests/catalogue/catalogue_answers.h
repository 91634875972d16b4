// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue.h"
#include "catalogue_records.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>
#include <optional>

struct Lookup {
    bool loaded = false;
    const FontInfo *info = nullptr;
};
// What the catalogue's getFontInfoFromMethod handed over, or nothing when it did not answer in time.
std::optional<Lookup> awaitLookup(Catalogue &catalogue, const QString &method);

// Catalogue texts: each use() writes the text to a file of its own and makes a fresh catalogue of
// it, which has read nothing yet.
class CatalogueText {
public:
    Catalogue &use(const QByteArray &text);
    // Rewrites the file last used, leaving its catalogue's state alone.
    void rewrite(const QByteArray &text) const;

private:
    QTemporaryDir m_folder;
    QString m_path;
    std::unique_ptr<Catalogue> m_catalogue;
};
