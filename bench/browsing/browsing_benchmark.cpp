// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the browsing screen feels with the whole catalogue, measured on the real program's window
// against a mirror of the font file server on 127.0.0.1.
//
//   browsing_benchmark [--pool FOLDER]... [--runs N] [--qpa offscreen|xcb] [--window WIDTHxHEIGHT]
//                      [--measure start,cold-start,scroll,search,languages,paging] [--passes N]
//                      [--screenshots FOLDER]
//                      [--wrapper COMMAND] [--preferences JSON] [--installed-fonts N]
//
// Each measurement runs in a fresh process (the benchmark starts itself) on one temporary set of
// XDG folders. Figures:
// - time from process start to the first frame that shows the catalogue's cards, with the fonts
//   of the first screen already in the disk cache (and to the frame where they are all drawn in
//   their own fonts), next to the same figure for an empty Qt Quick window; with cold-start, the
//   same from an empty font cache, every file of the first screen fetched from the mirror;
// - frame times while scrolling through the whole catalogue from top to bottom;
// - time from a keystroke in the search field to the frame that shows the updated list;
// - languages: choosing Polish, Greek and Turkish in the drawer's choice with the keyboard (Enter
//   in its search field), then clearing them (Space on "Clear"), ten times over: the time from each
//   key to the catalogue re-filtered (the list's model told of its new rows), to the key handled
//   (the list updated too) and to the frame that shows the list anew, and the CPU time the
//   program's threads spend from the key to that frame;
// - resident memory after the scroll;
// - paging: Page Down to the bottom of the catalogue and Page Up back to the top, twice (--passes),
//   waiting on every page until its cards are drawn in their own fonts, as a reader would. It
//   prints resident memory idle after start and at every turn, the CPU time of each pass, the time
//   from each key to its frame and to the frame with every visible card in its own font.
//
// With --installed-fonts N the measured processes see N installed font files, laid out from the
// pool (installed_fonts.h), instead of the machine's own: what a family costs may grow with them.
//
// The window opens at the declared 480 x 860 unless --window gives another size (as one the user
// left it at: the program restores it), such as 1400x1000 for a wide window with a grid of cards.
//
// The platform is Qt's offscreen one unless --qpa (or QT_QPA_PLATFORM) says otherwise. On xcb the measurements
// draw the real window as the program does on a desktop: with OpenGL where the machine has a GPU,
// with Qt Quick's software renderer where it has none (QSG_RHI_BACKEND=opengl measures Mesa's
// software rasteriser there instead, where the scene graph's per-font glyph caches show). With
// --qpa xcb and no DISPLAY the benchmark starts a virtual X server (Xvfb) of its own;
// `xvfb-run -a build/bin/browsing_benchmark --qpa xcb` works as well. (Not --platform: Qt takes
// that option for the process itself.) QT_QUICK_BACKEND and
// other Qt variables reach the measured processes unchanged, and so do the program's own. With
// DejaVu and a pool of Google's files the mirror serves about 500 KB a family, some 900 MiB a pass:
// the default disk cache keeps about half, so later passes fetch and check most files again.
// LETTERWELL_FONT_CACHE_MIB=4096 keeps them all: every pass after the first reads from the disk.
#include "benchmark_support.h"
#include "font_mirror.h"
#include "fonts/font_manifest.h"
#include "installed_fonts.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/freed_memory.h"
#include "platform/platform_services.h"
#include "platform/standard_services.h"
#include "renderer_choice.h"
#include "window_placement.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

const char *childFlag = "--child";

QQuickItem *fontList(MainWindow &window)
{
    return window.rootObject() ? window.rootObject()->findChild<QQuickItem *>(QStringLiteral("fontList")) : nullptr;
}

// The cards the list has made so far: the children of its rows (the children of its content
// item), one or a few a row.
QList<QQuickItem *> cards(QQuickItem *list)
{
    const auto *content = list->property("contentItem").value<QQuickItem *>();
    QList<QQuickItem *> made;
    if (content) {
        for (QQuickItem *row : content->childItems())
            made += row->childItems();
    }
    return made;
}

// Whether every card on screen draws its family's own font. Looks only at the list's own cards,
// so that the check costs little next to what it measures.
bool visibleCardsReady(MainWindow &window, QQuickItem *list)
{
    bool any = false;
    for (QQuickItem *cell : cards(list)) {
        if (!cell->isVisible() || !cell->parentItem()->isVisible() || !cell->objectName().startsWith(u"fontCell_"))
            continue;
        const QPointF top = cell->mapToScene({0, 0});
        if (top.y() > window.height() || top.y() + cell->height() < 0)
            continue;
        any = true;
        QObject *face = cell->findChild<QObject *>(QStringLiteral("previewFace"));
        if (face && !face->property("ready").toBool() && !face->property("failed").toBool())
            return false;
    }
    return any;
}

// The program's children end the way the program does (finishLetterwell), without teardown.

// Child: reports the time from process start to the first frame with cards, then to the first
// frame in which every visible card has its own font.
int firstFrame(qint64 startNs)
{
    PlatformServices services = standardServices();
    MainWindow window;
    bool cardsShown = false;
    QQuickItem *list = nullptr;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (!list)
            list = fontList(window);
        if (!cardsShown && list && list->property("count").toInt() > 0 && !cards(list).isEmpty()) {
            cardsShown = true;
            report("cards_ms", (monotonicNs() - startNs) / 1e6);
        }
        if (cardsShown && visibleCardsReady(window, list)) {
            report("fonts_ms", (monotonicNs() - startNs) / 1e6);
            QCoreApplication::exit(0);
        }
    });
    startLetterwell(window, services);
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    finishLetterwell(QGuiApplication::exec(), services);
}

// Child: an empty Qt Quick window, the floor for the first frame.
int emptyWindow(qint64 startNs)
{
    QQuickView view;
    view.setGeometry(MainWindow::declaredFrame);
    view.setColor(Qt::white);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        report("cards_ms", (monotonicNs() - startNs) / 1e6);
        QCoreApplication::exit(0);
    });
    view.show();
    return QGuiApplication::exec();
}

bool waitForCards(MainWindow &window)
{
    return waitUntil([&] { return fontList(window) && fontList(window)->property("count").toInt() > 0; }, 20000);
}

// Child: scrolls the whole catalogue, a fixed distance per frame, and reports the frame times.
int scroll()
{
    PlatformServices services = standardServices();
    MainWindow window;
    startLetterwell(window, services);
    if (!waitForCards(window))
        return 1;
    QQuickItem *list = fontList(window);
    QTest::qWait(500);

    constexpr double stepPx = 90; // about one card a frame, a brisk fling
    QList<double> frames;
    qint64 last = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const qint64 now = monotonicNs();
        if (last)
            frames.append((now - last) / 1e6);
        last = now;
        const double end =
            list->property("contentHeight").toDouble() + list->property("originY").toDouble() - list->height();
        const double y = list->property("contentY").toDouble();
        if (y >= end - 0.5) {
            QCoreApplication::exit(0);
            return;
        }
        list->setProperty("contentY", std::min(end, y + stepPx));
    });
    window.update();
    QGuiApplication::exec();

    std::sort(frames.begin(), frames.end());
    report("frames", frames.size());
    report("frame_median_ms", median(frames));
    report("frame_p95_ms", frames.isEmpty() ? 0 : frames[qsizetype(frames.size() * 0.95)]);
    report("frame_worst_ms", frames.isEmpty() ? 0 : frames.last());
    QTest::qWait(1000);
    report("rss_after_scroll_mib", residentMiB());
    report("peak_rss_mib", peakResidentMiB());
    finishLetterwell(0, services);
}

// Child: time from a keystroke in the search field to the frame that shows the new list.
int search()
{
    PlatformServices services = standardServices();
    MainWindow window;
    startLetterwell(window, services);
    if (!waitForCards(window))
        return 1;
    // Shortcuts such as Find act only in the active window; an X server without a window manager
    // activates a window only when asked.
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window is not active: the search field may not get the keys\n");
    QTest::keySequence(&window, QKeySequence::Find);
    QTest::qWait(200);

    QList<double> times;
    const QString keys = QStringLiteral("robotoslab");
    for (int round = 0; round < 3; ++round) {
        for (const QChar key : keys + QString(keys.size(), QChar(u'\b'))) {
            bool swapped = false;
            const auto connection =
                QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swapped = true; });
            const qint64 start = monotonicNs();
            if (key == u'\b')
                QTest::keyClick(&window, Qt::Key_Backspace);
            else
                QTest::keyClick(&window, key.toLatin1());
            waitUntil([&] { return swapped; }, 5000);
            times.append((monotonicNs() - start) / 1e6);
            QObject::disconnect(connection);
        }
    }
    std::sort(times.begin(), times.end());
    report("search_median_ms", median(times));
    report("search_worst_ms", times.last());
    finishLetterwell(0, services);
}

// An item of the window, also one in a popup, by its objectName.
QQuickItem *findItem(MainWindow &window, const QString &name)
{
    return window.contentItem()->findChild<QQuickItem *>(name);
}

// Counts the window's swapped frames and notes when the last one was swapped. The render loop may
// swap on a thread of its own, so the count is taken there, at the moment of the swap.
class FrameClock {
public:
    explicit FrameClock(QQuickWindow &window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                m_lastNs.store(monotonicNs());
                m_count.fetch_add(1);
            },
            Qt::DirectConnection);
    }
    int count() const { return m_count.load(); }
    qint64 lastNs() const { return m_lastNs.load(); }
    // Waits for a frame swapped after `count` frames; returns its time, or 0 when none came.
    qint64 waitForFrameAfter(int count, int timeoutMs) const
    {
        return waitUntil([&] { return m_count.load() > count; }, timeoutMs) ? m_lastNs.load() : 0;
    }

private:
    std::atomic<int> m_count{0};
    std::atomic<qint64> m_lastNs{0};
};

// Saves a picture of the window as FOLDER/NAME.png, when a folder is given.
void takeScreenshot(QQuickWindow &window, const QString &folder, const QString &name)
{
    if (!folder.isEmpty())
        window.grabWindow().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Child: pages through the whole catalogue with the keyboard, down and back up, `passes` times.
int paging(int passes, const QString &screenshots)
{
    PlatformServices services = standardServices();
    MainWindow window;
    FrameClock frames(window);
    startLetterwell(window, services);
    if (!waitForCards(window))
        return 1;
    QQuickItem *list = fontList(window);
    list->forceActiveFocus();
    // Checked once a frame (fonts show in frames), or every 100 ms when no frame comes: a check on
    // every event would cost more CPU than some of what is measured.
    int checkedFrame = -1;
    qint64 checkedNs = 0;
    bool lastAnswer = false;
    const auto cardsReadyInNewFrame = [&] {
        if (frames.count() == checkedFrame && monotonicNs() - checkedNs < 100'000'000)
            return lastAnswer;
        checkedFrame = frames.count();
        checkedNs = monotonicNs();
        return lastAnswer = visibleCardsReady(window, list);
    };
    waitUntil(cardsReadyInNewFrame, 20000);
    frames.waitForFrameAfter(frames.count(), 2000);
    QTest::qWait(2000);
    report("rss_idle_mib", residentMiB());
    report("rss_idle_anon_mib", residentAnonymousMiB());
    report("rss_idle_file_mib", residentFileMiB());
    report("rss_idle_shared_mib", residentSharedMiB());
    takeScreenshot(window, screenshots, QStringLiteral("idle"));

    constexpr int fontTimeoutMs = 5000;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const bool down : {true, false}) {
            const QString turn = QStringLiteral("pass%1_%2_").arg(pass).arg(down ? u"down" : u"up");
            const char *atEnd = down ? "atYEnd" : "atYBeginning";
            QList<double> toFrame, toFonts;
            int pages = 0, late = 0;
            const double cpuStart = cpuSeconds();
            const qint64 wallStart = monotonicNs();
            while (!list->property(atEnd).toBool() && pages < 5000) {
                const int before = frames.count();
                lastAnswer = false;
                const qint64 pressed = monotonicNs();
                QTest::keyClick(&window, down ? Qt::Key_PageDown : Qt::Key_PageUp);
                ++pages;
                if (const qint64 shown = frames.waitForFrameAfter(before, 2000))
                    toFrame.append((shown - pressed) / 1e6);
                // The page counts as read once a frame shows all its cards in their own fonts.
                if (!waitUntil(cardsReadyInNewFrame, fontTimeoutMs)) {
                    ++late;
                    continue;
                }
                const int readyAt = frames.count();
                window.update();
                if (const qint64 drawn = frames.waitForFrameAfter(readyAt, 2000))
                    toFonts.append((drawn - pressed) / 1e6);
            }
            const double cpu = cpuSeconds() - cpuStart;
            const double wall = (monotonicNs() - wallStart) / 1e9;
            QTest::qWait(1000);
            report(turn + QStringLiteral("rss_mib"), residentMiB());
            report(turn + QStringLiteral("rss_anon_mib"), residentAnonymousMiB());
            report(turn + QStringLiteral("rss_file_mib"), residentFileMiB());
            report(turn + QStringLiteral("rss_shared_mib"), residentSharedMiB());
            takeScreenshot(window, screenshots, turn.chopped(1));
            report(turn + QStringLiteral("cpu_s"), cpu);
            report(turn + QStringLiteral("wall_s"), wall);
            report(turn + QStringLiteral("pages"), pages);
            report(turn + QStringLiteral("late_pages"), late);
            report(turn + QStringLiteral("key_to_frame_p50_ms"), percentile(toFrame, 0.5));
            report(turn + QStringLiteral("key_to_frame_p95_ms"), percentile(toFrame, 0.95));
            report(turn + QStringLiteral("key_to_fonts_p50_ms"), percentile(toFonts, 0.5));
            report(turn + QStringLiteral("key_to_fonts_p95_ms"), percentile(toFonts, 0.95));
        }
    }
    report("peak_rss_mib", peakResidentMiB());
    finishLetterwell(0, services);
}

// Child: chooses three languages and clears them, over and over; the times from each key to its
// frame and of the key's handling.
int languages()
{
    PlatformServices services = standardServices();
    MainWindow window;
    FrameClock frames(window);
    startLetterwell(window, services);
    if (!waitForCards(window))
        return 1;
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window is not active: the choice may not get the keys\n");
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QTest::qWait(500);
    QQuickItem *entry = findItem(window, QStringLiteral("languagesEntry"));
    if (!entry)
        return 1;
    entry->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::qWait(500);
    QQuickItem *field = findItem(window, QStringLiteral("languageSearchField"));
    QQuickItem *clear = findItem(window, QStringLiteral("clearLanguagesButton"));
    if (!field || !clear)
        return 1;

    // The home screen's families: the moment it last tells of changed rows is the moment the
    // catalogue is re-filtered.
    auto *families = fontList(window)->property("families").value<QAbstractItemModel *>();
    if (!families)
        return 1;
    qint64 filteredAt = 0;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(families, signal, families, [&] { filteredAt = monotonicNs(); });
    QObject::connect(families, &QAbstractItemModel::layoutChanged, families, [&] { filteredAt = monotonicNs(); });

    QList<double> toFrame, handled, cpu, filtered;
    const auto measureKey = [&](Qt::Key key) {
        const int before = frames.count();
        const double cpuBefore = cpuSeconds();
        filteredAt = 0;
        const qint64 pressed = monotonicNs();
        QTest::keyClick(&window, key);
        handled.append((monotonicNs() - pressed) / 1e6);
        if (filteredAt)
            filtered.append((filteredAt - pressed) / 1e6);
        if (const qint64 shown = frames.waitForFrameAfter(before, 2000)) {
            toFrame.append((shown - pressed) / 1e6);
            cpu.append((cpuSeconds() - cpuBefore) * 1e3);
        }
        // The fonts of the families that came into view arrive meanwhile, as they would.
        QTest::qWait(300);
    };
    for (int round = 0; round < 10; ++round) {
        for (const char *name : {"Polish", "Greek", "Turkish"}) {
            field->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
            for (const char *letter = name; *letter; ++letter)
                QTest::keyClick(&window, *letter);
            QTest::qWait(100);
            measureKey(Qt::Key_Return);
        }
        clear->forceActiveFocus(Qt::TabFocusReason);
        measureKey(Qt::Key_Space);
    }
    report("languages_keys", toFrame.size());
    report("languages_filtered_p50_ms", percentile(filtered, 0.5));
    report("languages_filtered_p95_ms", percentile(filtered, 0.95));
    report("languages_key_to_frame_p50_ms", percentile(toFrame, 0.5));
    report("languages_key_to_frame_p95_ms", percentile(toFrame, 0.95));
    report("languages_handled_p50_ms", percentile(handled, 0.5));
    report("languages_handled_p95_ms", percentile(handled, 0.95));
    report("languages_cpu_p50_ms", percentile(cpu, 0.5));
    report("languages_cpu_p95_ms", percentile(cpu, 0.95));
    finishLetterwell(0, services);
}

int runChild(const QString &mode, qint64 startNs, const QStringList &arguments)
{
    if (mode == QLatin1String("first-frame"))
        return firstFrame(startNs);
    if (mode == QLatin1String("empty-window"))
        return emptyWindow(startNs);
    if (mode == QLatin1String("scroll"))
        return scroll();
    if (mode == QLatin1String("paging"))
        return paging(arguments.value(0).toInt(), arguments.value(1));
    if (mode == QLatin1String("languages"))
        return languages();
    return search();
}

// Where the measured processes draw: the platform plugin and, for xcb, the X display.
struct Platform {
    QString name = QStringLiteral("offscreen");
    QString display;
    QStringList wrapper; // a command that runs each measured process, such as heaptrack
};

QHash<QString, double> runMeasurement(const QString &self, const Platform &platform, const QString &mode,
                                      const QStringList &extra = {}, int timeoutMs = 300000)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.name);
    if (!platform.display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), platform.display);
    child.setProcessEnvironment(environment);
    const QStringList arguments = QStringList{QLatin1String(childFlag), mode, QString::number(monotonicNs())} + extra;
    if (platform.wrapper.isEmpty())
        child.start(self, arguments);
    else
        child.start(platform.wrapper.first(), platform.wrapper.mid(1) + QStringList{self} + arguments);
    QHash<QString, double> figures;
    // The mirror answers from this process's event loop, so wait without blocking it.
    if (!waitUntil([&] { return child.state() == QProcess::NotRunning; }, timeoutMs)) {
        child.kill();
        child.waitForFinished();
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            figures.insert(QString::fromUtf8(line.left(equals)), line.mid(equals + 1).toDouble());
    }
    return figures;
}

double medianOf(const QList<QHash<QString, double>> &runs, const QString &key)
{
    QList<double> values;
    for (const auto &run : runs) {
        if (run.contains(key))
            values.append(run.value(key));
    }
    return median(values);
}

// Every run's value, in the order of the runs, for the spread.
QString listOf(const QList<QHash<QString, double>> &runs, const QString &key)
{
    QStringList values;
    for (const auto &run : runs)
        values.append(run.contains(key) ? QString::number(run.value(key), 'f', 0) : QStringLiteral("-"));
    return values.join(u' ');
}

// Starts a virtual X server on a free display; returns its name (":N"), or nothing.
QString startVirtualDisplay(QProcess &server)
{
    // -displayfd 1: the server picks a free display and writes its number on its standard output.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000))
        return {};
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    return number.trimmed().isEmpty() ? QString() : u':' + QString::fromLatin1(number.trimmed());
}

void printPaging(const QHash<QString, double> &paged, int passes)
{
    std::printf("paging through the whole catalogue with Page Down and Page Up, %d passes:\n", passes);
    std::printf("  resident memory idle after start: %.1f MiB (anonymous %.1f, files %.1f, shared %.1f)\n",
                paged.value(QStringLiteral("rss_idle_mib")), paged.value(QStringLiteral("rss_idle_anon_mib")),
                paged.value(QStringLiteral("rss_idle_file_mib")), paged.value(QStringLiteral("rss_idle_shared_mib")));
    std::printf("  %-12s %9s %17s %8s %8s %6s %5s %17s %19s\n", "turn", "RSS MiB", "anon/file/shared", "CPU s",
                "wall s", "pages", "late", "key->frame p50/95", "key->fonts p50/95");
    for (int pass = 1; pass <= passes; ++pass) {
        for (const char *direction : {"down", "up"}) {
            const QString turn = QStringLiteral("pass%1_%2_").arg(pass).arg(QLatin1String(direction));
            const auto value = [&](const char *key) { return paged.value(turn + QLatin1String(key)); };
            std::printf("  pass %d %-5s %9.1f %6.0f /%4.0f /%4.0f %8.2f %8.1f %6d %5d %8.1f /%7.1f %9.1f /%7.1f\n",
                        pass, direction, value("rss_mib"), value("rss_anon_mib"), value("rss_file_mib"),
                        value("rss_shared_mib"), value("cpu_s"), value("wall_s"), int(value("pages")),
                        int(value("late_pages")), value("key_to_frame_p50_ms"), value("key_to_frame_p95_ms"),
                        value("key_to_fonts_p50_ms"), value("key_to_fonts_p95_ms"));
        }
    }
    std::printf("  peak resident memory: %.1f MiB\n", paged.value(QStringLiteral("peak_rss_mib")));
}

// How the measured windows draw.
QString rendererName(const Platform &platform)
{
    if (platform.name == u"offscreen" || choosesSoftwareRenderer())
        return QStringLiteral("Qt Quick's software renderer");
    QStringList chosen;
    for (const char *variable : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        if (qEnvironmentVariableIsSet(variable))
            chosen << QString::fromLatin1(variable) + u'=' + qEnvironmentVariable(variable);
    }
    return chosen.isEmpty() ? QStringLiteral("Qt's default renderer") : chosen.join(QStringLiteral(", "));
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
        return runChild(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toLongLong(),
                        QCoreApplication::arguments().mid(4));
    }

    QTemporaryDir xdg;
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", xdg.filePath(QStringLiteral("cache")).toUtf8());
    const auto runtimeFolder = useMemoryRuntimeFolder();
    // This process only serves the mirror; the measured ones get the platform asked for.
    const QByteArray platformAsked = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addOption(
        {QStringLiteral("pool"), QStringLiteral("A folder of font files for the mirror."), QStringLiteral("folder")});
    options.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each start-up measurement."),
                       QStringLiteral("n"), QStringLiteral("7")});
    options.addOption({QStringLiteral("qpa"),
                       QStringLiteral("Qt platform of the measured window: offscreen (default) or xcb."),
                       QStringLiteral("name"),
                       platformAsked.isEmpty() ? QStringLiteral("offscreen") : QString::fromLatin1(platformAsked)});
    options.addOption({QStringLiteral("window"), QStringLiteral("The size of the measured window."),
                       QStringLiteral("size"), QStringLiteral("480x860")});
    options.addOption(
        {QStringLiteral("measure"),
         QStringLiteral("Measurements to run, comma-separated: start, cold-start, scroll, search, languages, "
                        "paging."),
         QStringLiteral("list"), QStringLiteral("start,scroll,search,paging")});
    options.addOption({QStringLiteral("passes"), QStringLiteral("Passes down and up the catalogue when paging."),
                       QStringLiteral("n"), QStringLiteral("2")});
    options.addOption({QStringLiteral("screenshots"),
                       QStringLiteral("A folder for pictures of the window when paging: idle, and at every turn."),
                       QStringLiteral("folder")});
    options.addOption({QStringLiteral("preferences"),
                       QStringLiteral("Preferences the measured program starts with, as a JSON object, for example "
                                      "'{\"onlyDrawableFamilies\":true}'."),
                       QStringLiteral("json")});
    options.addOption({QStringLiteral("installed-fonts"),
                       QStringLiteral("Measure with only N installed font files, laid out from the pool (files of at "
                                      "most 256 KiB), each a family of its own."),
                       QStringLiteral("n")});
    options.addOption({QStringLiteral("wrapper"),
                       QStringLiteral("A command to run each measured process under, such as \"heaptrack -o FILE\"."),
                       QStringLiteral("command")});
    options.process(application);
    const QStringList measure = options.value(QStringLiteral("measure")).split(u',', Qt::SkipEmptyParts);
    if (options.isSet(QStringLiteral("preferences"))) {
        const QByteArray preferences = options.value(QStringLiteral("preferences")).toUtf8();
        if (!QJsonDocument::fromJson(preferences).isObject())
            qFatal("--preferences: not a JSON object");
        QDir().mkpath(xdg.filePath(QStringLiteral("config/letterwell")));
        QFile file(xdg.filePath(QStringLiteral("config/letterwell/preferences.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(preferences) != preferences.size())
            qFatal("cannot write the preferences");
        std::printf("preferences: %s\n", preferences.constData());
    }

    Platform platform;
    platform.name = options.value(QStringLiteral("qpa"));
    platform.wrapper = QProcess::splitCommand(options.value(QStringLiteral("wrapper")));
    QProcess virtualDisplay;
    if (platform.name == u"xcb") {
        platform.display = qEnvironmentVariable("DISPLAY");
        if (platform.display.isEmpty())
            platform.display = startVirtualDisplay(virtualDisplay);
        if (platform.display.isEmpty())
            qFatal("no X display: set DISPLAY, run under xvfb-run -a, or install Xvfb");
    }
    // The measured programs open their window at the size it was last closed at.
    const QStringList size = options.value(QStringLiteral("window")).split(u'x');
    const QSize windowSize(size.value(0).toInt(), size.value(1).toInt());
    if (windowSize.isEmpty())
        qFatal("--window takes a size such as 1400x1000");
    QDir().mkpath(xdg.filePath(QStringLiteral("config/letterwell")));
    writeWindowPlacement(xdg.filePath(QStringLiteral("config/letterwell/window.json")),
                         {QRect(MainWindow::declaredFrame.topLeft(), windowSize), false});
    std::printf("window: %d x %d\n", windowSize.width(), windowSize.height());
    std::printf("platform: %s%s%s, drawn by %s\n", qPrintable(platform.name),
                platform.display.isEmpty() ? "" : " on display ", qPrintable(platform.display),
                qPrintable(rendererName(platform)));

    if (options.isSet(QStringLiteral("installed-fonts")))
        InstalledFonts(options.value(QStringLiteral("installed-fonts")).toInt(), options.values(QStringLiteral("pool")))
            .giveToChildProcesses();
    LoopbackHttpServer server;
    if (!server.listen())
        qFatal("cannot listen on 127.0.0.1");
    const FontManifest manifest = FontManifest::shipped();
    const QStringList served = FontMirror(QStringList{QStringLiteral("/usr/share/fonts/truetype/dejavu")}
                                          + options.values(QStringLiteral("pool")))
                                   .serveRegularStyles(manifest, server);
    qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
    std::printf("mirror: %lld families served on %s\n", static_cast<long long>(served.size()),
                qPrintable(server.baseUrl()));
    std::fflush(stdout);

    const QString self = QCoreApplication::applicationFilePath();
    const int runs = options.value(QStringLiteral("runs")).toInt();
    if (measure.contains(u"start")) {
        // The first start fills the disk cache with the fonts of the first screen.
        runMeasurement(self, platform, QStringLiteral("first-frame"));
        QList<QHash<QString, double>> starts, empties;
        for (int run = 0; run < runs; ++run) {
            starts.append(runMeasurement(self, platform, QStringLiteral("first-frame")));
            empties.append(runMeasurement(self, platform, QStringLiteral("empty-window")));
        }
        std::printf("start to first frame with cards (fonts in disk cache): median %.1f ms over %d runs\n",
                    medianOf(starts, QStringLiteral("cards_ms")), runs);
        std::printf("start to every visible card in its own font:        median %.1f ms (runs: %s)\n",
                    medianOf(starts, QStringLiteral("fonts_ms")),
                    qPrintable(listOf(starts, QStringLiteral("fonts_ms"))));
        std::printf("start to first frame of an empty Qt Quick window:   median %.1f ms\n",
                    medianOf(empties, QStringLiteral("cards_ms")));
        std::fflush(stdout);
    }

    if (measure.contains(u"cold-start")) {
        // Every run starts with an empty font cache: the first screen's files come from the
        // mirror and go through every check before they are drawn.
        QList<QHash<QString, double>> starts;
        for (int run = 0; run < runs; ++run) {
            QDir(xdg.filePath(QStringLiteral("cache/letterwell/fonts"))).removeRecursively();
            starts.append(runMeasurement(self, platform, QStringLiteral("first-frame")));
        }
        std::printf("start with an empty font cache to first frame with cards: median %.1f ms over %d runs\n",
                    medianOf(starts, QStringLiteral("cards_ms")), runs);
        std::printf("start with an empty font cache to every visible card in its own font: median %.1f ms "
                    "(runs: %s)\n",
                    medianOf(starts, QStringLiteral("fonts_ms")),
                    qPrintable(listOf(starts, QStringLiteral("fonts_ms"))));
        std::fflush(stdout);
    }

    if (measure.contains(u"scroll")) {
        const auto scrolled = runMeasurement(self, platform, QStringLiteral("scroll"));
        std::printf(
            "scroll through the whole catalogue (%d frames): median %.2f ms, 95th percentile %.2f ms, worst %.1f ms\n",
            int(scrolled.value(QStringLiteral("frames"))), scrolled.value(QStringLiteral("frame_median_ms")),
            scrolled.value(QStringLiteral("frame_p95_ms")), scrolled.value(QStringLiteral("frame_worst_ms")));
        std::printf("resident memory after the scroll: %.1f MiB (peak %.1f MiB)\n",
                    scrolled.value(QStringLiteral("rss_after_scroll_mib")),
                    scrolled.value(QStringLiteral("peak_rss_mib")));
        std::fflush(stdout);
    }

    if (measure.contains(u"search")) {
        const auto searched = runMeasurement(self, platform, QStringLiteral("search"));
        std::printf("keystroke in the search field to updated frame: median %.2f ms, worst %.1f ms\n",
                    searched.value(QStringLiteral("search_median_ms")),
                    searched.value(QStringLiteral("search_worst_ms")));
        std::fflush(stdout);
    }

    if (measure.contains(u"languages")) {
        const auto chosen = runMeasurement(self, platform, QStringLiteral("languages"));
        std::printf("choosing or clearing a language (%d keys) to the frame that shows the list anew: median %.2f ms, "
                    "95th percentile %.2f ms\n",
                    int(chosen.value(QStringLiteral("languages_keys"))),
                    chosen.value(QStringLiteral("languages_key_to_frame_p50_ms")),
                    chosen.value(QStringLiteral("languages_key_to_frame_p95_ms")));
        std::printf("  from the key to the whole catalogue re-filtered: median %.2f ms, 95th percentile %.2f ms\n",
                    chosen.value(QStringLiteral("languages_filtered_p50_ms")),
                    chosen.value(QStringLiteral("languages_filtered_p95_ms")));
        std::printf("  handling the key (the catalogue re-filtered, the list updated): median %.2f ms, "
                    "95th percentile %.2f ms\n",
                    chosen.value(QStringLiteral("languages_handled_p50_ms")),
                    chosen.value(QStringLiteral("languages_handled_p95_ms")));
        std::printf("  CPU time of the program's threads from the key to that frame: median %.2f ms, 95th percentile "
                    "%.2f ms\n",
                    chosen.value(QStringLiteral("languages_cpu_p50_ms")),
                    chosen.value(QStringLiteral("languages_cpu_p95_ms")));
        std::fflush(stdout);
    }

    if (measure.contains(u"paging")) {
        const int passes = options.value(QStringLiteral("passes")).toInt();
        const QStringList extra{QString::number(passes), options.value(QStringLiteral("screenshots"))};
        printPaging(runMeasurement(self, platform, QStringLiteral("paging"), extra, 3600000), passes);
    }
    std::printf("mirror requests during all runs: %d\n", server.totalRequests());
    virtualDisplay.terminate();
    virtualDisplay.waitForFinished();
    return 0;
}
