// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is found in the place of a cache file: the loader never blocks on it, never reads more
// than a font's worth, and never writes through a link to somewhere outside the cache folder.
#include "fifo_releaser.h"
#include "font_fixtures.h"
#include "fonts/web_font_loader.h"
#include "loopback_http_server.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString fontPath = QStringLiteral("/s/abeezee/v1/regular.ttf");
const QByteArray manifestText = "ABeeZee\tregular=/s/abeezee/v1/regular.ttf\n";

} // namespace

class FontCacheFilesTest : public QObject {
    Q_OBJECT
private slots:
    void cacheFilePlaceHoldsSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("link to a large file outside") << "large";
        QTest::newRow("link to a font outside") << "font";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("folder") << "folder";
    }
    void cacheFilePlaceHoldsSomethingElse()
    {
        QFETCH(QString, kind);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.serve(fontPath, LoopbackHttpServer::ok(abeezeeRegular()));
        QTemporaryDir cacheDir;
        QTemporaryDir outside;
        const QString place = FontDiskCache(cacheDir.path()).pathFor(fontPath);
        const QString target = outside.filePath(QStringLiteral("target"));
        const QByteArray placeName = QFile::encodeName(place);
        QByteArray targetBefore;
        std::unique_ptr<FifoReleaser> releaser;
        if (kind == u"fifo") {
            QCOMPARE(::mkfifo(placeName.constData(), 0600), 0);
            releaser = std::make_unique<FifoReleaser>(place);
        } else if (kind == u"zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), place));
        } else if (kind == u"large" || kind == u"font") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"font") {
                file.write(abeezeeItalic());
            } else {
                file.write("precious data the cache must never touch");
                QVERIFY(file.resize(70 * 1024 * 1024)); // sparse: larger than any font
            }
            file.close();
            QFile read(target);
            QVERIFY(read.open(QIODevice::ReadOnly));
            targetBefore = QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256);
            QVERIFY(QFile::link(target, place));
        } else if (kind == u"dangling") {
            QVERIFY(QFile::link(target, place));
        } else {
            QVERIFY(QDir().mkpath(place));
        }

        WebFontLoader loader({FontManifest::parse(manifestText), cacheDir.path(), server.baseUrl()});
        QSignalSpy ready(&loader, &WebFontLoader::styleReady);
        QElapsedTimer clock;
        clock.start();
        loader.request(QStringLiteral("ABeeZee"));
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        const ResolvedFont font = loader.request(QStringLiteral("ABeeZee"));
        QCOMPARE(font.source, QStringLiteral("network"));
        QCOMPARE(server.requestCount(fontPath), 1);

        // Outside the cache folder nothing changed: no target made, none rewritten.
        if (kind == u"dangling")
            QVERIFY(!QFileInfo::exists(target));
        if (!targetBefore.isEmpty()) {
            QFile read(target);
            QVERIFY(read.open(QIODevice::ReadOnly));
            QCOMPARE(QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256), targetBefore);
        }
        // The thing in the file's place was replaced by the downloaded file itself (a folder,
        // which nothing replaces, stays).
        struct stat info {};
        QCOMPARE(::lstat(placeName.constData(), &info), 0);
        if (kind == u"folder") {
            QVERIFY(S_ISDIR(info.st_mode));
            return;
        }
        QVERIFY(S_ISREG(info.st_mode));
        QVERIFY(FontDiskCache(cacheDir.path()).read(fontPath));
    }

    void unfinishedFilesOfAKilledRunAreRemoved()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.serve(fontPath, LoopbackHttpServer::ok(abeezeeRegular()));
        QTemporaryDir cacheDir;
        const QDir cache(cacheDir.path());
        for (const char *name : {"download-old.part", "download-new.part", "kept.font"}) {
            QFile file(cache.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1000, 'x'));
            file.flush();
            if (qstrcmp(name, "download-new.part") != 0)
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        }
        WebFontLoader loader({FontManifest::parse(manifestText), cacheDir.path(), server.baseUrl()});
        QSignalSpy ready(&loader, &WebFontLoader::styleReady);
        loader.request(QStringLiteral("ABeeZee"));
        QTRY_COMPARE(ready.size(), 1);
        QVERIFY(!cache.exists(QStringLiteral("download-old.part")));
        QVERIFY(cache.exists(QStringLiteral("download-new.part"))); // another run may be writing it
        QVERIFY(cache.exists(QStringLiteral("kept.font")));
    }

    void filesWrittenByEarlierVersionsStayReadable()
    {
        // The record as every version so far writes it, built by hand with Qt's own SHA-256.
        const QByteArray font = abeezeeRegular();
        const auto sha256 = [](const QByteArray &data) {
            return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
        };
        QByteArray record("LWF1\x01\0\0\0", 8);
        record += sha256(fontPath.toUtf8()) + sha256(font);
        QTemporaryDir folder;
        const FontDiskCache cache(folder.path());
        QVERIFY(QDir().mkpath(folder.path()));
        QFile file(cache.pathFor(fontPath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(record + font), record.size() + font.size());
        file.close();

        const auto entry = cache.read(fontPath);
        QVERIFY(entry && entry->sanitized);
        QCOMPARE(entry->font, font);
        QCOMPARE(entry->fontHash, sha256(font));
        // Lengths around the digest's 64-byte blocks, and a large file.
        for (const qsizetype size : {0, 1, 55, 56, 63, 64, 65, 1 << 20}) {
            const QByteArray data(size, 'f');
            QCOMPARE(FontDiskCache::hashOf(data), sha256(data));
        }
    }

    void trimKeepsTheRecentlyUsedAndTheFilesInUse()
    {
        QTemporaryDir folder;
        FontDiskCache cache(folder.path());
        const QByteArray kilobyte(1024, 'x');
        // Six files of 10 KiB, written in order; then the oldest is read, which counts as a use.
        QStringList addresses;
        for (int i = 0; i < 6; ++i) {
            addresses.append(QStringLiteral("/s/family%1/v1/regular.ttf").arg(i));
            QVERIFY(cache.write(addresses.last(), {kilobyte.repeated(10), {}, true}));
            QFile file(cache.pathFor(addresses.last()));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(i - 100), QFileDevice::FileModificationTime));
        }
        QVERIFY(cache.read(addresses[0]));

        // Room for three files; the second file is in use.
        const qint64 fileSize = QFileInfo(cache.pathFor(addresses[0])).size();
        const FontDiskCache::TrimResult result = cache.trim(3 * fileSize, {addresses[1]});
        QCOMPARE(result.bytesBefore, 6 * fileSize);
        QCOMPARE(result.bytesAfter, 3 * fileSize);
        QCOMPARE(result.removedFiles, 3);
        const auto cached = [&](int i) { return QFileInfo::exists(cache.pathFor(addresses[i])); };
        QVERIFY(cached(0)); // read last
        QVERIFY(cached(1)); // in use, though old
        QVERIFY(!cached(2) && !cached(3) && !cached(4));
        QVERIFY(cached(5));

        // Files in use stay even when they alone exceed the bound.
        QCOMPARE(cache.trim(0, {addresses[0], addresses[1], addresses[5]}).removedFiles, 0);
        QCOMPARE(cache.trim(0, {}).bytesAfter, 0);
    }
};

LETTERWELL_TEST_MAIN(FontCacheFilesTest)
#include "font_cache_files_test.moc"
