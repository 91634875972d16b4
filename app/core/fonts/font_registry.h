// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A face registered with Qt: the family to draw it with and the weight and slant Qt sees in it.
struct RegisteredFace {
    QString qtFamily;
    int qtWeight = 400;
    bool qtItalic = false;
};

// A font file made ready to be registered, on any thread: checked (see sfnt_integrity.h), renamed
// to the family of its address and written where Qt will read it from. The written file is removed
// once the last copy of this lets go of it (the registry keeps one while the file is registered).
class PreparedFont {
public:
    // Nothing when the file is damaged or cannot be renamed.
    static std::optional<PreparedFont> prepare(const QString &address, const QByteArray &data);

    const QString &qtFamily() const { return m_qtFamily; }
    qint64 bytes() const { return m_bytes; }
    // Empty when the file could not be written; the data is then kept for Qt to read from memory.
    QString file() const { return m_file ? *m_file : QString(); }
    const QByteArray &data() const { return m_data; }

private:
    QString m_qtFamily;
    qint64 m_bytes = 0;
    std::shared_ptr<const QString> m_file;
    QByteArray m_data;
};

// The downloaded font files this process registered with Qt, by file address, with the number of
// users of each.
//
// Each file is registered under a family of its own, named after a hash of its address, so that
// drawing with that family always selects exactly that file. A file with users stays registered;
// files without users are kept for quick reuse up to a bound and beyond it released by trim(), least
// recently used first. The bound counts both files and bytes, since one CJK file weighs as much as a
// hundred Latin ones.
//
// Files enter and leave Qt's font list one by one, without Qt reading its whole list again
// (application_font_list.h); on a Qt where that is not possible, each change makes Qt rebuild its
// list at the next lookup, parsing every registered file again. So nothing here releases files on
// its own; the owner calls trim() once after a batch of changes.
//
// Adding or removing one of these files changes no other text: nothing names a file's family but
// the users it was handed to. So the registry keeps Qt from announcing its changes
// (QGuiApplication::fontDatabaseChanged), on which Qt Quick lays out every text of every window
// anew, font by font, each time.
//
// Windows may keep glyph caches of a font that must go before the font leaves Qt's list (see
// SceneGlyphCaches). With a releaser set, trim() hands the families it lets go to the releaser and
// only marks their files; releaseFinished() removes them once the releaser says their caches are
// gone. A marked file that is asked for again in between stays.
class FontRegistry {
public:
    // Idle files kept registered, for quick reuse: 8 files (most of the screen just scrolled past)
    // and 12 MiB of file data, whichever is reached first. Qt keeps engines of each registered file
    // it drew with, and on a Qt that rebuilds its font list at each change it parses every one of
    // them again each time, so the bound is small. Files with users are never released.
    struct Limits {
        int idleFonts = 8;
        qint64 idleBytes = 12 * 1024 * 1024;
    };

    FontRegistry() = default;
    explicit FontRegistry(Limits limits) : m_limits(limits) {}
    ~FontRegistry();
    FontRegistry(const FontRegistry &) = delete;
    FontRegistry &operator=(const FontRegistry &) = delete;

    // The face of a registered file; marks it as recently used.
    std::optional<RegisteredFace> find(const QString &address);
    // Registers a file's data. Returns nothing, and registers nothing, when the file is damaged
    // (see sfnt_integrity.h) or Qt does not load it as a font.
    std::optional<RegisteredFace> add(const QString &address, const QByteArray &data);
    // Registers several prepared files (address -> file) at once; returns the faces of those
    // registered. The files go in first and the questions follow, so that on a Qt that reads its
    // whole font list again at the first question after each added file, a batch costs one reading.
    QHash<QString, RegisteredFace> add(const QHash<QString, PreparedFont> &files);

    // Users are counted per address whether or not the file is registered yet. A file whose last
    // user leaves stays registered until the next trim().
    void retain(const QString &address);
    void release(const QString &address);
    int users(const QString &address) const;

    // Releases idle files beyond the bound, least recently used first.
    void trim();

    // Starts releasing the given Qt families; returns false when they may go at once.
    using Releaser = std::function<bool(const QStringList &qtFamilies)>;
    void setReleaser(Releaser releaser) { m_releaser = std::move(releaser); }
    // The releaser's answer: the files of `released` that are still idle leave Qt's font list; those
    // of `kept` stay registered, idle, for a later trim().
    void releaseFinished(const QStringList &released, const QStringList &kept = {});
    // Takes effect at once (trims).
    void setLimits(Limits limits);
    bool isRegistered(const QString &address) const { return m_registered.contains(address); }
    // The bytes of a registered file's copy (0 when it is not registered).
    qint64 bytesOf(const QString &address) const
    {
        const auto it = m_registered.constFind(address);
        return it == m_registered.constEnd() ? 0 : it->font.bytes();
    }
    // Every address that has users.
    QSet<QString> addressesWithUsers() const;
    int registeredCount() const { return int(m_registered.size()); }

    // Removes the copies this process wrote for Qt, at the very end of the run: they would
    // otherwise stay in the runtime folder, in memory on most systems, until the next start.
    static void removeFilesOfThisRun();

private:
    struct Entry {
        int fontId = -1;
        RegisteredFace face;
        quint64 lastUse = 0;
        bool leaving = false; // handed to the releaser, not yet removed
        // Holds the file's face open on this thread while the releaser works (see trim()).
        QRawFont openFace;
        PreparedFont font; // what Qt reads the font from
    };

    void use(Entry &entry);
    static void removeFromQt(const Entry &entry);

    Limits m_limits;
    Releaser m_releaser;
    QHash<QString, Entry> m_registered;
    QHash<QString, int> m_users;
    quint64 m_clock = 0;
};
