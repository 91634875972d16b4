// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A requested end (SIGTERM at logout or from a service manager, SIGINT from a terminal, SIGHUP when
// the terminal goes) on the real program under a virtual X server: its window moved and resized
// from outside as a window manager does (xdotool), while it draws fonts from a server on 127.0.0.1.
// The program must end as when its window is closed.
#include "font_fixtures.h"
#include "loopback_http_server.h"
#include "run_command.h"
#include "termination_signals.h"
#include "test_environment.h"
#include "window_placement.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

const char *slowEndFlag = "--slow-end";

// A process whose end, once asked for, takes 30 seconds.
[[noreturn]] void endSlowly(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    endOnTerminationSignals(&application, [] {
        std::printf("ending\n");
        std::fflush(stdout);
        QThread::sleep(30);
        std::_Exit(0);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    QCoreApplication::exec();
    std::_Exit(1);
}

const QRect movedFrame{300, 200, 520, 640};

QString checksFolder()
{
    return QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("letterwell/fonts/checks"));
}

QString placementFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("letterwell/window.json"));
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs xdotool on the visible window of a process (waiting for it to show) and returns its output.
QByteArray onWindowOf(const QProcess &program, const QStringList &commands)
{
    QByteArray output;
    const QStringList search{QStringLiteral("search"),
                             QStringLiteral("--sync"),
                             QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"),
                             QString::number(program.processId()),
                             QStringLiteral("--name"),
                             QStringLiteral("^Letterwell$")};
    if (runCommand(QStringLiteral("xdotool"), search + commands, &output, 20000) != 0)
        qWarning("xdotool failed: %s", output.constData());
    return output;
}

QRect frameOnScreen(const QProcess &program)
{
    QHash<QByteArray, int> values;
    for (const QByteArray &line :
         onWindowOf(program, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QStringLiteral("%1")})
             .split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    return {values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT")};
}

} // namespace

class TerminationSignalTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;

    bool start(QProcess &program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"), m_server.baseUrl());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LETTERWELL_BINARY), QStringList());
        return program.waitForStarted();
    }

    static void endWith(QProcess &program, int signal)
    {
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        serveAtEveryShippedAddress(m_server, abeezeeRegular());
    }

    void init()
    {
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            QDir(QDir(qEnvironmentVariable(variable)).filePath(QStringLiteral("letterwell"))).removeRecursively();
    }

    void aRequestedEndEndsAsClosingTheWindowDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aRequestedEndEndsAsClosingTheWindowDoes()
    {
        QFETCH(int, signal);
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed (scripts/install-deps installs it)");
        QProcess program;
        QVERIFY(start(program));
        // Once the run's journal names a file the window draws with, the window is moved and resized.
        const QString journal =
            QDir(checksFolder()).filePath(QStringLiteral("run-%1.journal").arg(program.processId()));
        QTRY_VERIFY_WITH_TIMEOUT(!fileContents(journal).isEmpty(), 30000);
        onWindowOf(program,
                   {QStringLiteral("windowsize"), QStringLiteral("--sync"), QStringLiteral("%1"),
                    QString::number(movedFrame.width()), QString::number(movedFrame.height()),
                    QStringLiteral("windowmove"), QStringLiteral("--sync"), QStringLiteral("%1"),
                    QString::number(movedFrame.x()), QString::number(movedFrame.y())});
        QCOMPARE(frameOnScreen(program), movedFrame);
        // The program takes in the X server's news of the change.
        QTest::qWait(500);
        endWith(program, signal);

        const std::optional<WindowPlacement> placement = readWindowPlacement(placementFile());
        QVERIFY2(placement, "no window.json");
        QCOMPARE(placement->frame, movedFrame);
        // The run ended cleanly: its journal is gone, nothing is suspected or set aside, and what it
        // drew is known as drawn in a clean run.
        QCOMPARE(QDir(checksFolder()).entryList({QStringLiteral("*.journal")}), QStringList());
        QCOMPARE(fileContents(QDir(checksFolder()).filePath(QStringLiteral("suspect-fonts"))), QByteArray());
        QCOMPARE(fileContents(QDir(checksFolder()).filePath(QStringLiteral("refused-fonts"))), QByteArray());
        QVERIFY(!fileContents(QDir(checksFolder()).filePath(QStringLiteral("drawn-fonts"))).isEmpty());
        // The one-instance lock and socket, and the copies of the fonts Qt drew, are gone with it.
        QCOMPARE(
            QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
                .entryList({QStringLiteral("letterwell*")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList());

        // The next start opens where the window was.
        QProcess restart;
        QVERIFY(start(restart));
        QCOMPARE(frameOnScreen(restart), movedFrame);
        endWith(restart, SIGTERM);
    }

    void aSecondRequestWhileEndingEndsAtOnce()
    {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {QLatin1String(slowEndFlag)});
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("ready"), 10000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("ending"), 10000);
        ::kill(pid_t(program.processId()), SIGINT);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    }
};

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], slowEndFlag) == 0)
        endSlowly(argc, argv);
    return runTests<TerminationSignalTest>(argc, argv);
}
#include "termination_signal_test.moc"
