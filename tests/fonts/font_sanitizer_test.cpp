// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a downloaded font goes through before anything draws with it, against a font server on
// 127.0.0.1: the sanitizer (the real one, and stand-ins that hang, crash or run wild), the record
// each cache file carries, and the journal that keeps a file drawn just before a crash from being
// drawn again unchecked.
#include "damaged_fonts.h"
#include "font_fixtures.h"
#include "font_loading.h"
#include "fonts/font_sanitizer.h"
#include "fonts/sfnt_integrity.h"
#include "fonts/web_font_loader.h"
#include "loopback_http_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Follows a font from the server's reply through the checks and the sanitizer into the cache, and
// out of it again in a later run. A Setup holds what lasts between runs, the server and the cache
// folder, while each loader made from it plays one run of the program. Cache files and journals
// are therefore put in place before the loader is made, and a new loader is made wherever a test
// needs a new run. The sanitizer's own failures are tried without a loader, on shell scripts that
// take its place.
const char *printSanitizerFlag = "--print-sanitizer";
const QString fontPath = QStringLiteral("/s/sample/v1/regular.ttf");
// The path must stay equal to fontPath, which is what the tests serve, count and look up in the
// cache.
const QByteArray manifestText = "Sample Sans\tregular=/s/sample/v1/regular.ttf\n";
// No process has this id: Linux gives out ids below 2^22.
constexpr qint64 endedRun = 999999999;

struct Setup {
    Setup()
    {
        // A failed check would only leave the constructor and let the test go on without a server,
        // so the process stops here.
        if (!server.listen())
            qFatal("cannot listen on 127.0.0.1");
    }

    // An empty program name gives a loader that works without a sanitizer.
    std::unique_ptr<WebFontLoader> loader(QString sanitizer = FontSanitizer::installedProgram())
    {
        WebFontSources sources{FontManifest::parse(manifestText), cache.path(), server.baseUrl()};
        sources.sanitizer = std::move(sanitizer);
        // Failures of the network are forgotten after 100 ms; refused files are not.
        return std::make_unique<WebFontLoader>(sources, FontDownloader::Settings{6, 100, 5000});
    }

    FontDiskCache diskCache() const { return FontDiskCache(cache.path()); }
    QString cacheFile() const { return diskCache().pathFor(fontPath); }
    QStringList cacheFiles() const { return QDir(cache.path()).entryList({QStringLiteral("*.font")}, QDir::Files); }
    QString checksFolder() const { return QDir(cache.path()).filePath(QStringLiteral("checks")); }
    QStringList journals() const
    {
        return QDir(checksFolder()).entryList({QStringLiteral("run-*.journal")}, QDir::Files);
    }

    // A journal as a run that ended uncleanly leaves it: the font first drawn under another
    // address (the same bytes are the same file) `agoMs` before the end, and a crash line when it
    // crashed.
    void leaveJournal(const QByteArray &font, qint64 agoMs, bool crashed) const
    {
        QDir().mkpath(checksFolder());
        QFile journal(QDir(checksFolder()).filePath(QStringLiteral("run-%1.journal").arg(endedRun)));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        journal.write(QByteArray::number(now - agoMs) + ' ' + FontDiskCache::hashOf(font).toHex()
                      + " /s/other/v1/regular.ttf\n");
        journal.write(QByteArray::number(now) + ' ' + QByteArray(64, 'a') + " /s/another/v1/regular.ttf\n");
        if (crashed)
            journal.write(QByteArray::number(now) + " crashed\n");
    }

    LoopbackHttpServer server;
    QTemporaryDir cache;
};

ResolvedFont load(WebFontLoader &loader) { return loadStyle(loader, QStringLiteral("Sample Sans")); }

// The genuine fixture as the sanitizer writes it.
QByteArray sanitized(const QByteArray &font)
{
    QTemporaryDir work;
    QFile input(work.filePath(QStringLiteral("input.ttf")));
    if (!input.open(QIODevice::WriteOnly) || input.write(font) != font.size())
        qFatal("cannot write a font");
    // Closing writes out what is still buffered; the sanitizer reads the file by its name and must
    // find all of it.
    input.close();
    return FontSanitizer(FontSanitizer::installedProgram()).sanitize(input.fileName(), 1 << 24).data;
}

// A stand-in for the sanitizer: a shell script with the given body.
QString standIn(const QTemporaryDir &folder, const QByteArray &body)
{
    const QString path = folder.filePath(QStringLiteral("stand-in"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + body + "\n") < 0)
        qFatal("cannot write a script");
    // Without the execute bit the script could not be started. Its text is written out and the
    // file closed when the QFile goes at the return, before a caller can run it.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class FontSanitizerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps Qt Test from running the other tests, which would
        // otherwise fail one by one for the same reason.
        if (FontSanitizer::installedProgram().isEmpty())
            QFAIL("ots-sanitize is missing (Debian package opentype-sanitizer; scripts/install-deps installs it)");
    }

    void craftedFilesNeverReachTheCacheOrQt_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("passesTheBasicChecks");
        const QByteArray font = abeezeeRegular();
        // With its sums repaired this file gets past the basic checks, so it is left to the
        // sanitizer to refuse it. The other rows are already caught by isIntactSfnt().
        QTest::newRow("garbled outlines, sums repaired") << withGarbledOutlines(font) << true;
        QTest::newRow("230 entries sharing one table") << withEntriesSharingOneTable(font, "glyf", 230) << false;
        QTest::newRow("a tag listed twice") << withEntriesSharingOneTable(font, "glyf", 1, true) << false;
        QTest::newRow("two tables sharing bytes") << withOverlappingTables(font, "loca", "glyf") << false;
    }
    void craftedFilesNeverReachTheCacheOrQt()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, passesTheBasicChecks);
        // Pins down which stage has to refuse the file, so that a row cannot pass for the wrong
        // reason.
        QCOMPARE(isIntactSfnt(reply), passesTheBasicChecks);
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::ok(reply));
        auto loader = setup.loader();
        const int families = int(QFontDatabase::families().size());
        QVERIFY(load(*loader).failed());
        QCOMPARE(int(QFontDatabase::families().size()), families);
        // Retried, as work on the file may go on for a moment after the failure is told. Only
        // files directly in the cache folder are listed, so the checks folder does not count.
        QTRY_COMPARE(QDir(setup.cache.path()).entryList(QDir::Files), QStringList());
        // Longer than the 100 ms after which a network failure is forgotten. That the second load
        // fails with still one request shows the file itself was refused.
        QTest::qWait(200);
        QVERIFY(load(*loader).failed());
        QCOMPARE(setup.server.requestCount(fontPath), 1);
    }

    void theCacheKeepsTheSanitizedFile()
    {
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::ok(abeezeeRegular()));
        // The loader is a temporary and ends with this statement, so the cache is read after the
        // run is over.
        QVERIFY(load(*setup.loader()).ready());
        const auto entry = setup.diskCache().read(fontPath);
        QVERIFY(entry && entry->sanitized);
        QCOMPARE(entry->font, sanitized(abeezeeRegular()));
        // Guards the line above: if the sanitizer gave back its input unchanged, equality would
        // not tell its output from the reply.
        QVERIFY(entry->font != abeezeeRegular());
        // The next run draws it from the cache, asking nothing.
        const ResolvedFont again = load(*setup.loader());
        QVERIFY(again.ready());
        QCOMPARE(again.source, QStringLiteral("disk"));
        QCOMPARE(setup.server.requestCount(fontPath), 1);
    }

    void onlyACacheFileThatPassedIsUsed_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::newRow("a font put in the file's place") << "raw";
        QTest::newRow("the file of another address") << "other address";
        QTest::newRow("the font changed after its record") << "changed";
        QTest::newRow("written while no sanitizer was installed") << "unsanitized";
        QTest::newRow("written before glyphs were checked") << "glyphs unchecked";
    }
    void onlyACacheFileThatPassedIsUsed()
    {
        QFETCH(QString, swap);
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::ok(abeezeeRegular()));
        const FontDiskCache cache = setup.diskCache();
        const QByteArray font = sanitized(abeezeeRegular());
        QFile place(setup.cacheFile());
        if (swap == u"raw") {
            QVERIFY(place.open(QIODevice::WriteOnly));
            place.write(withGarbledOutlines(abeezeeRegular()));
            place.close();
        } else if (swap == u"other address") {
            QVERIFY(cache.write(QStringLiteral("/s/other/v1/regular.ttf"), {font, {}, true, true}));
            QVERIFY(QFile::rename(cache.pathFor(QStringLiteral("/s/other/v1/regular.ttf")), setup.cacheFile()));
        } else if (swap == u"changed") {
            QVERIFY(cache.write(fontPath, {font, {}, true, true}));
            QVERIFY(place.open(QIODevice::ReadWrite));
            QByteArray bytes = place.readAll();
            bytes[bytes.size() - 10] = char(bytes[bytes.size() - 10] ^ 1);
            place.seek(0);
            place.write(bytes);
            place.close();
        } else if (swap == u"unsanitized") {
            QVERIFY(cache.write(fontPath, {abeezeeRegular(), {}, false, true}));
        } else {
            QVERIFY(cache.write(fontPath, {font, {}, true, false}));
        }
        const ResolvedFont font2 = load(*setup.loader());
        QVERIFY(font2.ready());
        QCOMPARE(font2.source, QStringLiteral("network"));
        QCOMPARE(setup.server.requestCount(fontPath), 1);
        QVERIFY(cache.read(fontPath)->sanitized);
    }

    void withoutTheSanitizerTheBasicChecksRemain()
    {
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::ok(abeezeeRegular()));
        QVERIFY(load(*setup.loader(QString())).ready());
        const auto entry = setup.diskCache().read(fontPath);
        // The entry says that no sanitizer saw it, which is how a later run that has one knows to
        // fetch the font anew.
        QVERIFY(entry && !entry->sanitized);
        QCOMPARE(entry->font, abeezeeRegular());

        // The missing sanitizer is named once on standard error, however often it is asked for.
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The cache folder holds no such program, so the search finds nothing. The probe itself is
        // started by its full path and does not need PATH.
        environment.insert(QStringLiteral("PATH"), setup.cache.path());
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(), {QLatin1String(printSanitizerFlag)});
        QVERIFY(probe.waitForFinished(10000));
        // Two lookups, each printing an empty name and a line end.
        QCOMPARE(probe.readAllStandardOutput(), QByteArray("\n\n"));
        const QList<QByteArray> lines = probe.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("opentype-sanitizer"), lines[0].constData());
    }

    void aSanitizerGoneWrongNeverTakesTheProgramDown_data()
    {
        QTest::addColumn<QByteArray>("script");
        // With exec the sleep takes the place of the shell, so ending the one process ends it all.
        QTest::newRow("hangs") << QByteArray("exec sleep 30");
        QTest::newRow("crashes") << QByteArray("kill -SEGV $$");
        // The shell cannot keep zero bytes in a variable, so they become letters first;
        // 300,000,000 of them are far more than the 64 MiB set below.
        QTest::newRow("takes all memory") << QByteArray("x=$(head -c 300000000 /dev/zero | tr '\\0' a); echo ${#x}");
        // Fills the file named by the third argument until something outside stops it.
        QTest::newRow("writes without end") << QByteArray("exec cat /dev/zero > \"$3\"");
        QTest::newRow("refuses") << QByteArray("echo 'glyf: Failed to parse glyph 4' >&2; exit 1");
    }
    void aSanitizerGoneWrongNeverTakesTheProgramDown()
    {
        QFETCH(QByteArray, script);
        QTemporaryDir folder;
        const FontSanitizer sanitizer(standIn(folder, script), FontSanitizer::Limits{1000, 64 * 1024 * 1024});
        QFile input(folder.filePath(QStringLiteral("input.ttf")));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write(abeezeeRegular());
        input.close();
        // Each entry stands for something this process holds open, so a descriptor left on an
        // output file would raise the count.
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size(); };
        const qsizetype openBefore = openFiles();
        QElapsedTimer clock;
        clock.start();
        const FontSanitizer::Result result = sanitizer.sanitize(input.fileName(), 1 << 20);
        qInfo("%s in %lld ms", qPrintable(result.problem), clock.elapsed());
        // The rows fail in different ways; what they share is that none may count as sanitized.
        QVERIFY(result.outcome != FontSanitizer::Result::Sanitized);
        // Waiting for the script that sleeps 30 seconds to end by itself would break this bound.
        QVERIFY(clock.elapsed() < 5000);
        // Nothing of its output is left, on disk or open.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("input.ttf"), QStringLiteral("stand-in")}));
        QCOMPARE(openFiles(), openBefore);
    }

    void aFileDrawnJustBeforeACrashIsCheckedAnewWhereverItIsCached_data()
    {
        QTest::addColumn<qint64>("drawnBeforeTheEnd");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<QString>("source");
        QTest::newRow("drawn just before a crash") << qint64(0) << true << "network";
        QTest::newRow("drawn long before a crash") << 2 * FontRunJournal::suspectWindowMs << true << "disk";
        QTest::newRow("drawn just before a kill") << qint64(0) << false << "disk";
    }
    void aFileDrawnJustBeforeACrashIsCheckedAnewWhereverItIsCached()
    {
        QFETCH(qint64, drawnBeforeTheEnd);
        QFETCH(bool, crashed);
        QFETCH(QString, source);
        Setup setup;
        setup.server.serve(fontPath, LoopbackHttpServer::ok(abeezeeRegular()));
        const QByteArray font = sanitized(abeezeeRegular());
        QVERIFY(setup.diskCache().write(fontPath, {font, {}, true, true}));
        setup.leaveJournal(font, drawnBeforeTheEnd, crashed);
        {
            auto loader = setup.loader();
            const ResolvedFont loaded = load(*loader);
            QVERIFY(loaded.ready());
            QCOMPARE(loaded.source, source);
            QVERIFY(setup.journals().isEmpty());
            // This run notes it once drawn, and removes its journal as it ends.
            loader->noteDrawn(loaded);
            QCOMPARE(setup.journals(),
                     QStringList{QStringLiteral("run-%1.journal").arg(QCoreApplication::applicationPid())});
        }
        QVERIFY(setup.journals().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Handled before Qt Test sees the arguments. The test of the missing sanitizer starts this
    // program again with the flag, to get a process in which nothing has been looked up yet.
    if (argc >= 2 && qstrcmp(argv[1], printSanitizerFlag) == 0) {
        // Asked twice, so that a warning repeated at each lookup would show as a second line.
        for (int i = 0; i < 2; ++i)
            std::printf("%s\n", qUtf8Printable(FontSanitizer::installedProgram()));
        return 0;
    }
    return runTests<FontSanitizerTest>(argc, argv);
}

#include "font_sanitizer_test.moc"
