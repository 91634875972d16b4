// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The preferences store: a JSON file of typed entries (texts and booleans) read once into a
// snapshot. Reads answer from the snapshot at once; a write changes the snapshot at once and
// reaches the disk on the next turn of the event loop, replacing the file atomically.
//
// A write that fails (a full disk, a quota, a read-only folder) never replaces the file: every
// write and the final flush are checked before the new file takes the old one's place. The values
// stay in the snapshot, the next change tries again with all of them, and `saveProblem` tells the
// user why, once per spell of failures.
//
// A file that is not a JSON object, or is larger than any preferences file (1 MiB), is moved aside
// (to "<file>.corrupt-<timestamp>") and the store opens empty. A file that exists but cannot be
// read, or is no regular file (a FIFO or a device, or a link to one), opens the store empty and
// read-only for this run, so the unread entries are never overwritten; such a file is never read
// and opening it never blocks. Opening fails only when the folder for the
// file cannot be created.
class PreferencesStore : public QObject {
    Q_OBJECT
    // "Preferences could not be saved: <reason>" while the last write failed; empty otherwise.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)
public:
    explicit PreferencesStore(QString filePath, QObject *parent = nullptr);
    ~PreferencesStore() override;

    // Reads the file and calls done(errorText) on a later turn of the event loop; an empty
    // errorText means the store is open.
    void open(std::function<void(const QString &errorText)> done);
    bool isOpen() const { return m_open; }

    std::optional<QString> text(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    // The entry as the file holds it, whatever its type; undefined when there is none.
    QJsonValue value(const QString &key) const { return m_snapshot.value(key); }
    void setText(const QString &key, const QString &value);
    void setBoolean(const QString &key, bool value);

    // Writes a pending change now (also done when the store is destroyed).
    void flush();

    QString filePath() const { return m_filePath; }
    bool isReadOnly() const { return m_readOnly; }
    QString saveProblem() const { return m_saveProblem; }

signals:
    void saveProblemChanged();

private:
    QString openFile();
    void setValue(const QString &key, const QJsonValue &value);

    QString m_filePath;
    QJsonObject m_snapshot;
    bool m_open = false;
    bool m_readOnly = false;
    bool m_flushScheduled = false;
    bool m_dirty = false;
    QString m_saveProblem;
};
