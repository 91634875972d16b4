// How the browsing screen feels with the whole catalogue, measured on the real program's window
// (offscreen platform) against a mirror of the font file server on 127.0.0.1.
//
//   browsing_benchmark [--pool FOLDER]... [--runs N]
//
// Each measurement runs in a fresh process (the benchmark starts itself) on one temporary set of
// XDG folders. Figures:
// - time from process start to the first frame that shows the catalogue's cards, with the fonts
//   of the first screen already in the disk cache (and to the frame where they are all drawn in
//   their own fonts), next to the same figure for an empty Qt Quick window;
// - frame times while scrolling through the whole catalogue from top to bottom;
// - time from a keystroke in the search field to the frame that shows the updated list;
// - resident memory after the scroll.
#include "benchmark_support.h"
#include "font_mirror.h"
#include "fonts/font_manifest.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/standard_services.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

const char *childFlag = "--child";

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void report(const char *key, double value)
{
    std::printf("%s=%.3f\n", key, value);
    std::fflush(stdout);
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &prefix)
{
    QList<QQuickItem *> found;
    if (root->objectName().startsWith(prefix))
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += itemsNamed(child, prefix);
    return found;
}

QQuickItem *fontList(MainWindow &window)
{
    return window.rootObject() ? window.rootObject()->findChild<QQuickItem *>(QStringLiteral("fontList")) : nullptr;
}

// Whether every card on screen draws its family's own font.
bool visibleCardsReady(MainWindow &window)
{
    const QList<QQuickItem *> cells = itemsNamed(window.contentItem(), QStringLiteral("fontCell_"));
    if (cells.isEmpty())
        return false;
    for (QQuickItem *cell : cells) {
        const QPointF top = cell->mapToScene({0, 0});
        if (top.y() > window.height() || top.y() + cell->height() < 0 || !cell->isVisible())
            continue;
        QObject *face = cell->findChild<QObject *>(QStringLiteral("previewFace"));
        if (face && !face->property("ready").toBool() && !face->property("failed").toBool())
            return false;
    }
    return true;
}

// The program's children end the way the program does (finishLetterwell), without teardown.

// Child: reports the time from process start to the first frame with cards, then to the first
// frame in which every visible card has its own font.
int firstFrame(qint64 startNs)
{
    PlatformServices services = standardServices();
    MainWindow window;
    bool cardsShown = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        QQuickItem *list = fontList(window);
        if (!cardsShown && list && list->property("count").toInt() > 0
            && !itemsNamed(window.contentItem(), QStringLiteral("fontCell_")).isEmpty()) {
            cardsShown = true;
            report("cards_ms", (monotonicNs() - startNs) / 1e6);
        }
        if (cardsShown && visibleCardsReady(window)) {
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
        const double end = list->property("contentHeight").toDouble() + list->property("originY").toDouble()
            - list->height();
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

int runChild(const QString &mode, qint64 startNs)
{
    if (mode == QLatin1String("first-frame"))
        return firstFrame(startNs);
    if (mode == QLatin1String("empty-window"))
        return emptyWindow(startNs);
    if (mode == QLatin1String("scroll"))
        return scroll();
    return search();
}

QHash<QString, double> runMeasurement(const QString &self, const QString &mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QLatin1String(childFlag), mode, QString::number(monotonicNs())});
    QHash<QString, double> figures;
    // The mirror answers from this process's event loop, so wait without blocking it.
    if (!waitUntil([&] { return child.state() == QProcess::NotRunning; }, 300000)) {
        child.kill();
        return figures;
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

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], childFlag) == 0) {
        QGuiApplication application(argc, argv);
        return runChild(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toLongLong());
    }

    QTemporaryDir xdg;
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", xdg.filePath(QStringLiteral("cache")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addOption({QStringLiteral("pool"), QStringLiteral("A folder of font files for the mirror."), QStringLiteral("folder")});
    options.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each start-up measurement."), QStringLiteral("n"), QStringLiteral("7")});
    options.process(application);

    LoopbackHttpServer server;
    if (!server.listen())
        qFatal("cannot listen on 127.0.0.1");
    const FontManifest manifest = FontManifest::shipped();
    const QStringList served =
        FontMirror(QStringList{QStringLiteral("/usr/share/fonts/truetype/dejavu")} + options.values(QStringLiteral("pool")))
            .serveRegularStyles(manifest, server);
    qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
    std::printf("mirror: %lld families served on %s\n", static_cast<long long>(served.size()), qPrintable(server.baseUrl()));

    const QString self = QCoreApplication::applicationFilePath();
    const int runs = options.value(QStringLiteral("runs")).toInt();
    // The first start fills the disk cache with the fonts of the first screen.
    runMeasurement(self, QStringLiteral("first-frame"));
    QList<QHash<QString, double>> starts, empties;
    for (int run = 0; run < runs; ++run) {
        starts.append(runMeasurement(self, QStringLiteral("first-frame")));
        empties.append(runMeasurement(self, QStringLiteral("empty-window")));
    }
    std::printf("start to first frame with cards (fonts in disk cache): median %.1f ms over %d runs\n",
                medianOf(starts, QStringLiteral("cards_ms")), runs);
    std::printf("start to every visible card in its own font:        median %.1f ms\n",
                medianOf(starts, QStringLiteral("fonts_ms")));
    std::printf("start to first frame of an empty Qt Quick window:   median %.1f ms\n",
                medianOf(empties, QStringLiteral("cards_ms")));

    const auto scrolled = runMeasurement(self, QStringLiteral("scroll"));
    std::printf("scroll through the whole catalogue (%d frames): median %.2f ms, 95th percentile %.2f ms, worst %.1f ms\n",
                int(scrolled.value(QStringLiteral("frames"))), scrolled.value(QStringLiteral("frame_median_ms")),
                scrolled.value(QStringLiteral("frame_p95_ms")), scrolled.value(QStringLiteral("frame_worst_ms")));
    std::printf("resident memory after the scroll: %.1f MiB (peak %.1f MiB)\n",
                scrolled.value(QStringLiteral("rss_after_scroll_mib")), scrolled.value(QStringLiteral("peak_rss_mib")));
    std::printf("mirror requests during all runs: %d\n", server.totalRequests());

    const auto searched = runMeasurement(self, QStringLiteral("search"));
    std::printf("keystroke in the search field to updated frame: median %.2f ms, worst %.1f ms\n",
                searched.value(QStringLiteral("search_median_ms")), searched.value(QStringLiteral("search_worst_ms")));
    return 0;
}
