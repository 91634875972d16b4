// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the detail screen feels on the real program's window, against a mirror of the font file
// server on 127.0.0.1 that serves every style of every family (files of the pool in turn).
//
//   detail_benchmark [--pool FOLDER]... [--family NAME] [--screens N] [--installed-fonts N]
//   detail_benchmark --features [--pool FOLDER]...
//
// With --installed-fonts N the measured processes see N installed font files laid out from the
// pool (installed_fonts.h) instead of the machine's own.
//
// With DETAIL_BENCHMARK_TRACE set, the children also write every frame time and the resident
// memory after each detail screen to standard error.
//
// Runs on the platform of QT_QPA_PLATFORM (offscreen when unset; xcb under a virtual X server for
// the real window). Each measurement runs in a fresh process (the benchmark starts itself) on one
// temporary set of XDG folders; a first run fills the disk cache, so the measured runs read every
// font from disk. Figures:
// - frame times (from each mouse move to the presented frame that shows it, in a continuous drag)
//   while dragging the size slider from 10 to 50 and back over the style rows, and the ratio
//   slider over its whole range with the pairing rows on screen, on the detail screen of a family
//   with 18 styles (by default the first such family of the catalogue whose pairings, with the
//   base family, make six pairing rows), every style's font registered beforehand;
// - resident memory after opening the detail screens of N different families (50 by default, the
//   families with the most styles) one after another, each scrolled to its end and left again.
// With --features, the OpenType features instead, on the detail screen of the first family with
// 12 styles whose regular file (a file of the pool) has one to switch, every style's font
// registered beforehand:
// - the time from a switch of the feature to the presented frame that shows every row of the
//   family drawn anew, over 100 switches (on and off in turn), with the CPU time they take, and
//   the resident memory after 10 and after 100 switches;
// - the time to open the screen (from the request until it stands, has drawn its first frame and
//   draws every row in its own font) with no feature on and with the feature on, ten openings each,
//   in turn.
#include "benchmark_support.h"
#include "catalogue/font_info.h"
#include "catalogue/font_info_view.h"
#include "catalogue_records.h"
#include "fonts/font_manifest.h"
#include "fonts/web_font_style.h"
#include "installed_fonts.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "measured_program.h"
#include "platform/freed_memory.h"
#include "renderer_choice.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char *childFlag = "--child";

// Families with every one of the 18 style keys, in catalogue order.
QList<const FontInfo *> eighteenStyleFamilies(const std::vector<FontInfo> &records)
{
    QList<const FontInfo *> families;
    for (const FontInfo &info : records) {
        if (info.variants && info.variants->size() == 18)
            families.append(&info);
    }
    return families;
}

// The default family to drag on: 18 styles, five pairings and the base family (Roboto) as a sixth.
QString defaultDragFamily(const std::vector<FontInfo> &records)
{
    for (const FontInfo *info : eighteenStyleFamilies(records)) {
        if (info->pairings && info->pairings->size() == 5 && !info->pairings->contains(QStringLiteral("Roboto")))
            return info->name;
    }
    return QStringLiteral("Montserrat");
}

// Drags a slider's handle with the mouse from its value to `from`, on to `to` and back, one step of
// `stepPx` at a time, and returns the frame times: for each step that changed the screen, the time
// from the mouse move to the presented frame that shows it. The next step follows each frame at
// once, as a continuous drag does; a step that changes nothing on screen (the ratio resting on a
// step) is followed by the next one after a short wait and not counted.
QList<double> dragSlider(MeasuredProgram &program, QQuickItem *slider, double from, double to, double stepPx)
{
    const double lowest = slider->property("from").toDouble();
    const double highest = slider->property("to").toDouble();
    const double left = slider->property("leftPadding").toDouble();
    const double track = slider->width() - left - slider->property("rightPadding").toDouble();
    const auto pointFor = [&](double value) {
        return slider->mapToScene({left + track * (value - lowest) / (highest - lowest), slider->height() / 2})
            .toPoint();
    };
    const QPoint start = pointFor(slider->property("value").toDouble());
    QList<QPoint> path;
    const auto walk = [&](QPoint a, QPoint b) {
        const int steps = std::max(1, int(std::abs(b.x() - a.x()) / stepPx));
        for (int i = 1; i <= steps; ++i)
            path.append(QPoint(a.x() + (b.x() - a.x()) * i / steps, a.y()));
    };
    walk(start, pointFor(from));
    walk(pointFor(from), pointFor(to));
    walk(pointFor(to), start);

    MainWindow &window = program.window();
    QTest::mousePress(&window, Qt::LeftButton, {}, start);
    pause(200);
    QList<double> frames;
    qint64 movedAt = 0;
    qsizetype next = 0;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(100);
    const auto step = [&] {
        if (next >= path.size()) {
            loop.quit();
            return;
        }
        movedAt = monotonicNs();
        QTest::mouseMove(&window, path[next++]);
        idle.start();
    };
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        movedAt = 0;
        step();
    });
    // Emitted on the render thread with a threaded render loop: queued to this one.
    const auto connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            if (!movedAt)
                return;
            frames.append((monotonicNs() - movedAt) / 1e6);
            step();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(0, &loop, step);
    loop.exec();
    QObject::disconnect(connection);
    if (qEnvironmentVariableIsSet("DETAIL_BENCHMARK_TRACE")) {
        QStringList trace;
        for (double frame : frames)
            trace.append(QString::number(frame, 'f', 1));
        std::fprintf(stderr, "%s frames: %s\n", qPrintable(slider->objectName()), qPrintable(trace.join(u' ')));
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, path.isEmpty() ? start : path.last());
    return frames;
}

void reportFrames(const char *name, QList<double> frames)
{
    std::sort(frames.begin(), frames.end());
    const QByteArray prefix(name);
    report((prefix + "_frames").constData(), frames.size());
    report((prefix + "_median_ms").constData(), median(frames));
    report((prefix + "_p95_ms").constData(), frames.isEmpty() ? 0 : frames[qsizetype(frames.size() * 0.95)]);
    report((prefix + "_worst_ms").constData(), frames.isEmpty() ? 0 : frames.last());
}

// Child: the size and ratio drags on one family's detail screen.
int drag(const QString &familyName)
{
    MeasuredProgram program;
    const FontInfo *info = familyNamed(program.records(), familyName);
    if (!info || !program.openDetail(*info) || !program.visitEveryRow())
        return 1;
    pause(500);
    const double before = residentMiB();
    reportFrames("size", dragSlider(program, program.find(QStringLiteral("detailSizeSlider")), 10, 50, 4));

    QTest::mouseClick(&program.window(), Qt::LeftButton, {},
                      program.find(QStringLiteral("expandArrow"))->mapToScene({12, 12}).toPoint());
    if (!waitUntil([&] { return program.find(QStringLiteral("ratioRow"))->isVisible(); }, 5000))
        return 1;
    // The ratio sizes the pairings' titles: the pairing rows are on screen.
    program.scrollTo(true);
    pause(500);
    reportFrames("ratio", dragSlider(program, program.find(QStringLiteral("ratioSlider")), 1, 4.235801032000001, 4));
    report("rss_on_screen_mib", before);
    program.finish();
}

// Whether a web font of the current screen's rows has failed (a file of the pool refused).
bool anyFontFailed(MeasuredProgram &program)
{
    bool failed = false;
    collect(program.page(), [&](QQuickItem *item) {
        for (const WebFontStyle *face : item->findChildren<WebFontStyle *>(Qt::FindDirectChildrenOnly))
            failed = failed || face->failed();
    });
    return failed;
}

// The features' model of the current detail screen.
QObject *familyFeatures(MeasuredProgram &program)
{
    return program.page()->findChild<QObject *>(QStringLiteral("familyFeatures"));
}

// The first family with 12 styles whose detail screen lists a feature of its regular file and draws
// every row in its own font, and the tag of that feature; the screen stays open.
std::pair<const FontInfo *, QString> openTwelveStyleFamilyWithFeatures(MeasuredProgram &program)
{
    for (const FontInfo &info : program.records()) {
        if (!info.variants || info.variants->size() != 12 || !program.openDetail(info))
            continue;
        QObject *features = familyFeatures(program);
        waitUntil([&] { return features->property("known").toBool(); }, 5000);
        if (features->property("count").toInt() > 0 && program.visitEveryRow() && !anyFontFailed(program)) {
            const QModelIndex first = qobject_cast<QAbstractItemModel *>(features)->index(0, 0);
            return {&info, first.data(Qt::UserRole + 1).toString()};
        }
        program.back();
    }
    return {nullptr, QString()};
}

// How many style rows of the current detail screen draw their text with features.
int styleRowsWithFeatures(MeasuredProgram &program)
{
    int rows = 0;
    collect(program.page(), [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("variantText") && item->property("featured").toBool())
            ++rows;
    });
    return rows;
}

// The time from `act` to the next presented frame, in milliseconds.
double toNextFrame(MeasuredProgram &program, const std::function<void()> &act)
{
    QEventLoop loop;
    qint64 swapped = 0;
    const auto connection = QObject::connect(
        &program.window(), &QQuickWindow::frameSwapped, &loop,
        [&] {
            swapped = monotonicNs();
            loop.quit();
        },
        Qt::QueuedConnection);
    const qint64 start = monotonicNs();
    act();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return swapped ? (swapped - start) / 1e6 : 5000;
}

// Child: a feature switched on and off, and the screen opened without and with it.
int features()
{
    MeasuredProgram program;
    const auto [info, tag] = openTwelveStyleFamilyWithFeatures(program);
    if (!info)
        return 1;
    report("styles", double(info->variants->size()));
    const bool software = program.window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    std::fprintf(stderr, "family %s, feature %s, %s renderer\n", qPrintable(info->name), qPrintable(tag),
                 software ? "software" : "OpenGL");
    pause(500);
    QObject *model = familyFeatures(program);
    QList<double> switches;
    const double cpuBefore = cpuSeconds();
    for (int i = 1; i <= 100; ++i) {
        switches.append(toNextFrame(program, [&] { QMetaObject::invokeMethod(model, "toggle", Q_ARG(QString, tag)); }));
        pause(20);
        if (i == 1)
            report("rows_with_feature", double(styleRowsWithFeatures(program)));
        if (i == 10)
            report("rss_after_10_switches_mib", residentMiB());
    }
    report("switch_cpu_ms", (cpuSeconds() - cpuBefore) * 1000 / 100);
    report("rss_after_100_switches_mib", residentMiB());
    reportFrames("switch", switches);

    // Openings without and with the feature (kept for the family, as a user leaves it), in turn.
    QList<double> openings[2];
    for (int i = 0; i < 20; ++i) {
        const bool on = i % 2;
        QMetaObject::invokeMethod(model, "setOn", Q_ARG(QString, tag), Q_ARG(bool, on));
        if (!program.back())
            return 1;
        pause(300);
        const qint64 start = monotonicNs();
        if (!program.openDetail(*info))
            return 1;
        openings[on].append((monotonicNs() - start) / 1e6);
        model = familyFeatures(program);
    }
    reportFrames("open_off", openings[0]);
    reportFrames("open_on", openings[1]);
    program.finish();
}

// Child: opens the detail screens one after another, each scrolled to its end, then reports the
// resident memory back on the home screen.
int screens(int count)
{
    MeasuredProgram program;
    const double start = residentMiB();
    const QList<const FontInfo *> families = eighteenStyleFamilies(program.records()).mid(0, count);
    int opened = 0;
    for (const FontInfo *info : families) {
        if (program.openDetail(*info) && program.visitEveryRow())
            ++opened;
        else
            std::fprintf(stderr, "the detail screen of %s did not settle with every font\n", qPrintable(info->name));
        if (!program.back())
            return 1;
        if (qEnvironmentVariableIsSet("DETAIL_BENCHMARK_TRACE"))
            std::fprintf(stderr, "after %s: %.1f MiB\n", qPrintable(info->name), residentMiB());
    }
    pause(1000);
    report("screens", opened);
    report("rss_start_mib", start);
    report("rss_after_screens_mib", residentMiB());
    report("peak_rss_mib", peakResidentMiB());
    program.finish();
}

// Serves the files of the pool (every .ttf and .otf of the folders) in turn under the address of
// every style of every family of the manifest. Each served file is registered under a family of
// its own, so any font file serves as any style.
int serveEveryStyle(const QStringList &poolFolders, LoopbackHttpServer &server)
{
    QList<QByteArray> pool;
    for (const QString &folder : poolFolders) {
        for (const QFileInfo &file :
             QDir(folder).entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
            QFile font(file.filePath());
            if (font.open(QIODevice::ReadOnly))
                pool.append(font.readAll());
        }
    }
    if (pool.isEmpty())
        return 0;
    const FontManifest manifest = FontManifest::shipped();
    int served = 0;
    for (const QString &family : manifest.families()) {
        for (const FontManifest::File &file : manifest.files(family))
            server.serve(file.address, LoopbackHttpServer::ok(pool[served++ % pool.size()]));
    }
    return served;
}

void printFrames(const QHash<QString, double> &figures, const char *name, const char *title)
{
    const QString prefix = QString::fromLatin1(name);
    std::printf("%s (%d frames): median %.2f ms, 95th percentile %.2f ms, worst %.1f ms\n", title,
                int(figures.value(prefix + QStringLiteral("_frames"))),
                figures.value(prefix + QStringLiteral("_median_ms")), figures.value(prefix + QStringLiteral("_p95_ms")),
                figures.value(prefix + QStringLiteral("_worst_ms")));
}

} // namespace

int main(int argc, char **argv)
{
    // Allocates as the program does (host/main.cpp).
    useOneHeapForEveryThread();
    if (argc >= 3 && qstrcmp(argv[1], childFlag) == 0) {
        QGuiApplication application(argc, argv);
        // Draws as the program does (host/main.cpp).
        chooseRenderer();
        const QString mode = QString::fromLocal8Bit(argv[2]);
        if (mode == QLatin1String("drag") && argc >= 4)
            return drag(QString::fromLocal8Bit(argv[3]));
        if (mode == QLatin1String("screens") && argc >= 4)
            return screens(QByteArray(argv[3]).toInt());
        if (mode == QLatin1String("features"))
            return features();
        return 2;
    }

    QTemporaryDir xdg;
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", xdg.filePath(QStringLiteral("cache")).toUtf8());
    const auto runtimeFolder = useMemoryRuntimeFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addOption(
        {QStringLiteral("pool"), QStringLiteral("A folder of font files for the mirror."), QStringLiteral("folder")});
    options.addOption({QStringLiteral("family"), QStringLiteral("The family whose detail screen is dragged on."),
                       QStringLiteral("name")});
    options.addOption({QStringLiteral("screens"), QStringLiteral("Detail screens opened for the memory figure."),
                       QStringLiteral("n"), QStringLiteral("50")});
    options.addOption({QStringLiteral("features"),
                       QStringLiteral("Measure the OpenType features' switch and the screen's opening with them.")});
    options.addOption({QStringLiteral("installed-fonts"),
                       QStringLiteral("Measure with only N installed font files, laid out from the pool (files of at "
                                      "most 256 KiB), each a family of its own."),
                       QStringLiteral("n")});
    options.process(application);

    if (options.isSet(QStringLiteral("installed-fonts")))
        InstalledFonts(options.value(QStringLiteral("installed-fonts")).toInt(), options.values(QStringLiteral("pool")))
            .giveToChildProcesses();
    LoopbackHttpServer server;
    if (!server.listen())
        qFatal("cannot listen on 127.0.0.1");
    const int served = serveEveryStyle(QStringList{QStringLiteral("/usr/share/fonts/truetype/dejavu")}
                                           + options.values(QStringLiteral("pool")),
                                       server);
    qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
    const QString self = QCoreApplication::applicationFilePath();
    const QString family = options.isSet(QStringLiteral("family")) ? options.value(QStringLiteral("family"))
                                                                   : defaultDragFamily(shippedRecords());
    const QString screenCount = options.value(QStringLiteral("screens"));
    const FontInfo *info = familyNamed(shippedRecords(), family);
    if (!info)
        qFatal("no family %s in the catalogue", qPrintable(family));
    std::printf("platform %s; mirror: %d files served on %s\n", qPrintable(QGuiApplication::platformName()), served,
                qPrintable(server.baseUrl()));
    if (options.isSet(QStringLiteral("features"))) {
        // The first run fills the disk cache.
        runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("features")});
        const auto measured = runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("features")});
        std::printf("%d style rows drawn with the feature on\n",
                    int(measured.value(QStringLiteral("rows_with_feature"))));
        printFrames(measured, "switch", "a feature switched, to the frame that draws every row anew");
        std::printf("CPU time of the process per switch (its pauses included) %.2f ms\n",
                    measured.value(QStringLiteral("switch_cpu_ms")));
        std::printf("resident memory after 10 switches %.1f MiB, after 100 switches %.1f MiB\n",
                    measured.value(QStringLiteral("rss_after_10_switches_mib")),
                    measured.value(QStringLiteral("rss_after_100_switches_mib")));
        printFrames(measured, "open_off", "opening the detail screen, no feature on");
        printFrames(measured, "open_on", "opening the detail screen, the feature on");
        return 0;
    }
    std::printf("family %s: %lld styles, %lld listed pairings\n", qPrintable(family),
                static_cast<long long>(info->variants.value_or(QStringList()).size()),
                static_cast<long long>(info->pairings.value_or(QStringList()).size()));

    // Fills the disk cache: every screen of both measurements, scrolled through.
    runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("screens"), screenCount});
    runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("drag"), family});
    const int requestsBefore = server.totalRequests();

    const auto dragged = runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("drag"), family});
    printFrames(dragged, "size", "dragging the size slider 10 -> 50 -> 10");
    printFrames(dragged, "ratio", "dragging the ratio slider over its range");
    std::printf("resident memory on the detail screen: %.1f MiB\n", dragged.value(QStringLiteral("rss_on_screen_mib")));

    const auto opened = runMeasurement(self, {QLatin1String(childFlag), QStringLiteral("screens"), screenCount});
    std::printf("resident memory after %d detail screens: %.1f MiB (at start %.1f MiB, peak %.1f MiB)\n",
                int(opened.value(QStringLiteral("screens"))), opened.value(QStringLiteral("rss_after_screens_mib")),
                opened.value(QStringLiteral("rss_start_mib")), opened.value(QStringLiteral("peak_rss_mib")));
    std::printf("mirror requests during the measured runs: %d\n", server.totalRequests() - requestsBefore);
    return 0;
}
