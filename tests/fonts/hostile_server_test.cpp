// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web-font loader against a font server on 127.0.0.1 that works against it: replies that drip
// a byte at a time, replies far larger than any font, compressed replies.
#include "font_fixtures.h"
#include "fonts/web_font_loader.h"
#include "fonts/web_font_style.h"
#include "loopback_http_server.h"
#include "process_status.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// The starvation test needs enough dripping replies to fill the default settings' six download
// slots, so this count has to follow that default.
constexpr int drippingFamilies = 6;
QString drippingFamily(int i) { return QStringLiteral("Dripping %1").arg(i); }
QString drippingPath(int i) { return QStringLiteral("/s/drip%1/v1/regular.ttf").arg(i); }
const QString abeezeePath = QStringLiteral("/s/abeezee/v1/regular.ttf");
const QString largePath = QStringLiteral("/s/large/v1/regular.ttf");
const QString loopPath = QStringLiteral("/s/loop/v1/regular.ttf");

// One line per family: its name, a tab, then style=path. The paths are spelled out again here, so
// they must stay equal to the constants above, or a test would serve a reply at an address the
// loader does not ask for.
const QByteArray manifestText = [] {
    QByteArray text = "ABeeZee\tregular=/s/abeezee/v1/regular.ttf\n"
                      "Large Sans\tregular=/s/large/v1/regular.ttf\n"
                      "Loop Sans\tregular=/s/loop/v1/regular.ttf\n";
    for (int i = 0; i < drippingFamilies; ++i)
        text += QStringLiteral("%1\tregular=%2\n").arg(drippingFamily(i), drippingPath(i)).toUtf8();
    return text;
}();

// Tests declare this before their loader, so the loader is destroyed first, while its server and
// cache folder still exist.
struct Setup {
    Setup()
    {
        if (!server.listen())
            qFatal("cannot listen on 127.0.0.1");
        server.serve(abeezeePath, LoopbackHttpServer::ok(abeezeeRegular()));
        // At ten bytes a second even 5000 bytes take over eight minutes, so these replies stay
        // unfinished for as long as a test runs.
        for (int i = 0; i < drippingFamilies; ++i)
            server.serve(drippingPath(i), LoopbackHttpServer::dripping(abeezeeRegular(), 100));
    }

    std::unique_ptr<WebFontLoader> loader(FontDownloader::Settings downloads = {})
    {
        // The base URL is read here, after the constructor has made the server listen.
        WebFontSources sources{FontManifest::parse(manifestText), cache.path(), server.baseUrl()};
        return std::make_unique<WebFontLoader>(sources, downloads);
    }

    // Files in the cache folder, finished or not.
    QStringList cacheEntries() const { return QDir(cache.path()).entryList(QDir::Files | QDir::System | QDir::Hidden); }

    LoopbackHttpServer server;
    QTemporaryDir cache;
};

// Resident memory of this process at its peak since the last reset, in MiB.
double peakResidentMiB() { return double(processStatusKiB("VmHWM:")) / 1024; }

// The kernel then takes the present resident size as the new peak. Without this, a higher peak
// left by an earlier test would hide growth in the one being measured.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A gzip stream of `data` (one stored-free deflate member, as servers send them).
QByteArray gzipped(const QByteArray &data)
{
    const QByteArray zlib = qCompress(data, 9).mid(4); // Qt's length prefix, then a zlib stream
    // A zlib stream is a two-byte header, the deflate data and a four-byte checksum. Gzip has a
    // frame of its own, so those six bytes are cut: two in front, four behind.
    const QByteArray deflate = zlib.mid(2, zlib.size() - 6);
    // Gzip's CRC-32, bit by bit: it starts with all bits set and is inverted at the end. The term
    // 0u - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial
    // is mixed in without a branch.
    quint32 crc = 0xffffffff;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    crc = ~crc;
    // The length is given because the header contains zero bytes; read as a C string it would end
    // after three bytes.
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    out += deflate;
    // The trailer is the checksum, then the uncompressed length, both with the lowest byte first:
    // 32 MiB, 0x02000000, is written 00 00 00 02.
    for (const quint32 value : {crc, quint32(data.size())}) {
        for (int shift = 0; shift < 32; shift += 8)
            out.append(char((value >> shift) & 0xff));
    }
    return out;
}

} // namespace

class HostileServerTest : public QObject {
    Q_OBJECT
private slots:
    // The deadline is one second; the bound of three leaves room for a slow machine, yet would
    // catch a download that runs on with its dripping reply.
    void drippingReplyEndsAtTheDeadline()
    {
        // A byte every 100 ms is progress, so the no-progress timeout never fires.
        Setup setup;
        FontDownloader::Settings downloads;
        downloads.deadlineMs = 1000;
        auto loader = setup.loader(downloads);
        QSignalSpy failed(loader.get(), &WebFontLoader::styleFailed);
        QElapsedTimer clock;
        clock.start();
        loader->request(drippingFamily(0));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(loader->downloader().downloadsRunning(), 0);
        // Tried repeatedly, because the file may be removed a little after the failure is
        // announced.
        QTRY_VERIFY(setup.cacheEntries().isEmpty()); // the partial file is gone too
    }

    void drippingRepliesDoNotStarveTheRowsOnScreen_data()
    {
        QTest::addColumn<QString>("askedBy");
        QTest::newRow("rows that scrolled away") << "gone";
        QTest::newRow("nobody on screen") << "nobody";
        QTest::newRow("rows still on screen") << "shown";
    }
    // Six dripping downloads are started, then a row asks for ABeeZee and must get it soon. Where
    // the earlier rows are still on screen the bound is 3000 ms instead of 1500, as screenTurnMs
    // lets their downloads keep their place for a while.
    void drippingRepliesDoNotStarveTheRowsOnScreen()
    {
        QFETCH(QString, askedBy);
        Setup setup;
        FontDownloader::Settings downloads; // six downloads at once, the standard deadline
        downloads.screenTurnMs = 1000;
        auto loader = setup.loader(downloads);
        std::vector<std::unique_ptr<WebFontStyle>> rows;
        for (int i = 0; i < drippingFamilies; ++i) {
            // A plain request has no WebFontStyle behind it, so no row counts as waiting for the
            // file.
            if (askedBy == u"nobody") {
                loader->request(drippingFamily(i));
                continue;
            }
            rows.push_back(std::make_unique<WebFontStyle>(*loader));
            rows.back()->setFamily(drippingFamily(i));
        }
        QTRY_VERIFY(setup.server.totalRequests() >= drippingFamilies - 1);
        QTest::qWait(300);
        if (askedBy == u"gone")
            rows.clear(); // a fling: the dripping rows are gone, a new one is on screen

        QElapsedTimer clock;
        clock.start();
        // Declared after the loader it refers to, so it is destroyed before it.
        WebFontStyle row(*loader);
        row.setFamily(QStringLiteral("ABeeZee"));
        QTRY_VERIFY_WITH_TIMEOUT(row.ready(), 5000);
        QVERIFY(clock.elapsed() < (askedBy == u"shown" ? 3000 : 1500));
        // The slow downloads go on meanwhile.
        QVERIFY(loader->downloader().downloadsRunning() >= drippingFamilies - 1);
        // The waiting file was fetched in one go, not started, dropped and started again.
        QCOMPARE(setup.server.requestCount(abeezeePath), 1);
    }

    void oversizedAndCompressedRepliesAreRefused_data()
    {
        QTest::addColumn<LoopbackHttpServer::Response>("reply");
        QTest::addColumn<qint64>("maximumFileBytes");
        const QByteArray font = abeezeeRegular();
        // One copy of the font fits this bound and four do not, so the first two rows are refused
        // for their size alone.
        const qint64 cap = font.size() * 3;

        LoopbackHttpServer::Response announced = LoopbackHttpServer::ok(font);
        announced.repeat = 4;
        QTest::newRow("announced larger than the bound") << announced << cap;
        LoopbackHttpServer::Response unannounced = announced;
        unannounced.unannounced = true;
        QTest::newRow("sent larger than the bound, unannounced") << unannounced << cap;
        // Compressed, one font stays far below three times its size, so here the encoding is the
        // reason for the refusal and not the length.
        LoopbackHttpServer::Response compressed = LoopbackHttpServer::ok(gzipped(font));
        compressed.headers = "Content-Encoding: gzip\r\n";
        QTest::newRow("gzip, though identity was asked for") << compressed << cap;
        // Zeros deflate about a thousandfold: the 32 MiB travel as some 32 KB, and a bound on the
        // bytes received would not notice them.
        LoopbackHttpServer::Response bomb = LoopbackHttpServer::ok(gzipped(QByteArray(32 * 1024 * 1024, '\0')));
        bomb.headers = "Content-Encoding: gzip\r\n";
        QTest::newRow("gzip bomb") << bomb << FontDiskCache::defaultMaximumFileSize;
    }
    void oversizedAndCompressedRepliesAreRefused()
    {
        QFETCH(LoopbackHttpServer::Response, reply);
        QFETCH(qint64, maximumFileBytes);
        Setup setup;
        setup.server.serve(largePath, reply);
        FontDownloader::Settings downloads;
        downloads.maximumFileBytes = maximumFileBytes;
        auto loader = setup.loader(downloads);
        QSignalSpy failed(loader.get(), &WebFontLoader::styleFailed);
        QElapsedTimer clock;
        clock.start();
        loader->request(QStringLiteral("Large Sans"));
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(setup.server.requestHead(largePath).contains("Accept-Encoding: identity"));
        QTRY_VERIFY(setup.cacheEntries().isEmpty());
        // The reply must be refused early, without waiting for a timeout.
        QVERIFY(clock.elapsed() < 3000);
    }

    void redirectLoopEndsAfterFiveRedirects()
    {
        Setup setup;
        LoopbackHttpServer::Response loop = LoopbackHttpServer::status(302);
        // The address redirects to itself, so each redirect followed shows up as one more request
        // for the same path.
        loop.headers = "Location: " + loopPath.toUtf8() + "\r\n";
        setup.server.serve(loopPath, loop);
        auto loader = setup.loader();
        QSignalSpy failed(loader.get(), &WebFontLoader::styleFailed);
        loader->request(QStringLiteral("Loop Sans"));
        QTRY_COMPARE(failed.size(), 1);
        // Time for a sixth redirect to be followed, which must not happen. The count below is the
        // first request plus five.
        QTest::qWait(200);
        QCOMPARE(setup.server.requestCount(loopPath), 1 + 5);
    }

    void hugeReplyIsNeverHeldInMemory()
    {
        // 200 MB of zeros, announced: refused from its length. The same unannounced: streamed to
        // disk until the bound, then refused. Memory stays flat either way.
        for (const bool announce : {true, false}) {
            Setup setup;
            LoopbackHttpServer::Response huge = LoopbackHttpServer::ok(QByteArray(64 * 1024, '\0'));
            // The body is a 64 KiB block sent 3051 times, 199,950,336 bytes in all. Holding the
            // whole reply in this process would itself raise the memory being measured.
            huge.repeat = 200 * 1000 * 1000 / huge.body.size();
            huge.unannounced = !announce;
            setup.server.serve(largePath, huge);
            auto loader = setup.loader();
            QSignalSpy failed(loader.get(), &WebFontLoader::styleFailed);
            // Reset once the server and loader exist, so that their own memory is part of the
            // starting value.
            resetPeakResident();
            const double before = peakResidentMiB();
            loader->request(QStringLiteral("Large Sans"));
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
            const double growth = peakResidentMiB() - before;
            qInfo("%s: peak resident memory grew by %.1f MiB", announce ? "announced" : "unannounced", growth);
            // The reply is about 191 MiB, so 16 MiB leaves room for buffers but not for a reply
            // collected in memory.
            QVERIFY2(growth < 16, qPrintable(QString::number(growth)));
            QTRY_VERIFY(setup.cacheEntries().isEmpty());
        }
    }
};

// The .moc file is included after the class because moc's code for a Q_OBJECT class defined in a
// .cpp file needs to see that class.
LETTERWELL_TEST_MAIN(HostileServerTest)
#include "hostile_server_test.moc"
