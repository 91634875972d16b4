// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

#include "build_config.h"
#include "character_maps.h"
#include "downloaded_font_check.h"
#include "features/file_features.h"
#include "font_disk_cache.h"
#include "font_downloader.h"
#include "font_manifest.h"
#include "font_registry.h"
#include "font_run_journal.h"
#include "font_sanitizer.h"
#include "glyph_drawing_check.h"
#include "resolved_font.h"
#include "text_placement.h"

class PathService;

// Where the loader finds fonts besides those shipped with the program.
struct WebFontSources {
    FontManifest manifest;
    QString cacheDirectory;
    QString serverBase;
    // The disk cache is kept within this size, least recently used files first.
    qint64 cacheLimitBytes = defaultCacheLimitBytes;
    // The sanitizer every downloaded file goes through; empty: none (only the basic checks).
    QString sanitizer = FontSanitizer::installedProgram();
    // The helper that draws the large glyphs of a downloaded file; empty: none (such files are
    // refused).
    QString glyphCheck = GlyphDrawingCheck::installedProgram();

    static constexpr qint64 defaultCacheLimitBytes = qint64(LETTERWELL_FONT_CACHE_MIB) * 1024 * 1024;

    // The program's own: the compiled-in manifest, the path service's cache directory, the file
    // server of the build setting or the environment, and the cache size of the build setting or
    // the environment (LETTERWELL_FONT_CACHE_MIB, in MiB).
    static WebFontSources standard(const PathService &paths);
};

// Yields the font to draw a Google Fonts family with, in any of its styles.
//
// Sources, in order: fonts registered in this run, fonts shipped in the resources, the disk cache,
// the file server. Asking never blocks: a style that is not registered yet is answered with the
// fallback family at once, and `styleReady` (or `styleFailed`) tells when the real one can be
// drawn. Disk reads happen on a worker thread, all requests of one turn of the event loop together.
//
// Files that arrive (from disk or network) are registered in batches, and idle files released with
// them: those of one turn of the event loop together where files enter Qt's font list without a
// rebuild of it (application_font_list.h). On a Qt that rebuilds its font list at each change, a
// batch runs when no file has arrived for `batchQuietMs`, and at the latest `batchDelayMs` after
// its first change, so that the costly rebuild happens once per batch rather than once per file. A file whose last user
// let go before its batch (or during its download) is not registered; it stays in the disk cache for a later request.
//
// Every file is checked before it is cached or registered. A reply goes through the checksums, the
// sanitizer and the checks of its glyphs' drawing on a worker thread (downloaded_font_check.h),
// and the cache keeps the sanitised file with a record of it; a reply that fails is refused, and
// its address not fetched again in this run. A cache file is used only when its record holds, its
// glyphs were checked and, with a sanitizer installed, the sanitizer made it; otherwise it is
// fetched once more. A file first drawn shortly before a crash is fetched and checked anew at the
// next start, under whatever address it is cached; one drawn before two crashes is set aside
// (font_run_journal.h) until the user asks for it again (tryAgain()).
//
// A style a family lacks resolves to its nearest offered style (CSS font matching). Registered
// files are held while they have users (see retain/release; the QML element WebFont is one) and
// the idle ones are released least recently used beyond the registry's bound, each after the
// windows dropped their glyph caches of it (setGlyphCacheRelease).
class WebFontLoader : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fallbackFamily READ fallbackFamily CONSTANT)
    // What the files drawn with can draw (see CharacterMaps), and the features they offer (see
    // FileFeatures).
    Q_PROPERTY(CharacterMaps *characterMaps READ characterMapsPointer CONSTANT)
    Q_PROPERTY(FileFeatures *fileFeatures READ fileFeaturesPointer CONSTANT)
    // What the user reads of a file set aside after crashes.
    Q_PROPERTY(QString setAsideReason READ setAsideReason CONSTANT)
    // Counts the changes of the files set aside after crashes: a binding that asks isSetAside()
    // reads it to be evaluated again at each change.
    Q_PROPERTY(int setAsideChanges READ setAsideChanges NOTIFY setAsideChanged)

public:
    explicit WebFontLoader(WebFontSources sources, FontDownloader::Settings downloads = {},
                           FontRegistry::Limits memory = {}, QObject *parent = nullptr);
    ~WebFontLoader() override;

    // Where Qt rebuilds its font list at each change: a fling brings a new card to the screen about
    // every frame, and with it a file from disk or network, while each rebuild of Qt's font list
    // takes tens of milliseconds. 100 ms of quiet
    // gathers the answers of one round of concurrent downloads and the disk reads of a scroll
    // gesture, and a font that appears 100 ms after its file is still seen as loading, not as
    // late. The 400 ms cap keeps a steady stream of arrivals from postponing every file, and
    // limits rebuilds to a few a second while scrolling.
    static constexpr int batchQuietMs = 100;
    static constexpr int batchDelayMs = 400;
    // Downloads come in bursts while the user scrolls; the cache is trimmed once a burst is over.
    static constexpr int trimDelayMs = 2000;
    // Once no file has come in for this long, the memory their buffers left free goes back to the
    // system: within a second of the last page a reader stops at, and seldom while pages follow
    // each other.
    static constexpr int restDelayMs = 500;
    // Unfinished files in the cache folder older than this are left by a run that was killed
    // (every download ends within its deadline of minutes).
    static constexpr qint64 leftoverAgeMs = 24 * 60 * 60 * 1000;

    Q_INVOKABLE bool knows(const QString &family) const;
    QString fallbackFamily() const;

    ResolvedFont request(const QString &family, int weight = 400, bool italic = false);
    // The chosen toolkit's rules the previews draw by: the style drawn for one a family lacks
    // (CSS's until set), and the sizes and line placement of WebFontStyle::placement(). A change
    // tells every element to ask again (rulesChanged).
    const DrawingRules &drawingRules() const { return m_drawingRules; }
    void setDrawingRules(const DrawingRules &rules);
    // Counts a user of a resolved font's file: a held file stays registered, and a file nobody
    // holds any more is not downloaded if its download has not started yet.
    void retain(const ResolvedFont &font);
    void release(const ResolvedFont &font);
    // Notes that an element draws a ready font, for the crash guard (font_run_journal.h).
    void noteDrawn(const ResolvedFont &font);
    // Whether a file of the family was set aside after crashes, and asking for it once more.
    Q_INVOKABLE bool isSetAside(const QString &family) const;
    Q_INVOKABLE void tryAgain(const QString &family);
    int setAsideChanges() const { return m_setAsideChanges; }
    static QString setAsideReason();

    // Whether a file somebody wants is still on its way (read, fetched or waiting for its batch).
    bool isLoading(const QString &address) const { return m_loadingFamilies.contains(address); }
    int loadingCount() const { return int(m_loadingFamilies.size()); }

    // The checked data of one font file, for a caller that keeps the file itself (a family's files
    // for the user): from the disk cache when it holds a copy that passes the check, else from the
    // file server through the download queue of the previews (at its concurrency, in the slots
    // not kept for the screen), checked and cached as every file the loader draws. `done` gets the
    // data, or an empty array and the reason in words; it is called on a later turn of the event
    // loop, and not at all when `context` goes first or withdraws.
    using FileDone = std::function<void(const QByteArray &font, const QString &problem)>;
    void fetchFile(const QString &address, QObject *context, FileDone done);
    // Forgets every fetch of `context`; a file nobody else waits for is not downloaded if its
    // download has not started (one that runs still ends in the disk cache).
    void withdrawFetches(QObject *context);

    // Fonts the program makes from checked files (the static instances of a variable font), added
    // to Qt's font list as the loader's files are, under a key of their own. The caller holds a
    // made font from the moment it is added until it lets go of it, and it leaves Qt's font list
    // then, once the windows dropped their glyph caches of it. Returns nothing when Qt does not
    // take the font.
    std::optional<RegisteredFace> addMadeFont(const QString &key, const PreparedFont &font);
    void releaseMadeFont(const QString &key);
    // Notes, for the crash guard, that a font made from the file at `address` (its checked data) is
    // drawn: should the run crash, that file is the suspect.
    void noteDrawnFrom(const QString &address, const QByteArray &font);
    // The checkers every file goes through, for the fonts made from them.
    const FontSanitizer &sanitizer() const { return m_sanitizer; }
    const GlyphDrawingCheck &drawingCheck() const { return m_drawingCheck; }

    // The character maps and the features of the files this loader registered, each learnt as its
    // file is registered, and of the shipped files drawn with, learnt at the first question about
    // them.
    CharacterMaps &characterMaps() { return m_characterMaps; }
    CharacterMaps *characterMapsPointer() { return &m_characterMaps; }
    FileFeatures &fileFeatures() { return m_fileFeatures; }
    FileFeatures *fileFeaturesPointer() { return &m_fileFeatures; }
    // The key under which characterMaps() and fileFeatures() know the file of a ready font (its
    // address, or the resource of a shipped font); empty for a font that is not ready.
    QString fileKeyOf(const ResolvedFont &font);

    // Windows that keep glyph caches of the fonts they drew (a hardware scene graph's) must drop
    // those of a font before it leaves Qt's font list: a family the loader lets go is handed to
    // `release`, and leaves once glyphCachesReleased() says its caches are gone (see
    // FontRegistry::setReleaser). Without one, released families leave at once.
    // The same holds for the made fonts.
    void setGlyphCacheRelease(const FontRegistry::Releaser &release)
    {
        m_registry.setReleaser(release);
        m_madeFonts.setReleaser(release);
    }
    void glyphCachesReleased(const QStringList &released, const QStringList &stillDrawn)
    {
        m_registry.releaseFinished(released, stillDrawn);
        m_madeFonts.releaseFinished(released, stillDrawn);
    }

    const FontManifest &manifest() const { return m_manifest; }
    FontRegistry &registry() { return m_registry; }
    const FontDownloader &downloader() const { return m_downloader; }

signals:
    void styleReady(const QString &family);
    void styleFailed(const QString &family);
    void rulesChanged();
    // The family's files may be asked for again: what failed may succeed now.
    void familyReset(const QString &family);
    void setAsideChanged();

private:
    // The styles of a family: those of its files in the manifest, or else the shipped ones.
    QList<FontStyle> offeredStyles(const QString &family, const QList<FontManifest::File> &files) const;
    void registerShippedFonts();
    void readWaitingFromDisk();
    // What a worker made of a file for the registry goes with it (nothing when it is damaged): of
    // one read from the cache,
    struct DiskRead {
        std::optional<FontDiskCache::Entry> entry;
        std::optional<PreparedFont> prepared;
    };
    // and of one checked after its download.
    struct CheckedDownload {
        DownloadedFontCheck check;
        std::optional<PreparedFont> prepared;
        bool wanted = false; // when checked: its copy for Qt was made (or tried)
    };
    // Takes the answer of a disk read: the file for the batch, or a download when there is none.
    void takeDiskRead(const QString &address, DiskRead read);
    void accept(const QString &address, const QString &filePath);
    void admit(const QString &address, const CheckedDownload &download);
    // Whether a file read from the cache may be used: its record held, the sanitizer made it
    // (while there is one), its glyphs were checked, and the crash guard does not distrust it.
    bool isUsable(const std::optional<FontDiskCache::Entry> &entry) const;
    void fetchFromCacheOrServer(const QString &address);
    void answerFetches(const QString &address, const QByteArray &font, const QString &problem);
    void reject(const QString &address);
    // Refuses a file that was drawn before two crashes, for the rest of the run or until tryAgain().
    void setAside(const QString &address, const QByteArray &fontHash);
    void scheduleBatch();
    void registerBatch();
    // Trims the disk cache to its size on a worker thread, keeping every file in use.
    void trimCache();
    QSet<QString> addressesInUse() const;

    FontManifest m_manifest;
    FontDiskCache m_cache;
    FontSanitizer m_sanitizer;
    GlyphDrawingCheck m_drawingCheck;
    FontRunJournal m_journal;
    FontDownloader m_downloader;
    FontRegistry m_registry;
    // Made fonts are kept no longer than they are held: a slider makes a new one every frame.
    FontRegistry m_madeFonts{FontRegistry::Limits{0, 0}};
    CharacterMaps m_characterMaps;
    FileFeatures m_fileFeatures;
    QHash<QString, QString> m_shippedFamilies; // family as asked -> Qt family
    struct Arrival {
        QByteArray data;
        QByteArray hash;
        QString source; // "disk" or "network"
        std::optional<PreparedFont> prepared;
    };

    // address -> catalogue family, from the request until ready or failed, while somebody wants it
    QHash<QString, QString> m_loadingFamilies;
    QList<QString> m_waitingForDisk;   // oldest first
    QSet<QString> m_readingFromDisk;   // in the hands of a worker's disk read
    QSet<QString> m_checking;          // downloaded, in the hands of a check
    QHash<QString, Arrival> m_arrived; // address -> file waiting for the batch
    QTimer m_batchTimer;
    qint64 m_cacheLimitBytes;
    QTimer m_trimTimer;
    QTimer m_restTimer;
    QDeadlineTimer m_batchDeadline;
    QHash<QString, QString> m_readySources; // address -> where it came from this run
    // address -> hash of the file registered for it, or of a variable file instances are drawn from
    QHash<QString, QByteArray> m_fileHashes;
    QHash<QString, QByteArray> m_setAside; // address -> hash of its file, set aside after crashes
    int m_setAsideChanges = 0;
    DrawingRules m_drawingRules;
    struct Fetch {
        QPointer<QObject> context;
        FileDone done;
    };
    QHash<QString, QList<Fetch>> m_fetches; // address -> callers of fetchFile waiting for it
    bool m_leftoversRemoved = false;
};
