// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "build_config.h"
#include "catalogue/font_info.h"
#include "catalogue_records.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"
#include "program_probe.h"
#include "state/favorites.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

// Runs the program as a user would: separate processes on one XDG folder. Besides the real
// program, the test starts itself as a probe that runs the same host routine and then either
// makes a change through the shared objects or reports what it sees.
namespace {

// Turns this test binary into a probe. main() compares argv[1] with this flag and reads the action
// from argv[2], so every start of a probe has to pass the two in that order. The flag without an
// action runs the tests instead.
const char *probeFlag = "--probe";

// Pushes the screen of one category, as the drawer's and the sheet's chips do.
void showCategory(MainWindow &window, const QString &category)
{
    // The push is made by a throwaway QML object created in the window's own engine. The category
    // is pasted into a quoted QML string as it stands, so it must hold no quote or backslash.
    QQmlComponent push(window.engine());
    push.setData(QStringLiteral("import QtQml\nimport Letterwell\nQtObject { Component.onCompleted: "
                                "Navigation.showCategory(\"%1\") }")
                     .arg(category)
                     .toUtf8(),
                 QUrl());
    // Component.onCompleted has already run when create() returns, so the object can go at once.
    // If the QML fails to load, create() gives null and deleting that does nothing.
    delete push.create();
}

// False until a list named fontList exists and has rows. A missing count property reads as 0, so
// that also means "not shown yet" and the caller simply asks again later.
bool homeListShown(MainWindow &window)
{
    const auto *list = window.rootObject()->findChild<QObject *>(QStringLiteral("fontList"));
    return list && list->property("count").toInt() > 0;
}

// Runs in the probe process, once per start. "close", "filter" and "move" only set timers here and
// do their work from the event loop; "heart" and the report finish at once; "change" keeps running
// until it is killed. An action with no branch of its own gives the report.
void probe(MainWindow &window, PlatformServices &services, const QString &action)
{
    LetterwellApplication &letterwell = LetterwellApplication::of(window.engine());
    if (action == QLatin1String("close")) {
        // Cards are on screen and their fonts requested; closing the window must not wait.
        QTimer::singleShot(1000, &window, [&] {
            // Printed and flushed before the window closes, because the waiting test starts its
            // clock when it reads this word.
            std::printf("closing\n");
            std::fflush(stdout);
            window.close();
        });
    } else if (action == QLatin1String("filter")) {
        // The home screen, then one filtered screen, each once it lists its families.
        auto *wait = new QTimer(&window);
        // Polls every 10 ms. While the home list is empty a tick does nothing; with a filled list
        // and one mainPage it pushes the Serif screen; with two pages it goes on to finish.
        QObject::connect(wait, &QTimer::timeout, &window, [&window, &services, wait] {
            if (!homeListShown(window))
                return;
            if (window.rootObject()->findChildren<QObject *>(QStringLiteral("mainPage")).size() < 2) {
                showCategory(window, QStringLiteral("Serif"));
                return;
            }
            // Stopped first, or each further tick would schedule another finish. The 500 ms leave
            // the second screen time to print its own diagnostic lines, which the test compares in
            // full.
            wait->stop();
            QTimer::singleShot(500, &window, [&services] { finishLetterwell(0, services); });
        });
        wait->start(10);
    } else if (action == QLatin1String("move")) {
        // The user moves and resizes the window, then closes it.
        window.setGeometry(200, 150, 500, 700);
        // The delay lets the event loop deliver the new geometry before the close. The window is
        // closed as a user would close it, since the test expects window.json to exist afterwards.
        QTimer::singleShot(300, &window, [&window] { window.close(); });
    } else if (action == QLatin1String("heart")) {
        // One favourite, written at once; what the user is told of the write.
        letterwell.favorites().add(QStringLiteral("lato"));
        // Without the flush the write could still be pending, and saveProblem() on the next line
        // would say nothing about it.
        services.preferences().flush();
        std::printf("saveProblem=%s\n", qUtf8Printable(services.preferences().saveProblem()));
        finishLetterwell(0, services);
    } else if (action == QLatin1String("change")) {
        // Neither flushed nor finished on purpose of the test: what is found after the kill must
        // have been written by the running program itself.
        letterwell.themeSwitcher().setDark(true);
        letterwell.favorites().add(QStringLiteral("lato"));
        std::printf("changed\n");
    } else {
        const QRect frame = window.geometry();
        const QRect area = window.screen()->availableGeometry();
        const auto *title = window.rootObject()->findChild<QObject *>(QStringLiteral("pageTitle"));
        // One key=value line for each fact, in the form parseReport() splits. A rectangle is
        // x,y,width,height, and appbar stays empty when there is no pageTitle object.
        std::printf("dark=%d\nfavorites=%s\nframe=%d,%d,%d,%d\narea=%d,%d,%d,%d\ntitle=%s\nappbar=%s\n",
                    letterwell.themeSwitcher().isDark(),
                    qUtf8Printable(letterwell.favorites().methodNames().join(QLatin1Char(','))), frame.x(), frame.y(),
                    frame.width(), frame.height(), area.x(), area.y(), area.width(), area.height(),
                    qUtf8Printable(window.title()), title ? qUtf8Printable(title->property("text").toString()) : "");
        finishLetterwell(0, services);
    }
    // Output to a pipe is buffered in full, so "changed" would otherwise stay inside the process
    // and be lost when it is killed.
    std::fflush(stdout);
}

// Splits each line at its first equals sign, so "frame=200,150,500,700" gives the key frame and
// the rest as its value. Lines without a key, such as the program's diagnostics, are skipped;
// "favorites=" is kept with an empty value, and a repeated key keeps its last value.
QHash<QString, QString> parseReport(const QByteArray &output)
{
    QHash<QString, QString> report;
    for (const QByteArray &line : output.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            report.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return report;
}

} // namespace

// Each test prepares the files in the configuration folder, starts a probe or the real program as
// a child process, and judges it by its output, its exit and the files it leaves. The children
// inherit this process's environment, which is how they come to use the same XDG folder.
class ProgramTest : public QObject {
    Q_OBJECT

    QString m_self;

    QByteArray runProbeToEnd(const QString &action = QStringLiteral("report"), const QStringList &environment = {})
    {
        // Entries in `environment` come after the inherited ones, so they win where a name occurs
        // twice. A probe that has not ended within 20 seconds gives empty output, which the
        // callers see as a report without values; the QProcess destructor then kills it.
        QProcess probe;
        probe.setEnvironment(QProcess::systemEnvironment() + environment);
        probe.start(m_self, {QLatin1String(probeFlag), action});
        if (!probe.waitForFinished(20000))
            return {};
        return probe.readAllStandardOutput();
    }

    QString preferencesPath() const
    {
        // Read from the environment at each call, the same variable the child processes inherit.
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("letterwell/preferences.json"));
    }

    // Starts the real program, lets it run for a while and returns its error output; fails when
    // the program ends by itself.
    QByteArray runRealProgramFor(int milliseconds, const QStringList &environment = {})
    {
        QProcess program;
        program.setEnvironment(QProcess::systemEnvironment() + environment);
        program.start(QStringLiteral(LETTERWELL_BINARY), QStringList());
        if (!program.waitForStarted())
            return "did not start";
        // Here a timeout is the good case: the program is still running. Failures come back as
        // text, so a caller that compares with an empty QByteArray checks both that the program
        // stayed up and that it wrote no errors.
        if (program.waitForFinished(milliseconds))
            return "ended early: " + program.readAllStandardError();
        program.kill();
        program.waitForFinished();
        return program.readAllStandardError();
    }

    void writePreferences(const QByteArray &json) const
    {
        // The folder has to be made again because init() removes it. The file is closed when this
        // function returns, so a child started afterwards reads all of it. A failed QVERIFY leaves
        // only this helper, not the calling test.
        QDir().mkpath(QFileInfo(preferencesPath()).absolutePath());
        QFile file(preferencesPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    // The number of catalogue families for which `passes` holds.
    static int countFamilies(const std::function<bool(const FontInfo &)> &passes)
    {
        // -1 tells an empty catalogue from one in which no family passes; a caller that asks for
        // more than 0 rejects both.
        const std::vector<FontInfo> &records = shippedRecords();
        return records.empty() ? -1 : int(std::count_if(records.begin(), records.end(), passes));
    }

public:
    // The path of this very binary, started again as the probe. Qt knows it only once the
    // application object exists, so the test object must be created after that.
    ProgramTest() : m_self(QCoreApplication::applicationFilePath()) {}

private slots:
    // Runs before each test and each data row, and removes the whole folder: preferences,
    // window.json and kept damaged copies. Every row thus begins as a first run.
    void init() { QDir(QFileInfo(preferencesPath()).absolutePath()).removeRecursively(); }

    void firstRunShowsTheLightHomeScreenInTheDeclaredFrame()
    {
        const auto report = parseReport(runProbeToEnd());
        QCOMPARE(report.value(QStringLiteral("dark")), QStringLiteral("0"));
        // A missing line would also read as empty here; the check of "dark" above shows that a
        // report did arrive.
        QCOMPARE(report.value(QStringLiteral("favorites")), QString());
        QCOMPARE(report.value(QStringLiteral("title")), QStringLiteral("Letterwell"));
        QCOMPARE(report.value(QStringLiteral("appbar")), QStringLiteral("Letterwell"));
        const QRect declared = MainWindow::declaredFrame;
        QCOMPARE(report.value(QStringLiteral("frame")),
                 QStringLiteral("%1,%2,%3,%4")
                     .arg(declared.x())
                     .arg(declared.y())
                     .arg(declared.width())
                     .arg(declared.height()));
    }

    // On a small or strongly scaled screen the window opens inside the screen's available area,
    // keeping the declared size where it fits.
    void firstWindowFitsAScaledScreen()
    {
        QTemporaryDir folder;
        const QString screens = folder.filePath(QStringLiteral("screens.json"));
        QFile file(screens);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 1000}]})");
        // Closed so that the description is on disk before the probe's platform plugin reads it.
        file.close();
        const auto report = parseReport(runProbeToEnd(
            QStringLiteral("report"),
            {QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + screens, QStringLiteral("QT_SCALE_FACTOR=2")}));
        // Anything but four numbers gives a null rectangle, which no area contains, so a missing
        // report fails the checks below.
        const auto rect = [&](const char *name) {
            const QStringList numbers = report.value(QString::fromLatin1(name)).split(u',');
            return numbers.size() == 4
                ? QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt())
                : QRect();
        };
        const QRect area = rect("area");
        // 1280 by 1000 pixels at a scale factor of 2 are 640 by 500 in the units the window uses.
        QCOMPARE(area, QRect(0, 0, 640, 500));
        QVERIFY2(area.contains(rect("frame")), qPrintable(report.value(QStringLiteral("frame"))));
        // The declared width fits; the height is the area's, less the window's frame.
        QCOMPARE(rect("frame").width(), MainWindow::declaredFrame.width());
        // Allows up to 10 of the 500 units of height for the window's frame.
        QVERIFY2(rect("frame").height() >= 490, qPrintable(report.value(QStringLiteral("frame"))));
    }

    void windowReopensWhereItWasClosed_data()
    {
        QTest::addColumn<QByteArray>("placementFile"); // written before the second start; empty: as left
        QTest::addColumn<QString>("frame");
        const QRect declared = MainWindow::declaredFrame;
        const QString declaredText = QStringLiteral("%1,%2,%3,%4")
                                         .arg(declared.x())
                                         .arg(declared.y())
                                         .arg(declared.width())
                                         .arg(declared.height());
        // The geometry that the probe's "move" action sets; the two must change together.
        QTest::newRow("as it was closed") << QByteArray() << QStringLiteral("200,150,500,700");
        QTest::newRow("damaged file") << QByteArray("{\"x\": 200, \"y\"") << declaredText;
        QTest::newRow("foreign values") << QByteArray(R"({"x": "a", "y": 1e300, "width": -5, "height": 0})")
                                        << declaredText;
        // A place on a screen that is gone: the declared place, with the size kept.
        QTest::newRow("screen gone") << QByteArray(
            R"({"x": 5000, "y": 5000, "width": 500, "height": 700, "maximized": false})")
                                     << QStringLiteral("%1,%2,500,700").arg(declared.x()).arg(declared.y());
        // The place is kept and only the size is raised, from 1 by 1 to 360 by 480.
        QTest::newRow("smaller than the least size")
            << QByteArray(R"({"x": 100, "y": 100, "width": 1, "height": 1})") << QStringLiteral("100,100,360,480");
        // Cut to the whole screen, 1280 by 1024. At that size only the corner 0,0 keeps the window
        // inside, so the place moves from 100,100 as well. The row relies on the test platform
        // having a screen of this size.
        QTest::newRow("larger than the screen")
            << QByteArray(R"({"x": 100, "y": 100, "width": 3000, "height": 3000})") << QStringLiteral("0,0,1280,1024");
    }
    void windowReopensWhereItWasClosed()
    {
        QFETCH(QByteArray, placementFile);
        QFETCH(QString, frame);
        // Gives the second start a favourite to report, which shows that saving the window's place
        // leaves this file alone.
        writePreferences("{\"favorites\": \"lato\"}");
        runProbeToEnd(QStringLiteral("move"));
        const QString placement = QFileInfo(preferencesPath()).dir().filePath(QStringLiteral("window.json"));
        // Checked before the file is overwritten: without this, rows that bring their own content
        // would pass even if closing had saved nothing.
        QVERIFY(QFileInfo::exists(placement));
        if (!placementFile.isEmpty()) {
            QFile file(placement);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(placementFile);
        }
        const auto report = parseReport(runProbeToEnd());
        QCOMPARE(report.value(QStringLiteral("frame")), frame);
        // The preferences are untouched by the window's place.
        QCOMPARE(report.value(QStringLiteral("favorites")), QStringLiteral("lato"));
    }

    void diagnosticLinesComeInTheirOrder()
    {
        writePreferences("{\"favorites\": \"a,b\"}");
        const QByteArray output = runProbeToEnd(QStringLiteral("filter"));
        // Counted from the shipped catalogue, so the expected last line follows when families are
        // added or removed.
        const int serif = countFamilies([](const FontInfo &info) { return info.category == u"Serif"; });
        QVERIFY(serif > 0);
        const QList<QByteArray> expected{"applyFilter !", "favorites loaded: [a, b]", "applyFilter !", "applyFilter2 !",
                                         QByteArray::number(serif)};
        // The whole output is compared, so an extra, missing or swapped line fails. Trimming
        // removes the last newline, which would otherwise add an empty element to the split.
        QCOMPARE(output.trimmed().split('\n'), expected);
    }

    void changesSurviveAKillOneSecondLater()
    {
        QProcess probe;
        probe.start(m_self, {QLatin1String(probeFlag), QStringLiteral("change")});
        QVERIFY(QTest::qWaitFor(
            [&] {
                // This wait drives the reading of the pipe. peek() leaves the bytes in place, so
                // each round looks at the same first 64 bytes, and "changed" has to appear within
                // them.
                probe.waitForReadyRead(100);
                return probe.peek(64).contains("changed");
            },
            20000));
        // The second granted by the test's name. SIGKILL cannot be handled, so nothing is saved on
        // the way out, and CrashExit below confirms that the probe did not end by itself.
        QTest::qWait(1000);
        ::kill(static_cast<pid_t>(probe.processId()), SIGKILL);
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);

        const auto report = parseReport(runProbeToEnd());
        QCOMPARE(report.value(QStringLiteral("dark")), QStringLiteral("1"));
        QCOMPARE(report.value(QStringLiteral("favorites")), QStringLiteral("lato"));
        // The real program comes up on the same preferences.
        QCOMPARE(runRealProgramFor(1500), QByteArray());
    }

    void aFileSizeLimitIsReportedAsAWriteError()
    {
        // 4.6 KB of preferences (a stored feed of the maker's apps) under a limit of 4 KiB per file
        // (ulimit -f 4).
        const QByteArray before = "{\"otherApps\": \"[" + QByteArray(4600, ' ') + "]\"}";
        // 16 bytes before the spaces and 3 after them make 4619 bytes, above the limit of 4096.
        // Any rewrite that keeps this value is therefore too large. The test process writes the
        // file itself, without the limit.
        writePreferences(before);
        QProcess probe;
        // Runs in the child between fork and exec, so the limit never touches the test process.
        // Only plain system calls belong here. The hard limit is lowered too, which keeps the
        // program from raising it again.
        probe.setChildProcessModifier([] {
            const struct rlimit small {
                4096, 4096
            };
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
        probe.start(m_self, {QLatin1String(probeFlag), QStringLiteral("heart")});
        QVERIFY(probe.waitForFinished(20000));
        // Passing the limit raises SIGXFSZ, which ends a process by default. A normal exit shows
        // that the program met the limit as a failed write instead.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(parseReport(probe.readAllStandardOutput()).value(QStringLiteral("saveProblem")),
                 QStringLiteral("Preferences could not be saved: the file would be larger than allowed"));
        QFile file(preferencesPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void closingTheWindowEndsTheProcessWhileRequestsHang()
    {
        // A font server and maker's server that takes every connection and never answers.
        QTcpServer silentServer;
        QVERIFY(silentServer.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> held;
        // The sockets are taken and kept but never read or answered. They are accepted only while
        // this process runs its event loop, as the qWaitFor() calls below do.
        connect(&silentServer, &QTcpServer::newConnection, this,
                [&] { held.append(silentServer.nextPendingConnection()); });

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"),
                           QStringLiteral("http://127.0.0.1:%1").arg(silentServer.serverPort()));
        // The update check's request hangs as well.
        environment.insert(QStringLiteral("LETTERWELL_MAKER_BASE_URL"),
                           QStringLiteral("http://127.0.0.1:%1").arg(silentServer.serverPort()));
        probe.setProcessEnvironment(environment);
        probe.start(m_self, {QLatin1String(probeFlag), QStringLiteral("close")});
        // Also ends when the probe has stopped, so a probe that dies early does not cost the full
        // 20 seconds.
        QVERIFY(QTest::qWaitFor(
            [&] { return probe.readAllStandardOutput().contains("closing") || probe.state() == QProcess::NotRunning; },
            20000));
        // Without an open connection no request would be hanging, and a quick exit would prove
        // nothing.
        QVERIFY(!held.isEmpty());
        QElapsedTimer clock;
        clock.start();
        // Waits longer than the 2 seconds allowed below, so an exit after, say, 3 seconds fails
        // there with its time shown.
        QVERIFY(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 5000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void aSecondStartHandsOverToTheRunningProgram()
    {
        // Turns on the startup category's info messages, which the test needs to read the first
        // program's line about the second start.
        const auto start = [](QProcess &program) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("letterwell.startup.info=true"));
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(LETTERWELL_BINARY), QStringList());
            return program.waitForStarted();
        };
        QProcess first;
        QVERIFY(start(first));
        QByteArray firstOutput;
        // Each read empties the buffer, so the pieces are collected until the line is complete.
        // The first program has to be this far before the second one starts.
        QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAllStandardOutput()).contains("applyFilter !"), 20000);

        QProcess second;
        QVERIFY(start(second));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.readAllStandardOutput().contains("applyFilter !")); // it never started its screens
        QByteArray firstErrors;
        // The message may come after the second program has ended, hence the wait. That the first
        // is still running is checked next.
        QTRY_VERIFY((firstErrors += first.readAllStandardError()).contains("brought to the front by a second start"));
        QCOMPARE(first.state(), QProcess::Running);

        // A killed program leaves its lock and socket behind; they do not block the next start.
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QCOMPARE(runRealProgramFor(1500), QByteArray());
    }

    void commandLineOptionsAnswerAndEnd_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");
        const QByteArray version = "Letterwell " LETTERWELL_VERSION "\n";
        // Columns: arguments, exit code, text on standard output, text at the start of standard
        // error. An empty text means that the stream must stay silent. Answered options exit with
        // 0, rejected ones with 2.
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QByteArray();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QByteArray();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QByteArray("Usage: letterwell")
                                << QByteArray();
        // Answered before Qt looks for a display: with a Qt option before it, and without one.
        QTest::newRow("-h after a Qt option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("no-such-platform"), QStringLiteral("-h")} << 0
            << QByteArray("  -v, --version") << QByteArray();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QByteArray()
                                        << QByteArray("letterwell: Unknown option 'frobnicate'.");
        QTest::newRow("an argument") << QStringList{QStringLiteral("Lato")} << 2 << QByteArray()
                                     << QByteArray("letterwell: unexpected argument 'Lato'");
    }
    void commandLineOptionsAnswerAndEnd()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);
        QProcess program;
        program.start(QStringLiteral(LETTERWELL_BINARY), arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QByteArray printed = program.readAllStandardOutput();
        const QByteArray reported = program.readAllStandardError();
        // Output need only contain its text, since the help is longer than the line looked for,
        // while errors must begin with theirs.
        QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.contains(output), printed.constData());
        QVERIFY2(errors.isEmpty() ? reported.isEmpty() : reported.startsWith(errors), reported.constData());
        // Nothing of the program started: no screen reported its filter.
        QVERIFY(!printed.contains("applyFilter"));
    }

    void damagedPreferencesDoNotStopTheProgram()
    {
        // Cut off in the middle of a value, so it cannot be parsed as JSON.
        writePreferences("{\"isDark\": tru");

        const QByteArray errors = runRealProgramFor(1500);
        QVERIFY2(errors.contains("kept it as"), errors.constData());
        // The damaged file must survive under a new name; the wildcard stands for an ending that
        // the test does not fix.
        QVERIFY(
            !QFileInfo(preferencesPath()).dir().entryList({QStringLiteral("preferences.json.corrupt-*")}).isEmpty());
    }

    void unusablePreferencesFolderShowsTheReason()
    {
        // A plain file used as the configuration folder: no folder can be made beneath it,
        // whatever rights the user running the test has.
        const QString blocker = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray errors = runRealProgramFor(1500, {QStringLiteral("XDG_CONFIG_HOME=") + blocker});
        QVERIFY2(errors.contains("Letterwell cannot open its preferences"), errors.constData());
    }
};

int main(int argc, char **argv)
{
    // Decided before any test setup, so a probe uses the environment its parent test gave it. The
    // count is checked first because argv[2] is read right after.
    if (argc >= 3 && qstrcmp(argv[1], probeFlag) == 0) {
        const QString action = QString::fromLatin1(argv[2]);
        runProgramProbe(argc, argv,
                        [&action](MainWindow &window, PlatformServices &services) { probe(window, services, action); });
    }
    return runTests<ProgramTest>(argc, argv);
}
#include "program_test.moc"
