// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// Which pairing rows of the detail screens the user swapped, for the rest of the run: a row made
// again for the same two families (scrolled back in, or on a later visit to the same screen)
// starts as it was left. Rows are keyed by the screen's family and the pairing family, so the same
// pairing family on another family's screen has a row of its own. Nothing here is saved.
class SwapTable : public QObject {
    Q_OBJECT

public:
    explicit SwapTable(QObject *parent = nullptr) : QObject(parent) {}

    // The key of the row pairing `pairingFamily` on the detail screen of `screenFamily`:
    // "Lato-Merriweather".
    static QString key(const QString &screenFamily, const QString &pairingFamily);

    // The swap state stored under `key`, or nothing when that row was never swapped or unswapped.
    std::optional<bool> find(const QString &key) const;
    void store(const QString &key, bool swapped);

private:
    QHash<QString, bool> m_swapped;
};
