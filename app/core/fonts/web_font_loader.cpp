// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_font_loader.h"

#include "application_font_engines.h"
#include "application_font_list.h"
#include "font_server.h"
#include "platform/freed_memory.h"
#include "platform/platform_services.h"
#include "regular_file.h"
#include "sfnt_integrity.h"
#include "shipped_fonts.h"

#include "util/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

namespace {

const QString fallbackName = QStringLiteral("Roboto");

// The workers that check downloaded files, apart from the global pool (trimming the cache waits
// there): two, so that the sanitizers of a screenful of arrivals run side by side without taking
// every core. It lives as long as the process, so that no loader waits for a check it let go of.
QThreadPool &checkPool()
{
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(2);
        return created;
    }();
    return *pool;
}

FontStyle validStyle(int weight, bool italic)
{
    const int rounded = (std::clamp(weight, 100, 900) + 50) / 100 * 100;
    return {rounded, italic};
}

} // namespace

WebFontSources WebFontSources::standard(const PathService &paths)
{
    WebFontSources sources{FontManifest::shipped(), QDir(paths.cacheDirectory()).filePath(QStringLiteral("fonts")),
                           fontServerBase()};
    bool valid = false;
    const qint64 mebibytes = qEnvironmentVariable("LETTERWELL_FONT_CACHE_MIB").toLongLong(&valid);
    if (valid && mebibytes > 0)
        sources.cacheLimitBytes = mebibytes * 1024 * 1024;
    return sources;
}

WebFontLoader::WebFontLoader(WebFontSources sources, FontDownloader::Settings downloads, FontRegistry::Limits memory,
                             QObject *parent)
    : QObject(parent),
      m_manifest(std::move(sources.manifest)),
      m_cache(std::move(sources.cacheDirectory), downloads.maximumFileBytes, sources.cacheLimitBytes),
      m_sanitizer(std::move(sources.sanitizer)),
      m_drawingCheck(std::move(sources.glyphCheck)),
      m_journal(QDir(m_cache.directory()).filePath(QStringLiteral("checks"))),
      // Replies are spooled in the cache folder, so that a kept one is only renamed. A file
      // somebody holds is one on screen now.
      m_downloader(std::move(sources.serverBase), m_cache.directory(), downloads,
                   [this](const QString &address) { return m_registry.users(address) > 0; }),
      m_registry(memory),
      m_cacheLimitBytes(sources.cacheLimitBytes)
{
    // Previews get their engines without a match over every font the user has installed.
    ApplicationFontEngines::install();
    registerShippedFonts();
    connect(&m_downloader, &FontDownloader::downloaded, this, &WebFontLoader::accept);
    connect(&m_downloader, &FontDownloader::failed, this, &WebFontLoader::reject);
    m_batchTimer.setSingleShot(true);
    connect(&m_batchTimer, &QTimer::timeout, this, &WebFontLoader::registerBatch);
    // Once at start, and then a while after downloads have come in.
    m_trimTimer.setSingleShot(true);
    m_trimTimer.setInterval(trimDelayMs);
    connect(&m_trimTimer, &QTimer::timeout, this, &WebFontLoader::trimCache);
    QTimer::singleShot(0, this, &WebFontLoader::trimCache);
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(restDelayMs);
    connect(&m_restTimer, &QTimer::timeout, this, &handFreedMemoryBack);
}

QSet<QString> WebFontLoader::addressesInUse() const
{
    // Drawn by an element on screen, or on its way. (An idle registered file is drawn from its
    // copy; its place in the disk cache may go.)
    QSet<QString> inUse = m_registry.addressesWithUsers();
    for (auto it = m_loadingFamilies.cbegin(); it != m_loadingFamilies.cend(); ++it)
        inUse.insert(it.key());
    return inUse;
}

void WebFontLoader::trimCache()
{
    // The task holds copies only, so it may outlive the loader.
    QThreadPool::globalInstance()->start(
        [cache = m_cache, limit = m_cacheLimitBytes, inUse = addressesInUse()] { cache.trim(limit, inUse); });
}

WebFontLoader::~WebFontLoader() = default;

bool WebFontLoader::knows(const QString &family) const
{
    return m_manifest.contains(family) || m_shippedFamilies.contains(family);
}

QString WebFontLoader::fallbackFamily() const { return m_shippedFamilies.value(fallbackName, fallbackName); }

QList<FontStyle> WebFontLoader::offeredStyles(const QString &family, const QList<FontManifest::File> &files) const
{
    QList<FontStyle> styles;
    for (const FontManifest::File &file : files)
        styles.append(file.style);
    if (styles.isEmpty()) {
        for (const ShippedFont &shipped : shippedFonts()) {
            if (shipped.family == family && m_shippedFamilies.contains(family))
                styles.append(shipped.style);
        }
    }
    return styles;
}

void WebFontLoader::registerShippedFonts()
{
    // The process's, added once and kept: Qt's own calls rebuild its whole font list, and a
    // rebuild while windows live leaves the fonts of their texts with engine data that Qt Quick's
    // render thread may delete, closing this thread's FreeType faces from there.
    static const QList<int> ids = [] {
        QList<int> added;
        for (const ShippedFont &shipped : shippedFonts())
            added.append(addResourceFont(shipped.resource));
        return added;
    }();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString qtFamily = QFontDatabase::applicationFontFamilies(ids.at(i)).value(0);
        if (!qtFamily.isEmpty())
            m_shippedFamilies.insert(shippedFonts().at(i).family, qtFamily);
    }
}

ResolvedFont WebFontLoader::request(const QString &family, int weight, bool italic)
{
    ResolvedFont font;
    font.family = family;
    font.wanted = validStyle(weight, italic);
    font.style = font.wanted;
    font.qtFamily = fallbackFamily();
    // Read from the manifest's text once for the whole request.
    const QList<FontManifest::File> files = m_manifest.files(family);
    const QList<FontStyle> offered = offeredStyles(family, files);
    if (offered.isEmpty())
        return font;
    font.style = matchStyle(offered, font.wanted, m_drawingRules.styleMatching);
    font.qtWeight = font.style.weight;
    font.qtItalic = font.style.italic;

    const bool shipped = std::any_of(shippedFonts().begin(), shippedFonts().end(),
                                     [&](const ShippedFont &s) { return s.family == family && s.style == font.style; });
    if (shipped && m_shippedFamilies.contains(family)) {
        font.state = ResolvedFont::State::Ready;
        font.source = QStringLiteral("shipped");
        font.qtFamily = m_shippedFamilies.value(family);
        return font;
    }

    font.address = std::find_if(files.begin(), files.end(), [&](const FontManifest::File &f) {
                       return f.style == font.style;
                   })->address;
    if (const auto face = m_registry.find(font.address)) {
        font.state = ResolvedFont::State::Ready;
        font.source = m_readySources.value(font.address);
        font.qtFamily = face->qtFamily;
        font.qtWeight = face->qtWeight;
        font.qtItalic = face->qtItalic;
        return font;
    }
    if (m_downloader.failedRecently(font.address)) {
        font.state = ResolvedFont::State::Failed;
        font.problem = m_downloader.failureReason(font.address);
        font.retryLater = !m_downloader.isRefused(font.address);
        return font;
    }
    font.state = ResolvedFont::State::Loading;
    if (!m_loadingFamilies.contains(font.address)) {
        m_loadingFamilies.insert(font.address, family);
        if (m_waitingForDisk.isEmpty())
            QTimer::singleShot(0, this, &WebFontLoader::readWaitingFromDisk);
        m_waitingForDisk.append(font.address);
    } else if (!m_waitingForDisk.contains(font.address) && !m_readingFromDisk.contains(font.address)
               && !m_checking.contains(font.address) && !m_arrived.contains(font.address)) {
        // Asked again while downloading or waiting to: it is wanted now, so it goes first.
        m_downloader.request(font.address);
    }
    return font;
}

void WebFontLoader::setDrawingRules(const DrawingRules &rules)
{
    if (rules == m_drawingRules)
        return;
    m_drawingRules = rules;
    emit rulesChanged();
}

void WebFontLoader::retain(const ResolvedFont &font)
{
    if (!font.address.isEmpty())
        m_registry.retain(font.address);
}

void WebFontLoader::release(const ResolvedFont &font)
{
    if (font.address.isEmpty())
        return;
    m_registry.release(font.address);
    if (m_registry.users(font.address) > 0)
        return;
    if (m_registry.isRegistered(font.address)) {
        scheduleBatch(); // idle now, which may put it beyond the bound
        return;
    }
    // Nobody waits for this file any more: neither read nor fetch nor register it. A download that
    // already runs still ends in the disk cache.
    if (m_loadingFamilies.remove(font.address)) {
        m_waitingForDisk.removeOne(font.address);
        m_downloader.withdraw(font.address);
        m_arrived.remove(font.address);
    }
}

void WebFontLoader::readWaitingFromDisk()
{
    if (!m_leftoversRemoved) {
        // Once per run, on the first disk read rather than at start-up.
        m_cache.removeLeftovers(leftoverAgeMs);
        m_leftoversRemoved = true;
    }
    // Reading and hashing a screenful of files takes milliseconds: a worker does it, and the
    // answers are handled here, oldest first, so that the newest request ends up first in the
    // download queue. The task holds copies only: it may outlive the loader.
    QList<QString> waiting;
    for (const QString &address : std::exchange(m_waitingForDisk, {})) {
        // Nothing in its place (a file never fetched, or let go of by the cache): the download
        // starts at once.
        if (!QFileInfo::exists(m_cache.pathFor(address))) {
            takeDiskRead(address, {});
            continue;
        }
        waiting.append(address);
        m_readingFromDisk.insert(address);
    }
    if (waiting.isEmpty())
        return;
    auto *watcher = new QFutureWatcher<QList<DiskRead>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, waiting] {
        watcher->deleteLater();
        const QList<DiskRead> reads = watcher->result();
        for (qsizetype i = 0; i < waiting.size(); ++i)
            takeDiskRead(waiting[i], reads.value(i));
    });
    watcher->setFuture(QtConcurrent::run([cache = m_cache, waiting] {
        QList<DiskRead> reads;
        for (const QString &address : waiting) {
            DiskRead read{cache.read(address), {}};
            if (read.entry)
                read.prepared = PreparedFont::prepare(address, read.entry->font);
            reads.append(std::move(read));
        }
        return reads;
    }));
}

void WebFontLoader::takeDiskRead(const QString &address, DiskRead read)
{
    m_readingFromDisk.remove(address);
    if (!m_loadingFamilies.contains(address) || m_waitingForDisk.contains(address))
        return; // let go of meanwhile, or asked again and read once more
    if (read.entry && m_journal.isRefused(read.entry->fontHash)) {
        setAside(address, read.entry->fontHash);
        return;
    }
    // A file that Qt does not take is found out when it is registered (see registerBatch()).
    if (std::optional<FontDiskCache::Entry> &entry = read.entry; isUsable(entry)) {
        m_arrived.insert(
            address,
            {std::move(entry->font), std::move(entry->fontHash), QStringLiteral("disk"), std::move(read.prepared)});
        scheduleBatch();
        return;
    }
    // Nothing usable in the file's place: a link, FIFO or device put there is cleared away, and
    // the file fetched again, once (a reply that fails too is refused).
    m_cache.discard(address);
    if (!m_downloader.request(address))
        emit styleFailed(m_loadingFamilies.take(address));
}

void WebFontLoader::accept(const QString &address, const QString &filePath)
{
    // The downloader removes its file once this returns: the check takes it over under a name of
    // its own (still an unfinished file, "*.part", should the process be killed meanwhile).
    const QString taken = filePath + QStringLiteral(".checking.part");
    if (!QFile::rename(filePath, taken)) {
        m_downloader.refuse(address);
        reject(address);
        return;
    }
    m_checking.insert(address);
    auto *watcher = new QFutureWatcher<CheckedDownload>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, address] {
        watcher->deleteLater();
        m_checking.remove(address);
        admit(address, watcher->result());
    });
    // The rows on screen go first. The task holds copies only: it may outlive the loader.
    const int priority = m_registry.users(address) > 0 ? 1 : 0;
    // A copy for Qt (in the folder of fonts in use) is made only of a file somebody waits for.
    const bool wanted = m_loadingFamilies.contains(address);
    // The disk cache keeps to its size as the file is written, sparing what is in use while it can.
    m_cache.spare(addressesInUse());
    watcher->setFuture(
        QtConcurrent::task([address, taken, wanted, cache = m_cache, sanitizer = m_sanitizer, drawing = m_drawingCheck,
                            maximum = m_downloader.settings().maximumFileBytes] {
            CheckedDownload download{checkDownloadedFont(address, taken, cache, {sanitizer, drawing}, maximum),
                                     {},
                                     wanted};
            if (download.check.accepted && wanted)
                download.prepared = PreparedFont::prepare(address, download.check.entry.font);
            return download;
        })
            .onThreadPool(checkPool())
            .withPriority(priority)
            .spawn());
}

void WebFontLoader::admit(const QString &address, const CheckedDownload &download)
{
    const DownloadedFontCheck &check = download.check;
    // Whoever asked for it: a reply that is not a sound font is never cached, and not fetched
    // again in this run.
    if (!check.accepted) {
        qCInfo(lcFonts).noquote() << address << "refused:" << check.problem;
        m_downloader.refuse(address);
        reject(address);
        return;
    }
    // The same file, set aside after crashes: kept in the cache for the user's "Try again".
    if (m_journal.isRefused(check.entry.fontHash)) {
        setAside(address, check.entry.fontHash);
        return;
    }
    // A suspect of a crash that passed the checks afresh.
    m_journal.cleared(check.entry.fontHash);
    // Cached even when nobody wants it any more, for a later request.
    if (!m_trimTimer.isActive())
        m_trimTimer.start();
    answerFetches(address, check.entry.font, {});
    if (!m_loadingFamilies.contains(address))
        return;
    if (!download.wanted) {
        // Asked for again while it was checked: its copy is made from the cache, as any file's.
        if (m_waitingForDisk.isEmpty())
            QTimer::singleShot(0, this, &WebFontLoader::readWaitingFromDisk);
        m_waitingForDisk.append(address);
        return;
    }
    m_arrived.insert(address, {check.entry.font, check.entry.fontHash, QStringLiteral("network"), download.prepared});
    scheduleBatch();
}

void WebFontLoader::reject(const QString &address)
{
    if (m_fetches.contains(address))
        answerFetches(address, {}, m_downloader.failureReason(address));
    if (m_loadingFamilies.contains(address))
        emit styleFailed(m_loadingFamilies.take(address));
}

void WebFontLoader::scheduleBatch()
{
    // Where a file enters Qt's font list without a rebuild of it, waiting saves nothing: what
    // arrived in one turn of the event loop goes in at the next.
    if (ApplicationFontList::keepsTheRest()) {
        if (!m_batchTimer.isActive())
            m_batchTimer.start(0);
        return;
    }
    if (!m_batchTimer.isActive())
        m_batchDeadline = QDeadlineTimer(batchDelayMs);
    m_batchTimer.start(int(std::min<qint64>(batchQuietMs, m_batchDeadline.remainingTime())));
}

void WebFontLoader::registerBatch()
{
    const QHash<QString, Arrival> arrived = std::exchange(m_arrived, {});
    QHash<QString, PreparedFont> files;
    for (auto it = arrived.cbegin(); it != arrived.cend(); ++it) {
        if (it->prepared)
            files.insert(it.key(), *it->prepared);
    }
    const QHash<QString, RegisteredFace> registered = m_registry.add(files);
    QStringList ready;
    QStringList failed;
    for (auto it = arrived.cbegin(); it != arrived.cend(); ++it) {
        const QString &address = it.key();
        if (registered.contains(address)) {
            m_characterMaps.learn(address, m_loadingFamilies.value(address), it->data);
            m_fileFeatures.learn(address, m_loadingFamilies.value(address), it->data);
            m_fileHashes.insert(address, it->hash);
            m_readySources.insert(address, it->source);
            ready.append(m_loadingFamilies.take(address));
            continue;
        }
        // Damaged, or Qt does not take it for a font. A cache file is fetched again; a reply is
        // refused for the run, so the request below fails.
        m_cache.discard(address);
        if (it->source == u"network")
            m_downloader.refuse(address);
        if (!m_downloader.request(address))
            failed.append(m_loadingFamilies.take(address));
    }
    m_registry.trim();
    m_restTimer.start();
    // Told once the registry is settled, so that the receivers' new requests find their files.
    for (const QString &family : std::as_const(ready))
        emit styleReady(family);
    for (const QString &family : std::as_const(failed))
        emit styleFailed(family);
}

std::optional<RegisteredFace> WebFontLoader::addMadeFont(const QString &key, const PreparedFont &font)
{
    const QHash<QString, RegisteredFace> faces = m_madeFonts.add({{key, font}});
    if (!faces.contains(key))
        return std::nullopt;
    m_madeFonts.retain(key);
    return faces.value(key);
}

void WebFontLoader::releaseMadeFont(const QString &key)
{
    m_madeFonts.release(key);
    m_madeFonts.trim();
}

QString WebFontLoader::fileKeyOf(const ResolvedFont &font)
{
    if (!font.ready())
        return {};
    if (!font.address.isEmpty())
        return font.address;
    const auto &shipped = shippedFonts();
    const auto file = std::find_if(shipped.begin(), shipped.end(), [&](const ShippedFont &s) {
        return s.family == font.family && s.style == font.style;
    });
    if (file == shipped.end())
        return {};
    if (!m_characterMaps.knows(file->resource) && !m_characterMaps.isLearning(file->resource)) {
        QFile resource(file->resource);
        if (resource.open(QIODevice::ReadOnly)) {
            const QByteArray data = resource.readAll();
            m_characterMaps.learn(file->resource, font.family, data);
            m_fileFeatures.learn(file->resource, font.family, data);
        }
    }
    return file->resource;
}

void WebFontLoader::fetchFile(const QString &address, QObject *context, FileDone done)
{
    QList<Fetch> &fetches = m_fetches[address];
    fetches.append({context, std::move(done)});
    if (fetches.size() == 1)
        QTimer::singleShot(0, this, [this, address] { fetchFromCacheOrServer(address); });
}

bool WebFontLoader::isUsable(const std::optional<FontDiskCache::Entry> &entry) const
{
    // One the sanitizer did not make, while there is one, or whose glyphs were not checked as this
    // run draws them (an older version wrote it, or a run without distance fields) is made anew,
    // and so is one drawn just before a crash.
    return entry && (entry->sanitized || !m_sanitizer.isAvailable())
        && (entry->glyphsChecked || !GlyphDrawingCheck::distanceFieldsDrawn()) && !m_journal.isSuspect(entry->fontHash)
        && !m_journal.isRefused(entry->fontHash);
}

void WebFontLoader::fetchFromCacheOrServer(const QString &address)
{
    if (!m_fetches.contains(address))
        return; // withdrawn meanwhile
    if (m_checking.contains(address))
        return; // a download of it is being checked: its verdict answers the fetch
    // The file handed out passes today's checks once more, as every file that is drawn does when
    // it is registered.
    const auto entry = m_cache.read(address);
    if (isUsable(entry) && isIntactSfnt(entry->font)) {
        answerFetches(address, entry->font, {});
        return;
    }
    if (entry && m_journal.isRefused(entry->fontHash)) {
        setAside(address, entry->fontHash);
        return;
    }
    // A damaged copy (or a link, FIFO or device in its place) is cleared away and fetched again,
    // unless the previews have it on its way already.
    if (!m_loadingFamilies.contains(address))
        m_cache.discard(address);
    if (!m_downloader.request(address))
        answerFetches(address, {}, m_downloader.failureReason(address));
}

void WebFontLoader::answerFetches(const QString &address, const QByteArray &font, const QString &problem)
{
    const QList<Fetch> fetches = m_fetches.take(address);
    QString reason;
    if (font.isEmpty())
        reason = problem.isEmpty() ? QStringLiteral("The font could not be downloaded.") : problem;
    for (const Fetch &fetch : fetches) {
        if (fetch.context)
            QTimer::singleShot(0, fetch.context, [done = fetch.done, font, reason] { done(font, reason); });
    }
}

void WebFontLoader::withdrawFetches(QObject *context)
{
    for (auto it = m_fetches.begin(); it != m_fetches.end();) {
        it->removeIf([context](const Fetch &fetch) { return !fetch.context || fetch.context == context; });
        if (!it->isEmpty()) {
            ++it;
            continue;
        }
        if (!m_loadingFamilies.contains(it.key()))
            m_downloader.withdraw(it.key());
        it = m_fetches.erase(it);
    }
}

QString WebFontLoader::setAsideReason()
{
    return QStringLiteral("The font file was set aside after Letterwell crashed twice while drawing it.");
}

void WebFontLoader::setAside(const QString &address, const QByteArray &fontHash)
{
    qCInfo(lcFonts).noquote() << address << "set aside: it was drawn just before two crashes";
    m_downloader.refuse(address, setAsideReason());
    if (!m_setAside.contains(address)) {
        m_setAside.insert(address, fontHash);
        ++m_setAsideChanges;
        emit setAsideChanged();
    }
    reject(address);
}

bool WebFontLoader::isSetAside(const QString &family) const
{
    const QList<FontManifest::File> files = m_manifest.files(family);
    return std::any_of(files.begin(), files.end(),
                       [this](const FontManifest::File &file) { return m_setAside.contains(file.address); });
}

void WebFontLoader::tryAgain(const QString &family)
{
    bool forgiven = false;
    for (const FontManifest::File &file : m_manifest.files(family)) {
        const auto it = m_setAside.constFind(file.address);
        if (it == m_setAside.constEnd())
            continue;
        m_journal.forgive(*it);
        m_downloader.forgive(file.address);
        m_setAside.erase(it);
        forgiven = true;
    }
    if (!forgiven)
        return;
    ++m_setAsideChanges;
    emit setAsideChanged();
    emit familyReset(family);
}

void WebFontLoader::noteDrawnFrom(const QString &address, const QByteArray &font)
{
    auto hash = m_fileHashes.find(address);
    if (hash == m_fileHashes.end())
        hash = m_fileHashes.insert(address, FontDiskCache::hashOf(font));
    m_journal.noteDrawn(address, *hash);
}

void WebFontLoader::noteDrawn(const ResolvedFont &font)
{
    if (font.ready() && !font.address.isEmpty())
        m_journal.noteDrawn(font.address, m_fileHashes.value(font.address));
}
