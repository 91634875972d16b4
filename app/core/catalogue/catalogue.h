// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The catalogue of a run: the records of one catalogue file, read at the first call that needs
// them and then kept for the rest of the run (a read that fails is tried again at the next call).
// Records that lack a member the screens rely on (a non-empty name and method, url, category,
// coverage, variants, and at least one designer) are left out. The composition root owns the one
// catalogue that the screens share.
//
// Call it from the UI thread. Both functions answer on a later turn of the event loop, in
// `context`'s thread, and not at all when `context` or the catalogue is destroyed first.
class Catalogue : public QObject {
    Q_OBJECT

public:
    // The catalogue shipped in the program's resources.
    static QString shippedFile();

    // `file` is a file or a resource path.
    explicit Catalogue(QString file = shippedFile(), QObject *parent = nullptr);

    // Hands over the records in file order, or nullptr when the catalogue could not be read. Once
    // read, always the same list.
    void getFontList(QObject *context, std::function<void(const std::vector<FontInfo> *items)> done);

    // Looks up the record whose method equals `method` exactly. `loaded` is false when the
    // catalogue could not be read; otherwise `info` is the record, or nullptr when no record has
    // that method. When two records share a method, the later one in the file is found.
    void getFontInfoFromMethod(const QString &method, QObject *context,
                               std::function<void(bool loaded, const FontInfo *info)> done);

private:
    // The kept records, reading the file first when nothing is kept; nullptr when that fails.
    const std::vector<FontInfo> *records();
    const QHash<QString, const FontInfo *> &methodIndex(const std::vector<FontInfo> &items);

    QString m_file;
    std::optional<std::vector<FontInfo>> m_records;
    // Method name -> record; built at the first look-up and kept with the records.
    std::optional<QHash<QString, const FontInfo *>> m_byMethod;
};
