// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web-font loader against a real HTTP server on 127.0.0.1.
#include "font_fixtures.h"
#include "font_loading.h"
#include "fonts/shipped_fonts.h"
#include "fonts/web_font_loader.h"
#include "fonts/web_font_style.h"
#include "loopback_http_server.h"
#include "process_status.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// How many pages of [data, data + size) this process holds in memory (the kernel's page map:
// the top bit of each page's entry says whether it is present).
int residentPages(const uchar *data, qint64 size)
{
    // The page map has one 64-bit entry for each virtual page, in the order of the page numbers,
    // so an address divided by the page size gives the index of its entry.
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly))
        return -1;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    int resident = 0;
    // The last page is that of the last byte, hence the - 1. With pages of 4096 bytes, 200 bytes
    // from address 4000 end at 4199 and touch pages 0 and 1; a range that ends exactly on a
    // boundary does not count the page after it.
    for (quintptr at = quintptr(data) / page; at <= (quintptr(data) + quintptr(size) - 1) / page; ++at) {
        quint64 entry = 0;
        if (!map.seek(qint64(at * sizeof entry))
            || map.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry)
            return -1;
        // Shifting by 63 leaves the top bit alone, so each page adds 1 when present and 0 when
        // not.
        resident += int(entry >> 63);
    }
    return resident;
}

const QString regularPath = QStringLiteral("/s/abeezee/v1/regular.ttf");
const QString italicPath = QStringLiteral("/s/abeezee/v1/italic.ttf");
const QString brokenPath = QStringLiteral("/s/broken/v1/regular.ttf");

// More than the six downloads the other tests allow at once, and enough that files arriving one
// after another make a long stream.
constexpr int streamFamilies = 10;

QString streamFamily(int i) { return QStringLiteral("Stream %1").arg(i); }
QString streamPath(int i) { return QStringLiteral("/s/stream%1/v1/regular.ttf").arg(i); }

// Each line is a family and its styles, parted by tabs. The addresses must equal the constants and
// streamPath() above, since the server answers by path. Roboto offers a weight of 900 that the
// program does not ship, which makes it a family with both shipped and fetched styles.
const QByteArray manifestText = [] {
    QByteArray text = "ABeeZee\tregular=/s/abeezee/v1/regular.ttf\titalic=/s/abeezee/v1/italic.ttf\n"
                      "Broken Sans\tregular=/s/broken/v1/regular.ttf\n"
                      "Roboto\tregular=/s/roboto/v1/400.ttf\t700=/s/roboto/v1/700.ttf\t900=/s/roboto/v1/900.ttf\n"
                      "First Sans\tregular=/s/first/v1/regular.ttf\n"
                      "Second Sans\tregular=/s/second/v1/regular.ttf\n"
                      "Third Sans\tregular=/s/third/v1/regular.ttf\n"
                      "Fourth Sans\tregular=/s/fourth/v1/regular.ttf\n";
    for (int i = 0; i < streamFamilies; ++i)
        text += QStringLiteral("%1\tregular=%2\n").arg(streamFamily(i), streamPath(i)).toUtf8();
    return text;
}();

// A server with the fixture family, a cache folder of its own and loaders that use both.
class Setup {
public:
    // The two ABeeZee files are served from the start; other addresses are served by the tests
    // that need them. Serving an address again replaces its reply, which tests use to turn a
    // failing server into a working one.
    Setup()
    {
        if (!server.listen())
            qFatal("cannot listen on 127.0.0.1");
        server.serve(regularPath, LoopbackHttpServer::ok(abeezeeRegular()));
        server.serve(italicPath, LoopbackHttpServer::ok(abeezeeItalic()));
    }

    // Each call makes a loader with nothing in memory but with the same cache folder. A second
    // loader from one Setup therefore behaves like the next run of the program: what it knows of
    // earlier downloads comes from the disk.
    std::unique_ptr<WebFontLoader> loader(FontDownloader::Settings downloads = {}, FontRegistry::Limits memory = {},
                                          qint64 cacheLimitBytes = WebFontSources::defaultCacheLimitBytes)
    {
        WebFontSources sources{FontManifest::parse(manifestText), cache.path(), server.baseUrl(), cacheLimitBytes};
        return std::make_unique<WebFontLoader>(sources, downloads, memory);
    }

    QStringList cacheFiles() const { return QDir(cache.path()).entryList(QDir::Files); }

    LoopbackHttpServer server;
    QTemporaryDir cache;
};

// How many files the registry holds when the loader first tells of a ready style.
std::shared_ptr<int> filesRegisteredAtFirstReady(WebFontLoader &loader)
{
    // Shared, because the connected lambda goes on writing to it after this function has returned.
    // It stays -1 until a style is ready, which also tells the lambda that later signals must not
    // overwrite the first count.
    auto count = std::make_shared<int>(-1);
    QObject::connect(&loader, &WebFontLoader::styleReady, &loader, [&loader, count] {
        if (*count < 0)
            *count = loader.registry().registeredCount();
    });
    return count;
}

} // namespace

class WebFontLoaderTest : public QObject {
    Q_OBJECT
private slots:
    // The first answer is the fallback family in state Loading; the real family comes later. From
    // then on requests are answered from memory, which the unchanged request count shows.
    void firstUseDownloadsOnceLaterUsesHitMemory()
    {
        Setup setup;
        auto loader = setup.loader();
        const ResolvedFont pending = loader->request(QStringLiteral("ABeeZee"));
        QCOMPARE(pending.state, ResolvedFont::State::Loading);
        QCOMPARE(pending.qtFamily, loader->fallbackFamily());
        QVERIFY(pending.known());

        const ResolvedFont ready = loadStyle(*loader, QStringLiteral("ABeeZee"));
        QVERIFY(ready.ready());
        QCOMPARE(ready.source, QStringLiteral("network"));
        QVERIFY(ready.qtFamily != loader->fallbackFamily());
        // QFontInfo tells which font Qt really chose, so this catches a family name that Qt does
        // not know and silently replaces.
        QCOMPARE(QFontInfo(ready.font(20)).family(), ready.qtFamily);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(loader->request(QStringLiteral("ABeeZee")).qtFamily, ready.qtFamily);
        QCOMPARE(setup.server.requestCount(regularPath), 1);
        QCOMPARE(setup.server.totalRequests(), 1);

        // Cached under a hash of the address: no outside text in the name.
        const QStringList files = setup.cacheFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}\\.font$")).match(files[0]).hasMatch());
        QVERIFY(FontDiskCache(setup.cache.path()).read(regularPath));
    }

    // The first loader is destroyed at the end of the inner block, so the second cannot profit
    // from its memory. The counts are reset in between, so that the zero at the end speaks of the
    // second loader alone.
    void newLoaderFindsTheFileOnDiskWithoutARequest()
    {
        Setup setup;
        QString firstFamily;
        {
            auto first = setup.loader();
            firstFamily = loadStyle(*first, QStringLiteral("ABeeZee")).qtFamily;
        }
        setup.server.resetCounts();
        auto second = setup.loader();
        const ResolvedFont pending = second->request(QStringLiteral("ABeeZee"));
        QCOMPARE(pending.state, ResolvedFont::State::Loading); // read on the next turn, never in the call
        const ResolvedFont fromDisk = loadStyle(*second, QStringLiteral("ABeeZee"));
        QVERIFY(fromDisk.ready());
        QCOMPARE(fromDisk.source, QStringLiteral("disk"));
        QCOMPARE(fromDisk.qtFamily, firstFamily);
        QCOMPARE(setup.server.totalRequests(), 0);
    }

    void fileWithLargeGlyphsIsDrawnBeforeUseOnlyWhereDistanceFieldsAre()
    {
        // Roboto's file (served as another family: the program carries Roboto) has glyphs beyond
        // the distance-field generator's safe size. A run with the software renderer takes it
        // without drawing them, and the next such run reads it from the disk; a run with distance
        // fields fetches it anew and draws them first.
        Setup setup;
        const QString robotoPath = QStringLiteral("/s/first/v1/regular.ttf");
        setup.server.serve(robotoPath, LoopbackHttpServer::ok(fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf"))));
        // The setting belongs to the whole process. The guard puts it back even when a failed
        // check returns early; otherwise the tests that follow would run as if with the software
        // renderer.
        const auto restore = qScopeGuard([] { GlyphDrawingCheck::setDistanceFieldsDrawn(true); });
        // A fresh loader for each call, so the source can be "network" or "disk" but not the
        // memory of the call before.
        const auto loadRoboto = [&setup] {
            auto loader = setup.loader();
            return loadStyle(*loader, QStringLiteral("First Sans")).source;
        };
        GlyphDrawingCheck::setDistanceFieldsDrawn(false);
        QCOMPARE(loadRoboto(), QStringLiteral("network"));
        // The file is kept with a note that its glyphs were not drawn. This note makes the later
        // run with distance fields fetch it again, while another run without them takes it as it
        // is.
        QVERIFY(!FontDiskCache(setup.cache.path()).read(robotoPath)->glyphsChecked);
        QCOMPARE(loadRoboto(), QStringLiteral("disk"));
        QCOMPARE(setup.server.requestCount(robotoPath), 1);

        GlyphDrawingCheck::setDistanceFieldsDrawn(true);
        // The second fetch replaces the entry, now marked as checked, so the load after it is
        // served from the disk again.
        QCOMPARE(loadRoboto(), QStringLiteral("network"));
        QCOMPARE(setup.server.requestCount(robotoPath), 2);
        QVERIFY(FontDiskCache(setup.cache.path()).read(robotoPath)->glyphsChecked);
        QCOMPARE(loadRoboto(), QStringLiteral("disk"));
    }

    void diskReadLetGoOfOrAskedAgainOnItsWay_data()
    {
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("let go of") << false;
        QTest::newRow("let go of and asked again") << true;
    }
    // The row lets go of its file while a worker reads it. Unless another row asks in the
    // meantime, the answer must be dropped: no ready signal and nothing registered. With a new
    // row, the same read has to serve it, with one signal and not two.
    void diskReadLetGoOfOrAskedAgainOnItsWay()
    {
        QFETCH(bool, askedAgain);
        Setup setup;
        // This loader lives just for the one statement; it is here to put the file into the cache
        // folder.
        QVERIFY(loadStyle(*setup.loader(), QStringLiteral("ABeeZee")).ready());
        setup.server.resetCounts();
        auto loader = setup.loader();
        QSignalSpy ready(loader.get(), &WebFontLoader::styleReady);
        auto face = std::make_unique<WebFontStyle>(*loader);
        face->setFamily(QStringLiteral("ABeeZee"));
        // Runs right after the turn that hands the read to a worker, before its answer is taken.
        std::unique_ptr<WebFontStyle> again;
        // The variables are captured by reference, which holds because the timer fires inside the
        // qWait below, while they still exist.
        QTimer::singleShot(0, this, [&] {
            face.reset();
            if (!askedAgain)
                return;
            again = std::make_unique<WebFontStyle>(*loader);
            again->setFamily(QStringLiteral("ABeeZee"));
        });
        QTest::qWait(300);
        QCOMPARE(ready.size(), askedAgain ? 1 : 0);
        QCOMPARE(loader->registry().isRegistered(regularPath), askedAgain);
        QCOMPARE(setup.server.totalRequests(), 0);
        // Dropping the read must not leave the style stuck: asked for afterwards, it loads from
        // the disk in either case.
        QCOMPARE(loadStyle(*loader, QStringLiteral("ABeeZee")).source, QStringLiteral("disk"));
    }

    // An unknown family is answered within the call as failed, with the fallback family to draw
    // in, and makes no request.
    void unknownFamilyFails()
    {
        Setup setup;
        auto loader = setup.loader();
        const ResolvedFont unknown = loader->request(QStringLiteral("No Such Family"), 700, true);
        QVERIFY(!unknown.known());
        QVERIFY(unknown.failed());
        QVERIFY(!loader->knows(QStringLiteral("No Such Family")));
        QVERIFY(!loader->knows(QStringLiteral("abeezee"))); // names compare exactly
        QCOMPARE(unknown.qtFamily, loader->fallbackFamily());
        QVERIFY(unknown.description().contains(QStringLiteral("unknown family")));
        QTest::qWait(50); // time for a request that must not come
        QCOMPARE(setup.server.totalRequests(), 0);

        // Shipped families are known without a manifest entry.
        auto bare = std::make_unique<WebFontLoader>(WebFontSources{{}, setup.cache.path(), setup.server.baseUrl()});
        QVERIFY(bare->knows(QStringLiteral("Bebas Neue")));
        QVERIFY(bare->request(QStringLiteral("Bebas Neue")).ready());
        QVERIFY(!bare->knows(QStringLiteral("ABeeZee")));
    }

    // For each font of the program this checks that it can be used where it lies, that listing it
    // leaves next to none of it in memory, and that Qt knows it under the family name the file
    // itself gives.
    void resourceFontsAreHandedToQtInPlace()
    {
        // Stored uncompressed, each is drawn from the program's own copy, not from one on the heap.
        QStringList resources{QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"),
                              QStringLiteral(":/fonts/MaterialDesignIcons.ttf")};
        for (const ShippedFont &shipped : shippedFonts())
            resources.append(shipped.resource);
        // Added before anything draws with them, they make no window lay its texts out again.
        QSignalSpy announced(qGuiApp, &QGuiApplication::fontDatabaseChanged);
        QList<int> added;
        for (const QString &resource : std::as_const(resources)) {
            // An uncompressed resource is the data inside the program itself, so file.data() is
            // the address whose pages are counted below. A compressed one would have to be
            // unpacked into a copy first.
            const QResource file(resource);
            QVERIFY2(file.isValid() && file.compressionAlgorithm() == QResource::NoCompression, qPrintable(resource));
            added.append(addResourceFont(resource));
            // Read once to be listed, its pages are handed back to the system.
            QVERIFY2(residentPages(file.data(), file.size()) <= 2, qPrintable(resource));
            QVERIFY2(QFontDatabase::applicationFontFamilies(added.last())
                         .contains(QRawFont(fontFile(resource), 20).familyName()),
                     qPrintable(resource));
        }
        QCOMPARE(addResourceFont(QStringLiteral(":/fonts/missing.ttf")), -1);
        // Checked before the fonts are removed, because the claim is about adding them and a
        // removal may be announced.
        QCOMPARE(announced.count(), 0);
        // Qt's font list is shared by the whole process, so the fonts are taken out again before
        // the next test.
        for (int id : std::as_const(added))
            QFontDatabase::removeApplicationFont(id);
    }

    void badAnswerCachesNothingAndFallsBack_data()
    {
        QTest::addColumn<LoopbackHttpServer::Response>("answer");
        QTest::newRow("404") << LoopbackHttpServer::status(404);
        QTest::newRow("500") << LoopbackHttpServer::status(500);
        QTest::newRow("garbage") << LoopbackHttpServer::garbage();
        QTest::newRow("truncated font") << LoopbackHttpServer::truncated(abeezeeRegular());
        QTest::newRow("not HTTP") << LoopbackHttpServer::notHttp();
        // The body is a genuine font, so the status alone must be enough to refuse it.
        QTest::newRow("font with a 500") << [] {
            auto answer = LoopbackHttpServer::ok(abeezeeRegular());
            answer.status = 500;
            return answer;
        }();
    }
    // Whatever is wrong with the answer, the outcome is the same: one failure signal for the
    // family, the fallback family to draw in and no file in the cache. The family stays known,
    // which tells a failed download from a name that is not in the manifest.
    void badAnswerCachesNothingAndFallsBack()
    {
        QFETCH(LoopbackHttpServer::Response, answer);
        Setup setup;
        setup.server.serve(brokenPath, answer);
        auto loader = setup.loader();
        QSignalSpy failed(loader.get(), &WebFontLoader::styleFailed);
        const ResolvedFont result = loadStyle(*loader, QStringLiteral("Broken Sans"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), QStringLiteral("Broken Sans"));
        QCOMPARE(result.state, ResolvedFont::State::Failed);
        QVERIFY(result.known());
        QCOMPARE(result.qtFamily, loader->fallbackFamily());
        QVERIFY(setup.cacheFiles().isEmpty());
        // Remembered: asking again makes no request storm. (Qt itself may retry a connection that
        // closes without an answer, so the count is taken after the failure.)
        const int requests = setup.server.requestCount(brokenPath);
        QVERIFY(requests >= 1);
        // The failure is answered from memory, in the call itself, for as long as the loader
        // remembers it.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(loader->request(QStringLiteral("Broken Sans")).state, ResolvedFont::State::Failed);
        QTest::qWait(50); // time for a request that must not come
        QCOMPARE(setup.server.requestCount(brokenPath), requests);
    }

    // A failure is remembered for 200 ms here, the second setting. After 250 ms a new request goes
    // to the server again, which by then has a good file; the count of two is the failed request
    // and this one.
    void failureIsForgottenAfterAWhile()
    {
        Setup setup;
        setup.server.serve(brokenPath, LoopbackHttpServer::status(500));
        auto loader = setup.loader(FontDownloader::Settings{6, 200, 5000});
        QVERIFY(loadStyle(*loader, QStringLiteral("Broken Sans")).failed());
        setup.server.serve(brokenPath, LoopbackHttpServer::ok(abeezeeRegular()));
        QTest::qWait(250);
        QVERIFY(loadStyle(*loader, QStringLiteral("Broken Sans")).ready());
        QCOMPARE(setup.server.requestCount(brokenPath), 2);
    }

    void corruptCacheFileIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("truncated") << abeezeeRegular().left(5000);
        QTest::newRow("garbage") << QByteArray(3000, 'x');
        QTest::newRow("empty") << QByteArray();
    }
    // The cached file is overwritten behind the loader's back. The next loader must notice the
    // damage, fetch the file again and leave a readable entry in place of the bad one.
    void corruptCacheFileIsReplaced()
    {
        QFETCH(QByteArray, damaged);
        Setup setup;
        {
            // The block ends this loader before the file is damaged, so that the next one has to
            // read from the disk.
            auto first = setup.loader();
            QVERIFY(loadStyle(*first, QStringLiteral("ABeeZee")).ready());
        }
        const QString cachePath = FontDiskCache(setup.cache.path()).pathFor(regularPath);
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();

        auto second = setup.loader();
        const ResolvedFont result = loadStyle(*second, QStringLiteral("ABeeZee"));
        QVERIFY(result.ready());
        QCOMPARE(result.source, QStringLiteral("network"));
        // One request from each loader: the counts were not reset in between.
        QCOMPARE(setup.server.requestCount(regularPath), 2);
        QVERIFY(FontDiskCache(setup.cache.path()).read(regularPath));
    }

    // Requests are joined by file and not by family and weight: two elements and a plain request,
    // one of them for another weight, share one download. The 200 ms delay keeps it under way
    // while the later request is made.
    void simultaneousRequestsMakeOneDownload()
    {
        Setup setup;
        setup.server.serve(regularPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 200));
        auto loader = setup.loader();
        WebFontStyle first(*loader);
        WebFontStyle second(*loader);
        first.setFamily(QStringLiteral("ABeeZee"));
        second.setFamily(QStringLiteral("ABeeZee"));
        second.setWeight(500);                         // resolves to the same regular file
        QTRY_COMPARE(setup.server.totalRequests(), 1); // the download is under way now
        QCOMPARE(loader->request(QStringLiteral("ABeeZee")).state, ResolvedFont::State::Loading);
        QTRY_VERIFY(first.ready() && second.ready());
        QCOMPARE(first.qtFamily(), second.qtFamily());
        QCOMPARE(setup.server.totalRequests(), 1);
    }

    // An offered style stands in for a wanted one that does not exist. Italic is kept before
    // weight: bold italic ABeeZee becomes its italic. A wanted weight of 800 lies 100 from both
    // 700 and 900, and the heavier one is taken.
    void nearestOfferedStyleIsUsed_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("fetched"); // empty: shipped, drawn at once
        QTest::newRow("bold italic -> italic") << "ABeeZee" << 700 << true << "italic" << italicPath;
        QTest::newRow("thin -> regular") << "ABeeZee" << 100 << false << "regular" << regularPath;
        QTest::newRow("weight out of range") << "ABeeZee" << 2000 << false << "regular" << regularPath;
        QTest::newRow("shipped Roboto bold") << "Roboto" << 700 << false << "700" << QString();
        QTest::newRow("shipped Roboto regular for 300") << "Roboto" << 300 << false << "regular" << QString();
        QTest::newRow("Roboto black, not shipped") << "Roboto" << 800 << false << "900"
                                                   << "/s/roboto/v1/900.ttf";
    }
    void nearestOfferedStyleIsUsed()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, resolved);
        QFETCH(QString, fetched);
        Setup setup;
        auto loader = setup.loader();
        const ResolvedFont font = loader->request(family, weight, italic);
        QCOMPARE(styleKey(font.style), resolved);
        // What Qt is asked for is the style found, not the one wanted. Asking for 700 of a file
        // that has 400 would make Qt thicken the glyphs by itself.
        QCOMPARE(font.qtWeight, font.style.weight);
        QCOMPARE(font.qtItalic, font.style.italic);
        QCOMPARE(font.ready(), fetched.isEmpty());
        QCOMPARE(font.address, fetched);
        if (fetched.isEmpty()) {
            QCOMPARE(font.qtFamily, QStringLiteral("Roboto"));
            QCOMPARE(font.source, QStringLiteral("shipped"));
        } else {
            // It is enough that the right address is asked for; nothing is served for Roboto's
            // 900, and the test does not wait for the file.
            QTRY_COMPARE(setup.server.requestCount(fetched), 1);
        }
        QVERIFY(font.description().startsWith(family + u' ' + resolved));
    }

    // With one download at a time, the first family starts and the other three wait. The second is
    // let go of, and of the remaining two the one asked for last goes first, so the order is
    // first, fourth, third.
    void newestRequestsComeFirstAndAbandonedOnesAreNotFetched()
    {
        Setup setup;
        // The delay keeps the first download running while the second row is dropped; an instant
        // answer could let a waiting one start too early.
        const auto slowFont = LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 200);
        for (const char *name : {"first", "second", "third", "fourth"})
            setup.server.serve(QStringLiteral("/s/%1/v1/regular.ttf").arg(QLatin1String(name)), slowFont);
        auto loader = setup.loader(FontDownloader::Settings{1, 60000, 5000});
        std::vector<std::unique_ptr<WebFontStyle>> rows;
        for (const char *family : {"First Sans", "Second Sans", "Third Sans", "Fourth Sans"}) {
            rows.push_back(std::make_unique<WebFontStyle>(*loader));
            rows.back()->setFamily(QString::fromLatin1(family));
        }
        QTRY_COMPARE(setup.server.totalRequests(), 1); // the first one started at once
        // The emptied pointer stays in the vector, so the indices of the other rows do not shift.
        rows[1].reset();                               // scrolled away while waiting: never fetched
        // The third family is fetched last, so once it is ready the others should be too.
        QTRY_VERIFY(rows[2]->ready());
        QTRY_VERIFY(rows[0]->ready() && rows[3]->ready());
        // Of the waiting ones, the newest went first.
        QCOMPARE(setup.server.requestedPaths(),
                 (QStringList{QStringLiteral("/s/first/v1/regular.ttf"), QStringLiteral("/s/fourth/v1/regular.ttf"),
                              QStringLiteral("/s/third/v1/regular.ttf")}));
    }

    // Two ways for a server to be missing: one that accepts the request but stays silent for 5
    // seconds, against a timeout of 300 ms, and an address that refuses connections. Both must end
    // as failures within 3 seconds.
    void noNetworkDoesNotHang()
    {
        Setup setup;
        setup.server.serve(brokenPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 5000));
        auto loader = setup.loader(FontDownloader::Settings{6, 60000, 300});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(loadStyle(*loader, QStringLiteral("Broken Sans")).failed());
        QVERIFY(clock.elapsed() < 3000);

        // Nothing listens at all.
        WebFontSources nowhere{FontManifest::parse(manifestText), setup.cache.path(),
                               QStringLiteral("http://127.0.0.1:1")};
        WebFontLoader offline(nowhere);
        clock.restart();
        QVERIFY(loadStyle(offline, QStringLiteral("ABeeZee")).failed());
        QVERIFY(clock.elapsed() < 3000);
    }

    // An element keeps its file registered while it uses it. With both memory limits at zero
    // nothing else does, so whether a file is registered shows directly who holds it.
    void webFontHoldsItsFileWhileAlive()
    {
        Setup setup;
        auto loader = setup.loader({}, FontRegistry::Limits{0, 0}); // idle files are released at once
        auto face = std::make_unique<WebFontStyle>(*loader);
        QSignalSpy changed(face.get(), &WebFontStyle::resolvedChanged);
        face->setFamily(QStringLiteral("ABeeZee"));
        face->setPixelSize(20);
        face->setLetterSpacing(1.5);
        face->setLineHeightFactor(1.2);
        QVERIFY(face->known());
        QCOMPARE(face->qtFamily(), loader->fallbackFamily());
        QTRY_VERIFY(face->ready());
        // At least one change when the family is set, with the fallback to draw in, and one when
        // the real file is ready.
        QVERIFY(changed.size() >= 2);
        QCOMPARE(face->font().family(), face->qtFamily());
        QCOMPARE(face->font().pixelSize(), 20);
        QCOMPARE(face->font().letterSpacing(), 1.5);
        QCOMPARE(face->lineHeight(), 1.2);
        QCOMPARE(face->description(),
                 QStringLiteral("ABeeZee regular, ready from network, size 20.0, letter spacing 1.5, height 1.2"));
        QVERIFY(loader->registry().isRegistered(regularPath));

        // Changing the style exchanges the held file: once the italic is ready, the regular file
        // has no holder and must be gone.
        face->setItalic(true); // now holds the italic file only
        QTRY_VERIFY(face->ready());
        QVERIFY(face->resolvedItalic());
        QVERIFY(!loader->registry().isRegistered(regularPath));
        QVERIFY(loader->registry().isRegistered(italicPath));
        face.reset();
        // Right after the element is gone the file is still there, because releasing is put off;
        // the next line waits for it to happen. Code that lets go of a font must not expect it to
        // leave the list within the call.
        QCOMPARE(loader->registry().registeredCount(), 1); // released with the next batch
        QTRY_COMPARE(loader->registry().registeredCount(), 0);
    }

    void filesAreRegisteredAsTheyArrive()
    {
        // A file enters Qt's font list without a rebuild of it, so nothing waits for the files
        // still on their way.
        Setup setup;
        // The regular file comes at once and the italic 300 ms later, which gives a clear gap in
        // which the first can be registered alone.
        setup.server.serve(italicPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeItalic()), 300));
        auto loader = setup.loader();
        const auto registeredAtFirstReady = filesRegisteredAtFirstReady(*loader);
        // Asking again while the file waits for its batch fetches nothing more.
        connect(&loader->downloader(), &FontDownloader::downloaded, this, [&](const QString &address) {
            // The signal comes when the bytes are there but the font is not registered yet, so the
            // state still has to be Loading. The total of two requests at the end shows that this
            // question started no further download.
            if (address == regularPath)
                QCOMPARE(loader->request(QStringLiteral("ABeeZee")).state, ResolvedFont::State::Loading);
        });
        WebFontStyle regular(*loader);
        WebFontStyle italic(*loader);
        regular.setFamily(QStringLiteral("ABeeZee"));
        italic.setFamily(QStringLiteral("ABeeZee"));
        italic.setItalic(true);
        QTRY_VERIFY(regular.ready() && italic.ready());
        // One means the regular file was announced while the italic was still missing; two would
        // mean that it had waited.
        QCOMPARE(*registeredAtFirstReady, 1);
        QCOMPARE(setup.server.totalRequests(), 2);
    }

    // A batch that started its wait anew with each file would register nothing before the stream
    // ends, here after about 700 ms. The first ready signal must therefore come while fewer than
    // all ten files are registered.
    void steadyArrivalsDoNotPostponeEveryFile()
    {
        // One download at a time, each answered after 70 ms: a new file arrives before the
        // previous one has been quiet for a batch, until the last.
        Setup setup;
        for (int i = 0; i < streamFamilies; ++i)
            setup.server.serve(streamPath(i),
                               LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 70));
        auto loader = setup.loader(FontDownloader::Settings{1, 60000, 5000});
        QSignalSpy ready(loader.get(), &WebFontLoader::styleReady);
        const auto registeredAtFirstReady = filesRegisteredAtFirstReady(*loader);
        for (int i = 0; i < streamFamilies; ++i)
            loader->request(streamFamily(i));
        QTRY_COMPARE(ready.size(), streamFamilies);
        QVERIFY2(*registeredAtFirstReady < streamFamilies, "the first files waited for the last one");
    }

    void finishedDownloadsLeaveNoClockWaiting()
    {
        // Each download has a deadline; once the download is over, nothing of it is left among the
        // thread's timers (which every timer started on the thread walks through).
        Setup setup;
        for (int i = 0; i < streamFamilies; ++i)
            setup.server.serve(streamPath(i), LoopbackHttpServer::ok(abeezeeRegular()));
        auto loader = setup.loader();
        // Single-shot timers of Qt are children of the thread's event dispatcher until they fire,
        // so its number of children shows timers left behind.
        const QObject *dispatcher = QAbstractEventDispatcher::instance();
        // Counted after the loader is made, so that what it starts for itself is not taken for a
        // leftover of a download.
        const qsizetype timersBefore = dispatcher->children().size();
        for (int i = 0; i < streamFamilies; ++i)
            QVERIFY(loadStyle(*loader, streamFamily(i)).ready());
        // Tried for a while, since the last objects may be deleted on a later turn of the event
        // loop. The wait is short, so a deadline timer left to run out by itself would show up
        // here.
        QTRY_COMPARE(dispatcher->children().size(), timersBefore);
    }

    void freedMemoryGoesBackOnceFilesStopComing()
    {
        Setup setup;
        auto loader = setup.loader();
        // A font-sized block freed makes the C library keep up to twice its size free at the end
        // of a heap; then a thread reads and frees 20 MiB in pieces, as a worker does with files.
        char *volatile fontSized = static_cast<char *>(std::malloc(12 * 1024 * 1024));
        std::free(fontSized);
        std::thread worker([] {
            std::vector<char *> pieces;
            // 200 pieces of 100 KiB make about 19.5 MiB. Each is written to, because memory that
            // is allocated but untouched takes no pages. All are freed after the last is made, so
            // the whole amount is held at once.
            for (int i = 0; i < 200; ++i) {
                pieces.push_back(static_cast<char *>(std::malloc(100 * 1024)));
                std::memset(pieces.back(), 1, 100 * 1024);
            }
            for (char *piece : pieces)
                std::free(piece);
        });
        worker.join();
        // Measured after the worker has freed its pieces: what is counted here beyond the test's
        // needs is memory the C library still keeps. RssAnon leaves out pages mapped from files,
        // which would blur the comparison.
        const qint64 held = processStatusKiB("RssAnon:");
        QVERIFY(loadStyle(*loader, QStringLiteral("ABeeZee")).ready());
        // The file has come in and no other follows: the freed pages go back to the system.
        QTRY_VERIFY_WITH_TIMEOUT(processStatusKiB("RssAnon:") < held - 16 * 1024, 10 * WebFontLoader::restDelayMs);
    }

    void fileNobodyWantsAnyMoreIsNotRegistered_data()
    {
        QTest::addColumn<bool>("arrivedFirst");
        QTest::newRow("while downloading") << false;
        QTest::newRow("waiting for its batch") << true;
    }
    // The element that wanted the regular file goes away, either while the file is downloading or
    // after it has arrived but before it is registered. In both cases the file must stay out of
    // Qt's font list, yet the finished download is not wasted.
    void fileNobodyWantsAnyMoreIsNotRegistered()
    {
        QFETCH(bool, arrivedFirst);
        Setup setup;
        setup.server.serve(regularPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 300));
        // The italic comes 300 ms after the regular file. Its ready signal thus tells that the
        // time for registering the regular one has passed, so the checks below do not look too
        // early.
        setup.server.serve(italicPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeItalic()), 600));
        auto loader = setup.loader();
        QSignalSpy ready(loader.get(), &WebFontLoader::styleReady);
        auto face = std::make_unique<WebFontStyle>(*loader);
        face->setFamily(QStringLiteral("ABeeZee"));
        // A plain request holds nothing, yet is answered.
        QCOMPARE(loader->request(QStringLiteral("ABeeZee"), 400, true).state, ResolvedFont::State::Loading);
        if (arrivedFirst) {
            connect(&loader->downloader(), &FontDownloader::downloaded, this, [&](const QString &address) {
                // The signal comes between arrival and registration, which is the moment this case
                // is about.
                if (address == regularPath)
                    face.reset();
            });
        } else {
            QTRY_COMPARE(setup.server.requestCount(regularPath), 1);
            face.reset();
        }
        // One signal, for the italic; none may come for the file that was let go of.
        QTRY_COMPARE(ready.size(), 1);
        QVERIFY(loader->registry().isRegistered(italicPath));
        QVERIFY(!loader->registry().isRegistered(regularPath));
        // Kept on disk for the next one who asks.
        QCOMPARE(setup.cacheFiles().size(), 2);
        QCOMPARE(loadStyle(*loader, QStringLiteral("ABeeZee")).source, QStringLiteral("disk"));
        // The download went on to its end after the element was gone, so the later load needs no
        // second request.
        QCOMPARE(setup.server.requestCount(regularPath), 1);
    }

    // Room for two and a half files, and six are loaded: trimming must go down to two. The two
    // kept must be those the elements hold, although they were loaded first and would be the first
    // to go by age alone.
    void cacheIsKeptWithinItsSizeSparingFilesInUse()
    {
        Setup setup;
        const qint64 fileSize = abeezeeRegular().size();
        for (int i = 0; i < 6; ++i)
            setup.server.serve(streamPath(i), LoopbackHttpServer::ok(abeezeeRegular()));
        // Multiplied before it is halved, so that no half of an odd size is lost before the
        // multiplication.
        auto loader = setup.loader({}, {}, fileSize * 5 / 2);
        // Two families on screen, four that were shown and scrolled away.
        std::vector<std::unique_ptr<WebFontStyle>> onScreen;
        for (int i = 0; i < 2; ++i) {
            onScreen.push_back(std::make_unique<WebFontStyle>(*loader));
            onScreen.back()->setFamily(streamFamily(i));
            QTRY_VERIFY(onScreen.back()->ready());
        }
        // Nothing holds these four once they are ready, so their cache files may be removed.
        for (int i = 2; i < 6; ++i)
            QVERIFY(loadStyle(*loader, streamFamily(i)).ready());
        // Trimming comes some time after the last file, so the test waits up to three times that
        // delay for it.
        QTRY_VERIFY_WITH_TIMEOUT(setup.cacheFiles().size() == 2, 3 * WebFontLoader::trimDelayMs);
        FontDiskCache cache(setup.cache.path());
        for (int i = 0; i < 2; ++i)
            QVERIFY(QFileInfo::exists(cache.pathFor(streamPath(i))));
    }

    // The element asks again by itself once the failure is forgotten, here after 300 ms. The test
    // does not touch the row between the failure and the moment it is ready.
    void aFileThatCouldNotBeHadFillsInByItself()
    {
        Setup setup;
        setup.server.serve(streamPath(0), LoopbackHttpServer::status(500));
        auto loader = setup.loader(FontDownloader::Settings{6, 300, 5000});
        WebFontStyle row(*loader);
        row.setFamily(streamFamily(0));
        QTRY_VERIFY(row.failed());
        // The reason reaches the element with the HTTP status in it, so that it can be shown.
        QVERIFY2(row.problem().contains(QStringLiteral("HTTP 500")), qPrintable(row.problem()));
        QVERIFY(!row.loading());

        setup.server.serve(streamPath(0), LoopbackHttpServer::ok(abeezeeRegular()));
        QTRY_VERIFY_WITH_TIMEOUT(row.ready(), 5000);
        // The old reason must go with the failure, or a row that draws well would still report a
        // problem.
        QCOMPARE(row.problem(), QString());
    }
};

LETTERWELL_TEST_MAIN(WebFontLoaderTest)
#include "web_font_loader_test.moc"
