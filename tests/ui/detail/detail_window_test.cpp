// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The detail screen's list on the real window, while its fonts arrive: End and Page Down must reach
// the last pairing row in bounded time, whatever the size, spacing, theme and window, and the
// program must stay responsive with bounded memory on the way. Rows change height as their fonts
// come in, which is what moved the end of the list under the view. Each case is the program's own
// host routine in a child process on the xcb platform (the test runs under a virtual X server),
// against a server on 127.0.0.1 that hands out a fixture font for every file, a little late; a
// child that stops answering is ended and reported as hung.
#include "detail/detail_rows_model.h"
#include "font_fixtures.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "process_status.h"
#include "program_probe.h"
#include "renderer_choice.h"
#include "state/font_properties.h"
#include "state/theme_switcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const char *caseFlag = "--case";
// From the key to the last row standing at the foot of the list.
constexpr int reachBoundMs = 5000;
// The program with its catalogue and a detail screen takes about 100 MiB with the software
// renderer and 200 MiB with OpenGL in software; a layout that makes rows without end grows by
// 25 MiB a second and more, without bound.
constexpr qint64 memoryBoundKib = 400 * 1024;

// What one case does, given on the command line: the family, the preview size, the body line
// spacing (0.5: unset), the theme, the window's size and the keys: "End" (Home, then End) or
// "PageDown" (Page Down until the list stops moving).
struct Case {
    QString name;
    QString method;
    double size = 20;
    double lineSpacing = 0.5;
    bool dark = false;
    QSize window{480, 860};
    QString keys;
};

// The child: opens the family's detail screen, waits for its first rows to be drawn in their
// fonts, presses the keys and reports when the last pairing row stands at the foot of the list:
// "reached ms=… kib=…", or "stopped" when the list came to rest above it.
void runCase(MainWindow &window, PlatformServices &services, const Case &c)
{
    window.resize(c.window);
    LetterwellApplication &application = LetterwellApplication::of(window.engine());
    application.themeSwitcher().setDark(c.dark);
    application.fontProperties().setFontSize(c.size);

    auto *step = new QTimer(&window);
    auto *clock = new QElapsedTimer;
    QObject::connect(
        step, &QTimer::timeout, &window,
        [&window, &services, &application, c, step, clock, stage = 0, peakKib = qint64(0), lastY = qreal(-1), still = 0,
         presses = 0]() mutable {
            QQuickItem *root = window.contentItem();
            peakKib = std::max(peakKib, processStatusKiB("VmRSS:"));
            if (stage == 0) {
                // Search the home screen for the family, and open its detail screen as the sheet's
                // button does.
                QQuickItem *home = findItem(root, QStringLiteral("fontList"));
                if (!home)
                    return;
                home->property("families").value<QObject *>()->setProperty("filterText", c.name);
                QQuickItem *card = findItem(root, QStringLiteral("fontCell_") + c.method);
                if (!card)
                    return;
                QQmlComponent open(window.engine());
                open.setData(
                    "import QtQml\nimport Letterwell\n"
                    "QtObject { required property var info; Component.onCompleted: Navigation.showDetail(info) }",
                    QUrl());
                delete open.createWithInitialProperties({{QStringLiteral("info"), card->property("info")}});
                stage = 1;
                return;
            }
            QQuickItem *list = findItem(root, QStringLiteral("detailList"));
            QObject *state =
                list ? list->parentItem()->findChild<QObject *>(QStringLiteral("detailPageState")) : nullptr;
            if (!list || !state) {
                state = root->findChild<QObject *>(QStringLiteral("detailPageState"));
                if (!list || !state)
                    return;
            }
            if (stage == 1) {
                if (!state->property("openingResetDone").toBool())
                    return;
                application.fontProperties().setLineSpacing(c.lineSpacing);
                clock->start();
                stage = 2;
                return;
            }
            if (stage == 2) {
                // Give the first screenful's fonts time to come (the server answers after 150 ms); the
                // keys go to the window that has the keyboard.
                window.requestActivate();
                if (clock->elapsed() < 1200 || !window.isActive())
                    return;
                if (c.keys == u"End") {
                    QTest::keyClick(&window, Qt::Key_Home);
                    QTest::keyClick(&window, Qt::Key_End);
                }
                clock->start();
                stage = 3;
                return;
            }
            // The last row is the base family's pairing (the catalogue's pairings come before it).
            const auto *rows = state->property("rows").value<QAbstractItemModel *>();
            const QString lastName = QStringLiteral("pairingCell_")
                + rows->index(rows->rowCount() - 1, 0).data(DetailRowsModel::TextRole).toString();
            QQuickItem *last = findItem(list, lastName);
            const qreal contentY = list->property("contentY").toDouble();
            const bool shown = last && last->isVisible()
                && qAbs(last->mapToScene({0, last->height()}).y() - list->mapToScene({0, list->height()}).y()) < 1;
            const qreal y = contentY;
            still = y == lastY ? still + 1 : 0;
            lastY = y;
            if (c.keys == u"PageDown" && still >= 3 && !shown && presses < 40) {
                QTest::keyClick(&window, Qt::Key_PageDown);
                ++presses;
                still = 0;
                return;
            }
            if (shown && still >= 5) {
                std::printf("reached ms=%lld kib=%lld\n", clock->elapsed() - 5 * step->interval(), peakKib);
            } else if (clock->elapsed() > reachBoundMs * 2 || (still >= 50 && !shown)) {
                std::printf("stopped ms=%lld kib=%lld at=%.0f of=%.0f\n", clock->elapsed(), peakKib, y,
                            list->property("contentHeight").toDouble());
            } else {
                return;
            }
            std::fflush(stdout);
            finishLetterwell(0, services);
        });
    step->start(20);
}

} // namespace

class DetailWindowTest : public QObject {
    Q_OBJECT

    QString m_self;
    std::unique_ptr<LoopbackHttpServer> m_server;

public:
    DetailWindowTest() : m_self(QCoreApplication::applicationFilePath()) {}

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server: run under xvfb-run (ctest does)");
        // Every file of the shipped manifest is the fixture font, sent a little late, as a
        // server does, so that rows grow or shrink after they are made.
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        QFile manifest(QStringLiteral(":/assets/fontfiles.txt"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        const LoopbackHttpServer::Response font =
            LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 150);
        for (const QByteArray &line : manifest.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            for (qsizetype i = 1; i < fields.size(); ++i)
                m_server->serve(QString::fromUtf8(fields[i].mid(fields[i].indexOf('=') + 1)), font);
        }
    }

    void keysReachTheLastPairingRow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // family, size, body line spacing, theme, window, keys
        QTest::newRow("End at size 10") << QStringList{"Lato:lato", "10", "0.5", "light", "480x860", "End"};
        QTest::newRow("End at size 11.5, dark") << QStringList{"Lato:lato", "11.5", "0.5", "dark", "480x860", "End"};
        QTest::newRow("End at size 10, small window")
            << QStringList{"Lato:lato", "10", "0.5", "light", "360x700", "End"};
        QTest::newRow("End at size 10, Japanese")
            << QStringList{"Noto Sans JP:notoSansJp", "10", "0.5", "light", "480x860", "End"};
        QTest::newRow("End with line spacing 1") << QStringList{"Lato:lato", "20", "1.0", "light", "480x860", "End"};
        QTest::newRow("End at size 50") << QStringList{"Lato:lato", "50", "0.5", "light", "480x860", "End"};
        QTest::newRow("Page Down at size 10") << QStringList{"Lato:lato", "10", "0.5", "light", "480x860", "PageDown"};
        QTest::newRow("Page Down with line spacing 1")
            << QStringList{"Lato:lato", "20", "1.0", "dark", "480x860", "PageDown"};
    }
    void keysReachTheLastPairingRow()
    {
        QFETCH(QStringList, arguments);
        // A first run on fresh folders: nothing cached, nothing stored.
        QTemporaryDir profile;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"), m_server->baseUrl());
        child.setProcessEnvironment(environment);
        child.start(m_self, QStringList{QLatin1String(caseFlag)} + arguments);
        const bool ended = QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 60000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QString report = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u'\n').last();
        qInfo("%s", qPrintable(report));
        QVERIFY2(ended, "the program stopped answering");
        QVERIFY2(report.startsWith(u"reached"), qPrintable(report));
        const auto figure = [&](const QString &name) {
            return report.section(name + u'=', 1).section(u' ', 0, 0).toLongLong();
        };
        QVERIFY2(figure(QStringLiteral("ms")) < reachBoundMs, qPrintable(report));
        QVERIFY2(figure(QStringLiteral("kib")) < memoryBoundKib, qPrintable(report));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 8 && qstrcmp(argv[1], caseFlag) == 0) {
        const QStringList window = QString::fromLatin1(argv[6]).split(u'x');
        const QStringList family = QString::fromUtf8(argv[2]).split(u':');
        const Case c{family.value(0),
                     family.value(1),
                     QString::fromLatin1(argv[3]).toDouble(),
                     QString::fromLatin1(argv[4]).toDouble(),
                     qstrcmp(argv[5], "dark") == 0,
                     QSize(window.value(0).toInt(), window.value(1).toInt()),
                     QString::fromLatin1(argv[7])};
        // Drawn as the program draws on this machine.
        chooseRenderer();
        runProgramProbe(1, argv,
                        [c](MainWindow &mainWindow, PlatformServices &services) { runCase(mainWindow, services, c); });
    }
    return runTests<DetailWindowTest>(argc, argv);
}

#include "detail_window_test.moc"
