// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The guard against fonts that crash the program, on real runs: the program's own host routine in
// child processes (this test started as a session) that a font server on 127.0.0.1 serves, killed
// with SIGKILL, crashed with SIGSEGV, or ending cleanly; and on the family's sheet, which says when
// a file was set aside and draws it again on "Try again".
#include "app_screen.h"
#include "font_fixtures.h"
#include "fonts/font_disk_cache.h"
#include "fonts/font_run_journal.h"
#include "fonts/font_sanitizer.h"
#include "fonts/web_font_loader.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "program_probe.h"
#include "test_environment.h"

#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

const char *sessionFlag = "--session";

QString checksFolder(const QString &cacheHome)
{
    return QDir(cacheHome).filePath(QStringLiteral("letterwell/fonts/checks"));
}

// A session draws the home screen, and once its journal names a file: waits to be killed
// ("wait"), crashes ("crash") or ends as closing the window does ("clean").
void runSession(MainWindow &window, PlatformServices &services, const QString &mode)
{
    const QString journal = QDir(checksFolder(qEnvironmentVariable("XDG_CACHE_HOME")))
                                .filePath(QStringLiteral("run-%1.journal").arg(QCoreApplication::applicationPid()));
    auto *poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [journal, mode, &services, poll] {
        QFile file(journal);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            return;
        poll->stop();
        std::printf("drawing\n");
        std::fflush(stdout);
        if (mode == u"crash")
            std::raise(SIGSEGV);
        else if (mode == u"clean")
            finishLetterwell(0, services);
    });
    poll->start(20);
}

QByteArray sanitized(const QByteArray &font)
{
    QTemporaryDir work;
    QFile input(work.filePath(QStringLiteral("input.ttf")));
    if (!input.open(QIODevice::WriteOnly) || input.write(font) != font.size())
        qFatal("cannot write a font");
    input.close();
    return FontSanitizer(FontSanitizer::installedProgram()).sanitize(input.fileName(), 1 << 24).data;
}

QSet<QByteArray> hashesIn(const QString &path)
{
    QFile file(path);
    QSet<QByteArray> hashes;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                hashes.insert(line);
        }
    }
    return hashes;
}

} // namespace

class CrashGuardTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    QByteArray m_hash; // of the sanitised file every address serves

    QString checks() const { return checksFolder(qEnvironmentVariable("XDG_CACHE_HOME")); }
    QSet<QByteArray> list(const QString &name) const { return hashesIn(QDir(checks()).filePath(name)); }

    // Runs a session to its end (or kills it once it draws); returns how it ended.
    QProcess::ExitStatus runSession(const QString &mode)
    {
        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"), m_server.baseUrl());
        session.setProcessEnvironment(environment);
        session.start(QCoreApplication::applicationFilePath(), {QLatin1String(sessionFlag), mode});
        if (!QTest::qWaitFor([&] { return session.readAllStandardOutput().contains("drawing"); }, 30000))
            qWarning("the session drew nothing");
        if (mode == u"wait")
            ::kill(pid_t(session.processId()), SIGKILL);
        session.waitForFinished(30000);
        return session.exitStatus();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        const QByteArray font = abeezeeRegular();
        serveAtEveryShippedAddress(m_server, font);
        m_hash = FontDiskCache::hashOf(sanitized(font)).toHex();
    }

    void init()
    {
        QDir(QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("letterwell"))).removeRecursively();
    }

    // The addresses fetched so far whose files are in the cache, with their request counts.
    QHash<QString, int> cached() const
    {
        const FontDiskCache cache(QDir(checks()).filePath(QStringLiteral("..")));
        QHash<QString, int> counts;
        for (const QString &path : m_server.requestedPaths()) {
            if (QFileInfo::exists(cache.pathFor(path)))
                counts.insert(path, m_server.requestCount(path));
        }
        return counts;
    }

    void killedRunsSetNothingAside()
    {
        for (int run = 0; run < 2; ++run)
            QCOMPARE(runSession(QStringLiteral("wait")), QProcess::CrashExit);
        {
            // What the next start makes of the second kill (the second run read the first).
            const FontRunJournal start(checks());
            QVERIFY(!start.isSuspect(QByteArray::fromHex(m_hash)));
        }
        QVERIFY(list(QStringLiteral("suspect-fonts")).isEmpty());
        QVERIFY(list(QStringLiteral("refused-fonts")).isEmpty());
        // A clean run draws from the cache what the killed ones fetched, and remembers what it drew.
        const QHash<QString, int> before = cached();
        QVERIFY(!before.isEmpty());
        QCOMPARE(runSession(QStringLiteral("clean")), QProcess::NormalExit);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(m_server.requestCount(it.key()), it.value());
        QCOMPARE(list(QStringLiteral("drawn-fonts")), QSet<QByteArray>{m_hash});
        QCOMPARE(QDir(checks()).entryList({QStringLiteral("*.journal")}), QStringList());
    }

    void aFileDrawnBeforeTwoCrashesIsSetAsideUnlessACleanRunDrewIt()
    {
        QCOMPARE(runSession(QStringLiteral("crash")), QProcess::CrashExit);
        // The next start fetches and checks the suspect afresh, under every address it was cached
        // under.
        const int requests = m_server.totalRequests();
        QCOMPARE(runSession(QStringLiteral("crash")), QProcess::CrashExit);
        QVERIFY(m_server.totalRequests() > requests);
        QCOMPARE(list(QStringLiteral("suspect-fonts")), QSet<QByteArray>{m_hash});
        {
            FontRunJournal start(checks());
            QVERIFY(start.isRefused(QByteArray::fromHex(m_hash)));
            QCOMPARE(list(QStringLiteral("refused-fonts")), QSet<QByteArray>{m_hash});
            // The user's "Try again".
            start.forgive(QByteArray::fromHex(m_hash));
        }
        QVERIFY(list(QStringLiteral("refused-fonts")).isEmpty());
        // Drawn in a clean run, it is cleared and never set aside again.
        QCOMPARE(runSession(QStringLiteral("clean")), QProcess::NormalExit);
        QVERIFY(list(QStringLiteral("suspect-fonts")).isEmpty());
        for (int run = 0; run < 2; ++run)
            QCOMPARE(runSession(QStringLiteral("crash")), QProcess::CrashExit);
        const FontRunJournal start(checks());
        QVERIFY(!start.isRefused(QByteArray::fromHex(m_hash)));
        QVERIFY(list(QStringLiteral("refused-fonts")).isEmpty());
    }

    void theSheetOffersToTryASetAsideFileAgain()
    {
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        AppScreen app;
        const QString fonts = QDir(app.services().cacheDirectory()).filePath(QStringLiteral("fonts"));
        const QString address = shippedAddress(QStringLiteral("ABeeZee"));
        const QByteArray font = sanitized(abeezeeRegular());
        QVERIFY(FontDiskCache(fonts).write(address, {font, {}, true, true}));
        QVERIFY(QDir().mkpath(QDir(fonts).filePath(QStringLiteral("checks"))));
        QFile refused(QDir(fonts).filePath(QStringLiteral("checks/refused-fonts")));
        QVERIFY(refused.open(QIODevice::WriteOnly));
        refused.write(m_hash + '\n');
        refused.close();
        QVERIFY(app.start());

        app.click(app.find(QStringLiteral("fontCell_aBeeZee")));
        QQuickItem *sheet = app.find(QStringLiteral("fontBottomSheet"));
        QVERIFY(sheet);
        QQuickItem *note = app.find(QStringLiteral("sheetSetAsideNote"), sheet);
        QVERIFY(note);
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(app.find(QStringLiteral("sheetSetAsideText"), sheet)->property("text").toString(),
                 WebFontLoader::setAsideReason());
        QQuickItem *tryAgain = app.find(QStringLiteral("sheetTryAgainButton"), sheet);
        QCOMPARE(tryAgain->property("text").toString(), QStringLiteral("Try again"));
        app.click(tryAgain);
        QTRY_VERIFY(!note->isVisible());
        // Drawn in its own font from the cache, and no longer set aside for later runs.
        QTRY_VERIFY(app.find(QStringLiteral("sheetFamilyName"), sheet)
                        ->property("font")
                        .value<QFont>()
                        .family()
                        .startsWith(QStringLiteral("Letterwell ")));
        QVERIFY(hashesIn(refused.fileName()).isEmpty());
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], sessionFlag) == 0) {
        const QString mode = QString::fromLocal8Bit(argv[2]);
        runProgramProbe(argc, argv,
                        [mode](MainWindow &window, PlatformServices &services) { runSession(window, services, mode); });
    }
    return runTests<CrashGuardTest>(argc, argv);
}

#include "crash_guard_test.moc"
