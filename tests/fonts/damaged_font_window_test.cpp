// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged font files on the real window. Only there does Qt Quick draw text through OpenGL and
// its distance-field glyph cache, whose rasteriser reads a font's outlines on the render thread;
// the offscreen platform never does. Each session is the program's own host routine in a child
// process on the xcb platform (the test runs under a virtual X server), paging through the home
// screen while a server on 127.0.0.1, or the disk cache, hands it nothing but damaged files.
#include "damaged_fonts.h"
#include "font_fixtures.h"
#include "fonts/font_disk_cache.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "program_probe.h"

#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>

namespace {

const char *sessionFlag = "--session";
constexpr int pagesPerSession = 8;
constexpr int pageMs = 600;

// One run of the program: pages down the home screen, giving each screenful time to fetch and
// draw its fonts, then reports and ends the way the program does.
void runSession(MainWindow &window, PlatformServices &services)
{
    auto *pager = new QTimer(&window);
    QObject::connect(pager, &QTimer::timeout, &window, [&window, &services, pages = 0]() mutable {
        QQuickItem *list = findItem(window.contentItem(), QStringLiteral("fontList"));
        if (!list || !window.isExposed())
            return;
        if (pages++ == pagesPerSession) {
            std::printf("survived\n");
            std::fflush(stdout);
            finishLetterwell(0, services);
        }
        list->setProperty("contentY", list->property("contentY").toReal() + list->height());
    });
    pager->start(pageMs);
}

// Every file address of the shipped manifest.
QStringList manifestAddresses()
{
    QFile manifest(QStringLiteral(":/assets/fontfiles.txt"));
    if (!manifest.open(QIODevice::ReadOnly))
        qFatal("the shipped manifest is missing");
    QStringList addresses;
    for (const QByteArray &line : manifest.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        for (qsizetype i = 1; i < fields.size(); ++i)
            addresses.append(QString::fromUtf8(fields[i].mid(fields[i].indexOf('=') + 1)));
    }
    return addresses;
}

// Damaged copies of real fonts (the fixtures and the Roboto files shipped in the program's
// resources): about 1 % of the bits behind the table directory flipped, which leaves the files
// looking like fonts to a structure check and to Qt. Roboto's regular file with seed 44 is one
// that crashed the distance-field rasteriser when drawn; it is in every session's set.
QList<QByteArray> damagedFiles(quint32 seed)
{
    const QByteArray robotoRegular = fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
    QList<QByteArray> files{withFlippedBits(robotoRegular, 0.01, 44, sfntDirectoryEnd(robotoRegular))};
    for (const QByteArray &font : {robotoRegular, fontFile(QStringLiteral(":/fonts/Roboto-Italic.ttf")),
                                   fontFile(QStringLiteral(":/fonts/Roboto-Bold.ttf")), abeezeeRegular()}) {
        for (quint32 i = 0; i < 6; ++i)
            files.append(withFlippedBits(font, 0.01, seed * 100 + i, sfntDirectoryEnd(font)));
    }
    return files;
}

} // namespace

class DamagedFontWindowTest : public QObject {
    Q_OBJECT

    QString m_self;
    QStringList m_addresses;

    QString cacheFolder() const
    {
        return QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("letterwell/fonts"));
    }

    // How the session's window draws text: from distance fields, or painted by the software
    // renderer.
    enum class Drawing { OpenGL, Software };

    // Runs one session against the server; returns what went wrong, or nothing.
    QString runSession(const LoopbackHttpServer &server, Drawing drawing = Drawing::OpenGL)
    {
        return runSession(server.baseUrl(), drawing);
    }
    QString runSession(const QString &serverBase, Drawing drawing = Drawing::OpenGL)
    {
        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.remove(QStringLiteral("QSG_RHI_BACKEND"));
        if (drawing == Drawing::OpenGL)
            environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        else
            environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"), serverBase);
        session.setProcessEnvironment(environment);
        session.start(m_self, {QLatin1String(sessionFlag)});
        const bool ended = QTest::qWaitFor([&] { return session.state() == QProcess::NotRunning; },
                                           (pagesPerSession + 20) * pageMs + 20000);
        if (!ended) {
            session.kill();
            session.waitForFinished();
            return QStringLiteral("hung");
        }
        if (session.exitStatus() == QProcess::CrashExit)
            return QStringLiteral("crashed (signal %1)").arg(session.exitCode());
        if (!session.readAllStandardOutput().contains("survived"))
            return QStringLiteral("ended early: ") + QString::fromLocal8Bit(session.readAllStandardError().right(500));
        return {};
    }

    void serveDamaged(LoopbackHttpServer &server, quint32 seed)
    {
        const QList<QByteArray> files = damagedFiles(seed);
        for (qsizetype i = 0; i < m_addresses.size(); ++i)
            server.serve(m_addresses[i], LoopbackHttpServer::ok(files[i % files.size()]));
    }

    // Files that pass every checksum and the sanitizer, with outlines that crash Qt's
    // distance-field generator on the render thread: the same bytes under every address, as a
    // hostile server sends them.
    void serveRendererCrashing(LoopbackHttpServer &server)
    {
        QList<QByteArray> crafted;
        for (const quint32 seed : rendererCrashingSeeds)
            crafted.append(withFlippedOutlineBits(abeezeeRegular(), 8, seed));
        for (qsizetype i = 0; i < m_addresses.size(); ++i)
            server.serve(m_addresses[i], LoopbackHttpServer::ok(crafted[i % crafted.size()]));
    }

    // No address was fetched more than once in one run (a refused file is not fetched again).
    static QString refetched(const LoopbackHttpServer &server)
    {
        for (const QString &path : server.requestedPaths()) {
            if (server.requestCount(path) > 1)
                return path;
        }
        return {};
    }

public:
    DamagedFontWindowTest() : m_self(QCoreApplication::applicationFilePath()) {}

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server: run under xvfb-run (ctest does)");
        m_addresses = manifestAddresses();
        QVERIFY(m_addresses.size() > 3000);
    }

    void damagedFilesFromTheServerNeverCrash()
    {
        QStringList failures;
        for (quint32 session = 1; session <= 6; ++session) {
            QDir(cacheFolder()).removeRecursively();
            LoopbackHttpServer server;
            QVERIFY(server.listen());
            serveDamaged(server, session);
            const QString failure = runSession(server);
            if (!failure.isEmpty())
                failures.append(QStringLiteral("session %1 %2").arg(session).arg(failure));
            qInfo("session %u: %d requests", session, server.totalRequests());
            if (server.totalRequests() < 20)
                failures.append(QStringLiteral("session %1 fetched too few fonts to tell").arg(session));
            if (const QString path = refetched(server); !path.isEmpty())
                failures.append(QStringLiteral("session %1 fetched %2 again").arg(session).arg(path));
            // Nothing damaged was kept for the next start (downloads cut short by the end of the
            // session leave unfinished files, which are never read).
            if (const QStringList kept = QDir(cacheFolder()).entryList({QStringLiteral("*.font")}, QDir::Files);
                !kept.isEmpty())
                failures.append(QStringLiteral("session %1 cached %2 files").arg(session).arg(kept.size()));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    void craftedFilesNeverCrashNorStayForTheNextStart()
    {
        // Files a hostile server crafts so that every checksum holds: outlines that cannot be
        // parsed, and directories whose entries share a table. The sanitizer refuses them before
        // anything is cached or drawn; a start on the same folders without a server is clean.
        QDir(cacheFolder()).removeRecursively();
        QList<QByteArray> crafted;
        for (const QByteArray &font : {fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf")),
                                       fontFile(QStringLiteral(":/fonts/Roboto-Bold.ttf")), abeezeeRegular()}) {
            crafted += {withGarbledOutlines(font), withEntriesSharingOneTable(font, "glyf", 230),
                        withOverlappingTables(font, "loca", "glyf")};
        }
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        for (qsizetype i = 0; i < m_addresses.size(); ++i)
            server.serve(m_addresses[i], LoopbackHttpServer::ok(crafted[i % crafted.size()]));
        QString failure = runSession(server);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(server.totalRequests() >= 20);
        QCOMPARE(QDir(cacheFolder()).entryList({QStringLiteral("*.font")}, QDir::Files), QStringList());
        failure = runSession(QStringLiteral("http://127.0.0.1:9"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void outlinesTheRendererCannotDrawNeverCrashNorStay()
    {
        // Twice over the same folders, the second time offline.
        QDir(cacheFolder()).removeRecursively();
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        serveRendererCrashing(server);
        QString failure = runSession(server);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(server.totalRequests() >= 20);
        failure = runSession(QStringLiteral("http://127.0.0.1:9"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void outlinesTheRendererCannotDrawArePaintedWithoutItAndCheckedWithIt()
    {
        // The software renderer paints the same outlines from FreeType, without the distance-field
        // generator: they are drawn, and kept as not drawn as distance fields, so that a start
        // with OpenGL fetches them anew, draws them in the check and refuses them.
        QDir(cacheFolder()).removeRecursively();
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        serveRendererCrashing(server);
        QString failure = runSession(server, Drawing::Software);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const int softwareRequests = server.totalRequests();
        QVERIFY(softwareRequests >= 20);
        QVERIFY(!QDir(cacheFolder()).entryList({QStringLiteral("*.font")}, QDir::Files).isEmpty());
        failure = runSession(server, Drawing::OpenGL);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(server.totalRequests() >= softwareRequests + 20);
    }

    void damagedFilesInTheCacheNeverCrash()
    {
        // A cache filled by an earlier, careless version of the program, or by a forger; the
        // server now sends damaged files too.
        QStringList failures;
        for (quint32 session = 1; session <= 3; ++session) {
            QDir(cacheFolder()).removeRecursively();
            QVERIFY(QDir().mkpath(cacheFolder()));
            const FontDiskCache cache(cacheFolder());
            const QList<QByteArray> files = damagedFiles(session + 50);
            for (qsizetype i = 0; i < 600; ++i) {
                // Half of them with a record that claims they passed, as only a forger writes it:
                // the checks at registration still hold.
                if (i % 2) {
                    QVERIFY(cache.write(m_addresses[i], {files[i % files.size()], {}, true}));
                    continue;
                }
                QFile file(cache.pathFor(m_addresses[i]));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(files[i % files.size()]);
            }
            LoopbackHttpServer server;
            QVERIFY(server.listen());
            serveDamaged(server, session + 100);
            const QString failure = runSession(server);
            if (!failure.isEmpty())
                failures.append(QStringLiteral("session %1 %2").arg(session).arg(failure));
            // Each refused cache file is fetched once more, and that reply refused for the run.
            if (const QString path = refetched(server); !path.isEmpty())
                failures.append(QStringLiteral("session %1 fetched %2 again").arg(session).arg(path));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], sessionFlag) == 0)
        runProgramProbe(argc, argv, runSession);
    return runTests<DamagedFontWindowTest>(argc, argv);
}

#include "damaged_font_window_test.moc"
