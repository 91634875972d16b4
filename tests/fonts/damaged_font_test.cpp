// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged font files: told from genuine ones by their checksums, never registered with Qt, never
// cached, and not fetched over and over. (damaged_font_window_test shows what they do to the real
// window when they get through.)
#include "damaged_fonts.h"
#include "font_fixtures.h"
#include "font_loading.h"
#include "fonts/font_registry.h"
#include "fonts/sfnt_integrity.h"
#include "fonts/sfnt_renamer.h"
#include "fonts/web_font_loader.h"
#include "fonts/web_font_style.h"
#include "loopback_http_server.h"

#include <QDir>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(SfntProblem)

namespace {

const QString fontPath = QStringLiteral("/s/sample/v1/regular.ttf");
const QByteArray manifestText = "Sample Sans\tregular=/s/sample/v1/regular.ttf\n";

QByteArray robotoRegular() { return fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf")); }

// Roboto's regular file with 1 % of its bits flipped (seed 44): Qt loads it, and drawing it on the
// real window crashed the distance-field rasteriser.
QByteArray crashingRoboto()
{
    const QByteArray font = robotoRegular();
    return withFlippedBits(font, 0.01, 44, sfntDirectoryEnd(font));
}

struct Setup {
    Setup()
    {
        if (!server.listen())
            qFatal("cannot listen on 127.0.0.1");
    }

    std::unique_ptr<WebFontLoader> loader(FontDownloader::Settings downloads = {})
    {
        WebFontSources sources{FontManifest::parse(manifestText), cache.path(), server.baseUrl()};
        return std::make_unique<WebFontLoader>(sources, downloads);
    }

    QString cacheFile() const { return FontDiskCache(cache.path()).pathFor(fontPath); }
    QStringList cacheFiles() const { return QDir(cache.path()).entryList(QDir::Files); }

    LoopbackHttpServer server;
    QTemporaryDir cache;
};

ResolvedFont load(WebFontLoader &loader) { return loadStyle(loader, QStringLiteral("Sample Sans")); }

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class DamagedFontTest : public QObject {
    Q_OBJECT
private slots:
    void onlyIntactFilesAreRegistered_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<SfntProblem>("problem");

        const QByteArray abeezee = abeezeeRegular();
        const QByteArray roboto = robotoRegular();
        QTest::newRow("ABeeZee regular") << abeezee << SfntProblem::None;
        QTest::newRow("ABeeZee italic") << abeezeeItalic() << SfntProblem::None;
        for (const char *name : {"Roboto-Regular.ttf", "Roboto-Italic.ttf", "Roboto-Light.ttf", "Roboto-Medium.ttf",
                                 "Roboto-Bold.ttf", "Roboto-BoldItalic.ttf", "BebasNeue-Regular.otf"}) {
            QTest::newRow(name) << fontFile(QStringLiteral(":/fonts/") + QLatin1String(name)) << SfntProblem::None;
        }

        const auto [glyfOffset, glyfLength] = sfntTable(abeezee, "glyf");
        const auto [headOffset, headLength] = sfntTable(abeezee, "head");
        QTest::newRow("one bit of an outline")
            << withBitFlipped(abeezee, glyfOffset + glyfLength / 2, 3) << SfntProblem::TableChecksum;
        QTest::newRow("one bit of a recorded checksum")
            << withBitFlipped(abeezee, 12 + 4) << SfntProblem::TableChecksum;
        QTest::newRow("one bit of the head's adjustment")
            << withBitFlipped(abeezee, headOffset + 8, 5) << SfntProblem::FileChecksum;
        QTest::newRow("one bit of the directory's search range")
            << withBitFlipped(abeezee, 7) << SfntProblem::FileChecksum;
        // The head table is 54 bytes long: two bytes of padding follow it, in no table's sum.
        QTest::newRow("one bit of the padding after a table")
            << withBitFlipped(abeezee, headOffset + headLength, 1) << SfntProblem::FileChecksum;
        // A table at an odd place, as no font tool writes it but the format allows.
        QByteArray unaligned = abeezee + QByteArray(2, '\0') + abeezee.mid(glyfOffset, glyfLength);
        for (qsizetype record = 12; record < sfntDirectoryEnd(unaligned); record += 16) {
            if (unaligned.mid(record, 4) == "glyf")
                qToBigEndian<quint32>(quint32(abeezee.size() + 2), unaligned.data() + record + 8);
        }
        QTest::newRow("a table at an unaligned offset, sums repaired")
            << withSumsRepaired(unaligned) << SfntProblem::None;
        QTest::newRow("a table at an unaligned offset, one bit of the file after it")
            << withBitFlipped(withSumsRepaired(unaligned), glyfOffset + 1) << SfntProblem::FileChecksum;
        QTest::newRow("cut short") << abeezee.left(abeezee.size() - 100) << SfntProblem::TableOutsideFile;
        QByteArray noHead = abeezee;
        for (qsizetype record = 12; record < sfntDirectoryEnd(noHead); record += 16) {
            if (noHead.mid(record, 4) == "head")
                noHead.replace(record, 4, "hexd");
        }
        QTest::newRow("no head table, sums repaired") << withSumsRepaired(noHead) << SfntProblem::NoHeadTable;
        QByteArray tinyEm = abeezee;
        qToBigEndian<quint16>(1, tinyEm.data() + headOffset + 18);
        QTest::newRow("units per em 1, sums repaired") << withSumsRepaired(tinyEm) << SfntProblem::ImplausibleHead;
        QTest::newRow("crashed the rasteriser") << crashingRoboto() << SfntProblem::TableChecksum;
        // Sums repaired: only the directory tells.
        QTest::newRow("230 entries sharing one table")
            << withEntriesSharingOneTable(abeezee, "glyf", 230) << SfntProblem::OverlappingTables;
        QTest::newRow("a tag listed twice")
            << withEntriesSharingOneTable(abeezee, "glyf", 1, true) << SfntProblem::OverlappingTables;
        QTest::newRow("two tables sharing bytes")
            << withOverlappingTables(abeezee, "loca", "glyf") << SfntProblem::OverlappingTables;
        for (quint32 seed = 1; seed <= 6; ++seed) {
            QTest::addRow("ABeeZee, 1 %% of bits flipped, seed %u", seed)
                << withFlippedBits(abeezee, 0.01, seed, sfntDirectoryEnd(abeezee)) << SfntProblem::TableChecksum;
            QTest::addRow("Roboto, 0.01 %% of bits flipped, seed %u", seed)
                << withFlippedBits(roboto, 0.0001, seed, sfntDirectoryEnd(roboto)) << SfntProblem::TableChecksum;
        }
        QTest::newRow("empty") << QByteArray() << SfntProblem::NotSfnt;
        QTest::newRow("web page") << QByteArray("<html><body>Not found</body></html>") << SfntProblem::NotSfnt;
    }
    void onlyIntactFilesAreRegistered()
    {
        QFETCH(QByteArray, data);
        QFETCH(SfntProblem, problem);
        QCOMPARE(checkSfntIntegrity(data), problem);
        // The renamer takes only files whose tables do not overlap, so it never writes more than
        // the file's size and a few bytes per table.
        const auto renamed = renameSfntFamily(data, QStringLiteral("Renamed"), QStringLiteral("Regular"));
        QCOMPARE(renamed.has_value(),
                 problem != SfntProblem::OverlappingTables && problem != SfntProblem::NotSfnt
                     && problem != SfntProblem::TableOutsideFile);
        if (renamed)
            QVERIFY(renamed->size() <= data.size() + 512);
        const int familiesBefore = int(QFontDatabase::families().size());
        FontRegistry registry;
        const bool registered = registry.add(QStringLiteral("/s/file.ttf"), data).has_value();
        QCOMPARE(registered, problem == SfntProblem::None);
        QCOMPARE(int(QFontDatabase::families().size()), familiesBefore + (registered ? 1 : 0));
    }

    void damagedReplyIsRefusedForTheRun()
    {
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::ok(crashingRoboto()));
        // Failures of the network are forgotten after 100 ms; a damaged file is not.
        auto loader = setup.loader(FontDownloader::Settings{6, 100, 5000});
        QVERIFY(load(*loader).failed());
        QVERIFY(setup.cacheFiles().isEmpty());
        QVERIFY(!loader->registry().isRegistered(fontPath));
        QTest::qWait(200);
        QVERIFY(load(*loader).failed());
        QTest::qWait(100);
        QCOMPARE(setup.server.requestCount(fontPath), 1);
    }

    void damagedCacheFileIsFetchedOnceMore_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ready");
        QTest::newRow("genuine reply") << robotoRegular() << true;
        QTest::newRow("damaged reply") << withFlippedBits(robotoRegular(), 0.01, 7, 2000) << false;
    }
    void damagedCacheFileIsFetchedOnceMore()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ready);
        Setup setup;
        writeFile(setup.cacheFile(), crashingRoboto());
        setup.server.serve(fontPath, LoopbackHttpServer::ok(reply));
        auto loader = setup.loader(FontDownloader::Settings{6, 100, 5000});
        const ResolvedFont font = load(*loader);
        QCOMPARE(font.ready(), ready);
        QCOMPARE(setup.server.requestCount(fontPath), 1);
        if (ready) {
            QCOMPARE(font.source, QStringLiteral("network"));
            QVERIFY(FontDiskCache(setup.cache.path()).read(fontPath));
        } else {
            QVERIFY(!QFile::exists(setup.cacheFile()));
            QTest::qWait(200);
            QVERIFY(load(*loader).failed());
            QCOMPARE(setup.server.requestCount(fontPath), 1);
        }
    }

    void repliesNobodyWaitsForAreCheckedBeforeCaching_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("cached");
        QTest::newRow("genuine font") << robotoRegular() << true;
        QTest::newRow("damaged font") << crashingRoboto() << false;
        QTest::newRow("web page") << QByteArray("<!doctype html><title>Slow down</title>") << false;
    }
    void repliesNobodyWaitsForAreCheckedBeforeCaching()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, cached);
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(reply), 300));
        auto loader = setup.loader();
        auto row = std::make_unique<WebFontStyle>(*loader);
        row->setFamily(QStringLiteral("Sample Sans"));
        QTRY_COMPARE(setup.server.requestCount(fontPath), 1);
        row.reset(); // scrolled away while the reply is on its way
        QTRY_VERIFY(loader->downloader().downloadsStarted() == 1 && setup.server.totalRequests() == 1);
        QTest::qWait(600);
        QCOMPARE(QFile::exists(setup.cacheFile()), cached);
        QCOMPARE(setup.cacheFiles().size(), cached ? 1 : 0);
    }
};

LETTERWELL_TEST_MAIN(DamagedFontTest)
#include "damaged_font_test.moc"
