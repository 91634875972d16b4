// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the type tester follows its axis sliders on the real program's window, against a loopback
// mirror of the file server laid out by bench/fonts/fetch_variable_mirror.sh (the family's variable
// files per style and subset, and its static regular file; other families' files are missing).
//
//   axes_benchmark --mirror FOLDER [--family NAME] [--moves N] [--cold-runs N]
//
// Runs on the platform of QT_QPA_PLATFORM (offscreen when unset; xcb under a virtual X server for
// the real window). Each measurement runs in a fresh process (the benchmark starts itself). Figures:
// - the first axis change on a cold cache: from the detail screen asked for, with the Width slider
//   moved at once, to the presented frame that shows the tester at that width (the variable files
//   fetched and checked, the instances made and checked, registered and drawn), in fresh XDG
//   folders each run;
// - slider moves on a warm cache (the files on disk, read and checked at the screen's opening):
//   the mouse drags the Width slider, then the Weight slider, over their ranges in N moves in all
//   (200 by default), each move followed by the next once the frame that shows the tester at the
//   new value is presented; for each, the time from the mouse move to that frame, and the longest
//   time a mouse move kept the GUI thread (the move's own handling);
// - resident memory and the font files registered with Qt before and after the moves.
#include "benchmark_support.h"
#include "catalogue_records.h"
#include "loopback_http_server.h"
#include "measured_program.h"
#include "platform/freed_memory.h"
#include "renderer_choice.h"
#include "tester/type_tester_state.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

const char *childFlag = "--child";

// The font files this process has registered with Qt at the moment (see FontRegistry).
int registeredFiles()
{
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const QString own = QStringLiteral("letterwell-fonts-%1").arg(QCoreApplication::applicationPid());
    return int(QDir(runtime.filePath(own)).entryList(QDir::Files).size());
}

double valueOf(const AxisValues &values, const QString &tag)
{
    for (const AxisValue &value : values) {
        if (value.tag == tag)
            return value.value;
    }
    return qQNaN();
}

// Times the tester's answers: from a moment given to the first frame presented with the instances
// made at wanted values. The frame is the first whose scene was synchronised after the instances
// were drawn, so it shows them (emitted on the render thread with a threaded render loop).
class AnswerClock {
public:
    AnswerClock(QQuickWindow &window, TypeTesterState &tester)
    {
        QObject::connect(&tester, &TypeTesterState::instancesDrawn, &m_context, [this](const AxisValues &values) {
            if (m_phase == Waiting && values == m_wanted)
                m_phase = Drawn;
        });
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &m_context,
            [this] {
                int drawn = Drawn;
                m_phase.compare_exchange_strong(drawn, Synchronised);
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &m_context,
            [this] {
                if (m_phase == Synchronised) {
                    m_shownAt = monotonicNs();
                    m_phase = Shown;
                }
            },
            Qt::DirectConnection);
    }

    void expect(const AxisValues &values)
    {
        m_wanted = values;
        m_phase = Waiting;
    }
    // The milliseconds from `since` to the frame that shows the wanted values, or a negative number
    // when none came in time.
    double wait(qint64 since, int timeoutMs = 20000)
    {
        if (!waitUntil([this] { return m_phase == Shown; }, timeoutMs))
            return -1;
        return (m_shownAt - since) / 1e6;
    }

private:
    enum Phase { Idle, Waiting, Drawn, Synchronised, Shown };
    QObject m_context;
    AxisValues m_wanted;
    std::atomic<int> m_phase = Idle;
    std::atomic<qint64> m_shownAt = 0;
};

TypeTesterState *testerOf(MeasuredProgram &program)
{
    QQuickItem *page = program.page();
    return page ? page->findChild<TypeTesterState *>(QStringLiteral("typeTesterState")) : nullptr;
}

int axisRow(TypeTesterState &tester, const QString &tag)
{
    const AxisValues values = tester.axisValues();
    for (qsizetype row = 0; row < values.size(); ++row) {
        if (values[row].tag == tag)
            return int(row);
    }
    return -1;
}

// Child: the detail screen asked for with the Width slider moved at once, on a cold cache.
int coldChange(const QString &familyName)
{
    MeasuredProgram program;
    const FontInfo *info = familyNamed(program.records(), familyName);
    if (!info)
        return 1;
    const qint64 asked = monotonicNs();
    program.showDetail(*info);
    TypeTesterState *tester = nullptr;
    if (!waitUntil([&] { return (tester = testerOf(program)) && tester->available(); }, 10000))
        return 1;
    report("tester_made_ms", (monotonicNs() - asked) / 1e6);
    AnswerClock clock(program.window(), *tester);
    const int width = axisRow(*tester, QStringLiteral("wdth"));
    if (width < 0)
        return 1;
    tester->moveAxis(width, tester->axes()->index(width).data(AxisSettingsModel::RangeRole).value<SliderRange>().from);
    clock.expect(tester->axisValues());
    report("cold_first_change_ms", clock.wait(asked));
    program.finish();
}

// Drags a slider's handle with the mouse from its value to its low end, on to its high end, in
// `moves` steps, each once the tester shows the last; returns the answer times of the moves that
// changed the value, and adds each move's own handling time to `handling`.
QList<double> dragAxis(MeasuredProgram &program, TypeTesterState &tester, AnswerClock &clock, const QString &tag,
                       int moves, QList<double> &handling)
{
    QQuickItem *slider = program.find(QStringLiteral("axisSlider_") + tag);
    if (!slider || !slider->isVisible())
        qFatal("no visible slider for %s", qPrintable(tag));
    const double lowest = slider->property("from").toDouble();
    const double highest = slider->property("to").toDouble();
    const double left = slider->property("leftPadding").toDouble();
    const double track = slider->width() - left - slider->property("rightPadding").toDouble();
    const auto xFor = [&](double value) { return left + track * (value - lowest) / (highest - lowest); };
    const double y = slider->height() / 2;
    const double start = xFor(slider->property("value").toDouble());
    const double travel = (start - xFor(lowest)) + track;
    const auto pointAt = [&](double distance) {
        const double x =
            distance <= start - xFor(lowest) ? start - distance : xFor(lowest) + distance - (start - xFor(lowest));
        return slider->mapToScene({x, y}).toPoint();
    };

    MainWindow &window = program.window();
    QTest::mousePress(&window, Qt::LeftButton, {}, pointAt(0));
    pause(200);
    QList<double> answers;
    double before = valueOf(tester.axisValues(), tag);
    for (int i = 1; i <= moves; ++i) {
        const QPoint to = pointAt(travel * i / moves);
        const qint64 movedAt = monotonicNs();
        QTest::mouseMove(&window, to);
        handling.append((monotonicNs() - movedAt) / 1e6);
        const double now = valueOf(tester.axisValues(), tag);
        if (now == before)
            continue;
        before = now;
        clock.expect(tester.axisValues());
        const double answer = clock.wait(movedAt);
        if (answer < 0)
            qFatal("the tester did not show %s %g", qPrintable(tag), now);
        answers.append(answer);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, pointAt(travel));
    return answers;
}

// Child: the moves of the Width and Weight sliders on a warm cache.
int moves(const QString &familyName, int count)
{
    MeasuredProgram program;
    const FontInfo *info = familyNamed(program.records(), familyName);
    if (!info || !program.openDetail(*info))
        return 1;
    TypeTesterState *tester = testerOf(program);
    if (!tester || !waitUntil([&] { return tester->ready(); }, 20000))
        return 1;
    QQuickItem *expand = program.find(QStringLiteral("expandArrow"));
    QTest::mouseClick(&program.window(), Qt::LeftButton, {}, expand->mapToScene({12, 12}).toPoint());
    pause(1000);
    const double rssBefore = residentMiB();
    const int filesBefore = registeredFiles();
    AnswerClock clock(program.window(), *tester);
    QList<double> handling;
    const double cpuBefore = cpuSeconds();
    QList<double> answers = dragAxis(program, *tester, clock, QStringLiteral("wdth"), count / 2, handling);
    answers += dragAxis(program, *tester, clock, QStringLiteral("wght"), count - count / 2, handling);
    report("cpu_seconds", cpuSeconds() - cpuBefore);
    report("software_renderer",
           program.window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? 1 : 0);
    pause(1000);
    report("answers", answers.size());
    report("answer_median_ms", median(answers));
    report("answer_p95_ms", percentile(answers, 0.95));
    report("answer_worst_ms", percentile(answers, 1));
    report("handling_worst_ms", percentile(handling, 1));
    report("rss_before_mib", rssBefore);
    report("rss_after_mib", residentMiB());
    report("files_before", filesBefore);
    report("files_after", registeredFiles());
    program.finish();
}

// Serves every file under the folder at its path below it.
int serveFolder(const QString &folder, LoopbackHttpServer &server)
{
    int served = 0;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        server.serve(u'/' + QDir(folder).relativeFilePath(path), LoopbackHttpServer::file(path));
        ++served;
    }
    return served;
}

} // namespace

int main(int argc, char **argv)
{
    // Allocates as the program does (host/main.cpp).
    useOneHeapForEveryThread();
    if (argc >= 4 && qstrcmp(argv[1], childFlag) == 0) {
        QGuiApplication application(argc, argv);
        // Draws as the program does (host/main.cpp).
        chooseRenderer();
        const QString mode = QString::fromLocal8Bit(argv[2]);
        const QString family = QString::fromLocal8Bit(argv[3]);
        if (mode == QLatin1String("cold"))
            return coldChange(family);
        if (mode == QLatin1String("moves") && argc >= 5)
            return moves(family, QByteArray(argv[4]).toInt());
        return 2;
    }

    QTemporaryDir xdg;
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toUtf8());
    const auto runtimeFolder = useMemoryRuntimeFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addOption({QStringLiteral("mirror"), QStringLiteral("The folder fetch_variable_mirror.sh laid out."),
                       QStringLiteral("folder")});
    options.addOption({QStringLiteral("family"), QStringLiteral("The variable family whose tester is measured."),
                       QStringLiteral("name"), QStringLiteral("Roboto Flex")});
    options.addOption(
        {QStringLiteral("moves"), QStringLiteral("Slider moves in all."), QStringLiteral("n"), QStringLiteral("200")});
    options.addOption({QStringLiteral("cold-runs"), QStringLiteral("Runs of the first change on a cold cache."),
                       QStringLiteral("n"), QStringLiteral("5")});
    options.process(application);
    if (!options.isSet(QStringLiteral("mirror")))
        qFatal("--mirror FOLDER is needed (bench/fonts/fetch_variable_mirror.sh lays one out)");

    LoopbackHttpServer server;
    if (!server.listen())
        qFatal("cannot listen on 127.0.0.1");
    const int served = serveFolder(options.value(QStringLiteral("mirror")), server);
    qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
    const QString family = options.value(QStringLiteral("family"));
    if (!familyNamed(shippedRecords(), family))
        qFatal("no family %s in the catalogue", qPrintable(family));
    std::printf("platform %s; mirror: %d files served on %s; family %s\n", qPrintable(QGuiApplication::platformName()),
                served, qPrintable(server.baseUrl()), qPrintable(family));

    const QString self = QCoreApplication::applicationFilePath();
    QList<double> cold;
    QList<double> made;
    for (int run = 0; run < options.value(QStringLiteral("cold-runs")).toInt(); ++run) {
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        const auto figures = runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("cold"), family});
        cold.append(figures.value(QStringLiteral("cold_first_change_ms"), -1));
        made.append(figures.value(QStringLiteral("tester_made_ms"), -1));
    }
    QStringList coldTexts;
    for (double time : cold)
        coldTexts.append(QString::number(time, 'f', 0));
    std::printf("first axis change on a cold cache (screen asked for -> frame shown): median %.0f ms (%s); the "
                "tester there after a median %.0f ms\n",
                median(cold), qPrintable(coldTexts.join(u' ')), median(made));

    // One run fills the disk cache of the measured one.
    qputenv("XDG_CACHE_HOME", xdg.filePath(QStringLiteral("cache")).toUtf8());
    const QString count = options.value(QStringLiteral("moves"));
    runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("moves"), family, QStringLiteral("4")});
    const auto moved = runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("moves"), family, count});
    std::printf("%d slider moves (Width, then Weight) -> frame shown: median %.2f ms, 95th percentile %.2f ms, "
                "worst %.1f ms; %.2f CPU-seconds in all\n",
                int(moved.value(QStringLiteral("answers"))), moved.value(QStringLiteral("answer_median_ms")),
                moved.value(QStringLiteral("answer_p95_ms")), moved.value(QStringLiteral("answer_worst_ms")),
                moved.value(QStringLiteral("cpu_seconds")));
    std::printf("drawn by %s\n",
                moved.value(QStringLiteral("software_renderer")) ? "Qt Quick's software renderer"
                                                                 : "OpenGL (or another graphics API)");
    std::printf("longest handling of a mouse move on the GUI thread: %.2f ms\n",
                moved.value(QStringLiteral("handling_worst_ms")));
    std::printf("resident memory: %.1f MiB before the moves, %.1f MiB after; font files registered: %d before, %d "
                "after\n",
                moved.value(QStringLiteral("rss_before_mib")), moved.value(QStringLiteral("rss_after_mib")),
                int(moved.value(QStringLiteral("files_before"))), int(moved.value(QStringLiteral("files_after"))));
    return 0;
}
