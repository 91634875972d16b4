// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The room fonts take while the user pages through the home screen, served files as large as the
// largest families' by a server on 127.0.0.1: the folder of fonts in use (a copy of each file Qt
// draws, in the runtime folder: memory on most desktops) holds those of the cards on and near the
// screen, and the disk cache keeps to its limit at every write. The program runs in a child
// process (this test started as a session) whose folders the test measures as it pages.
#include "font_fixtures.h"
#include "large_fonts.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "program_probe.h"
#include "test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>

namespace {

const char *sessionFlag = "--session";
constexpr int pages = 12;
constexpr int pageMs = 700;
constexpr int cacheMib = 48;

int cardsAlive(QQuickItem *item)
{
    int cards = item->objectName().startsWith(QStringLiteral("fontCell_")) ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        cards += cardsAlive(child);
    return cards;
}

// Pages down the home screen, giving each page time to draw its fonts, and says how many cards
// were alive at each page.
void runSession(MainWindow &window, PlatformServices &services)
{
    auto *pager = new QTimer(&window);
    QObject::connect(pager, &QTimer::timeout, &window, [&window, &services, page = 0]() mutable {
        QQuickItem *list = findItem(window.contentItem(), QStringLiteral("fontList"));
        if (!list)
            return;
        std::printf("cards %d\n", cardsAlive(window.contentItem()));
        std::fflush(stdout);
        if (page++ == pages)
            finishLetterwell(0, services);
        list->setProperty("contentY", list->property("contentY").toReal() + list->height());
    });
    pager->start(pageMs);
}

// The bytes of the files below a folder whose names match, not following links.
qint64 bytesIn(const QString &folder, const QStringList &names)
{
    qint64 bytes = 0;
    QDirIterator it(folder, names, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += it.nextFileInfo().size();
    return bytes;
}

} // namespace

class FontsInUseTest : public QObject {
    Q_OBJECT

private slots:
    void largeFilesStayWithinTheirBoundsWhilePaging()
    {
        // Every file of the manifest 8 MB large (four times the disk cache's limit in a page).
        const QByteArray font = withManyGlyphs(abeezeeRegular(), 8 * 1024 * 1024);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        serveAtEveryShippedAddress(server, font);
        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"), server.baseUrl());
        environment.insert(QStringLiteral("LETTERWELL_FONT_CACHE_MIB"), QString::number(cacheMib));
        session.setProcessEnvironment(environment);
        session.start(QCoreApplication::applicationFilePath(), {QLatin1String(sessionFlag)});

        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QString cache = QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("letterwell/fonts"));
        qint64 mostInUse = 0;
        qint64 mostCached = 0;
        int mostCards = 0;
        QByteArray said;
        const bool ended = QTest::qWaitFor(
            [&] {
                mostInUse = std::max(mostInUse, bytesIn(runtime, {QStringLiteral("*.ttf")}));
                mostCached = std::max(mostCached, bytesIn(cache, {QStringLiteral("*.font")}));
                said += session.readAllStandardOutput();
                return session.state() == QProcess::NotRunning;
            },
            pages * pageMs + 60000);
        QVERIFY(ended);
        QCOMPARE(session.exitStatus(), QProcess::NormalExit);
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("cards "))
                mostCards = std::max(mostCards, line.mid(6).toInt());
        }
        QVERIFY(server.totalRequests() > 2 * mostCards);
        qInfo("at most %d cards alive; %lld MB in use, %lld MB cached", mostCards, mostInUse >> 20, mostCached >> 20);
        // The files of the cards alive, one held ahead, one let go of and those on their way to Qt:
        // one, or two on a loaded machine, where the next is prepared before Qt has taken the last.
        // (Holding every file asked for, this went past 33 files.)
        QVERIFY2(mostInUse <= (mostCards + 4) * qint64(font.size()), qPrintable(QString::number(mostInUse >> 20)));
        QVERIFY2(mostCached <= qint64(cacheMib) << 20, qPrintable(QString::number(mostCached >> 20)));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], sessionFlag) == 0)
        runProgramProbe(argc, argv, runSession);
    return runTests<FontsInUseTest>(argc, argv);
}

#include "fonts_in_use_test.moc"
