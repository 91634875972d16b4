// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and memory of the web-font loader against a mirror of the file server on 127.0.0.1.
//
//   web_font_benchmark [--pool FOLDER]...
//
// The mirror serves every catalogue family's regular file from a pool of font files: the fonts of
// Debian's packages that the program ships (Roboto, Bebas Neue) and DejaVu, plus any folder given
// with --pool (fetch_font_pool.sh fills one with Google Fonts files from npm). Figures:
// - time from request to ready from the network, from the disk cache and from memory (medians);
// - downloads per second with the loader's concurrency;
// each of these with the OpenType Sanitizer that every download goes through, and without it (the
// difference is the sanitizer's cost per file);
// - resident memory after scrolling through every served family's regular style, drawing each,
//   with the loader's release of unused fonts and without it (each in a process of its own).
#include "benchmark_support.h"
#include "font_mirror.h"
#include "fonts/web_font_loader.h"
#include "fonts/web_font_style.h"
#include "loopback_http_server.h"
#include "platform/freed_memory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int timingSamples = 41;
constexpr int throughputFiles = 300;
constexpr int visibleRows = 12;

struct Mirror {
    LoopbackHttpServer server;
    FontManifest manifest = FontManifest::shipped();
    QStringList families;
};

std::unique_ptr<Mirror> startMirror(const QStringList &poolFolders)
{
    auto mirror = std::make_unique<Mirror>();
    if (!mirror->server.listen())
        qFatal("cannot listen on 127.0.0.1");
    mirror->families = FontMirror(poolFolders).serveRegularStyles(mirror->manifest, mirror->server);
    return mirror;
}

std::unique_ptr<WebFontLoader> loaderFor(const Mirror &mirror, const QString &cache, FontRegistry::Limits memory = {},
                                         const QString &sanitizer = FontSanitizer::installedProgram())
{
    WebFontSources sources{mirror.manifest, cache, mirror.server.baseUrl()};
    sources.sanitizer = sanitizer;
    return std::make_unique<WebFontLoader>(sources, FontDownloader::Settings{}, memory);
}

// Time from request to ready for each family, one at a time, in milliseconds.
QList<double> timeToReady(WebFontLoader &loader, const QStringList &families)
{
    QList<double> times;
    for (const QString &family : families) {
        bool done = false;
        const auto connection = QObject::connect(&loader, &WebFontLoader::styleReady,
                                                 [&](const QString &f) { done = done || f == family; });
        QElapsedTimer clock;
        clock.start();
        done = loader.request(family).ready();
        waitUntil([&] { return done; }, 30000);
        times.append(clock.nsecsElapsed() / 1e6);
        QObject::disconnect(connection);
    }
    return times;
}

QStringList sample(const QStringList &families, int count, int offset)
{
    QStringList chosen;
    const qsizetype step = qMax<qsizetype>(1, families.size() / count);
    for (qsizetype i = offset; i < families.size() && chosen.size() < count; i += step)
        chosen.append(families[i]);
    return chosen;
}

void drawWith(const QFont &font)
{
    QImage image(600, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(4, 40, QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789"));
}

// Scrolls through every served family like a list view: a window of rows, each with its WebFont,
// waits until the window is drawn in its fonts, then scrolls on.
int scrollThroughCatalogue(const QStringList &poolFolders, bool release)
{
    const auto mirror = startMirror(poolFolders);
    QTemporaryDir cache;
    const FontRegistry::Limits keepEverything{1 << 30, qint64(1) << 40};
    auto loader = loaderFor(*mirror, cache.path(), release ? FontRegistry::Limits{} : keepEverything);
    drawWith(QFont(loader->fallbackFamily()));
    const double before = residentMiB();
    QElapsedTimer clock;
    clock.start();
    int ready = 0;
    for (qsizetype first = 0; first < mirror->families.size(); first += visibleRows) {
        std::vector<std::unique_ptr<WebFontStyle>> rows;
        for (qsizetype i = first; i < qMin(first + visibleRows, mirror->families.size()); ++i) {
            rows.push_back(std::make_unique<WebFontStyle>(*loader));
            rows.back()->setFamily(mirror->families[i]);
        }
        waitUntil(
            [&] {
                return std::all_of(rows.begin(), rows.end(), [](const auto &r) { return r->ready() || r->failed(); });
            },
            30000);
        for (const auto &row : rows) {
            ready += row->ready();
            drawWith(row->font());
        }
    }
    std::printf("%s release: %d of %lld families drawn in %.1f s; %d fonts still registered; "
                "resident %.1f MiB before, %.1f MiB after (peak %.1f MiB)\n",
                release ? "with" : "without", ready, qlonglong(mirror->families.size()), clock.elapsed() / 1000.0,
                loader->registry().registeredCount(), before, residentMiB(), peakResidentMiB());
    return 0;
}

// The sanitizer alone, on every file of the pool, one at a time as a worker runs it.
void measureSanitizer(const QStringList &poolFolders)
{
    const FontSanitizer sanitizer(FontSanitizer::installedProgram());
    if (!sanitizer.isAvailable())
        return;
    QList<double> times;
    double largestMs = 0;
    qint64 largestBytes = 0;
    for (const QString &folder : poolFolders) {
        for (const QFileInfo &file :
             QDir(folder).entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
            QElapsedTimer clock;
            clock.start();
            const bool sanitized =
                sanitizer.sanitize(file.filePath(), qint64(64) << 20).outcome == FontSanitizer::Result::Sanitized;
            const double ms = clock.nsecsElapsed() / 1e6;
            if (!sanitized)
                std::printf("sanitizer refused %s\n", qPrintable(file.fileName()));
            times.append(ms);
            if (file.size() > largestBytes) {
                largestBytes = file.size();
                largestMs = ms;
            }
        }
    }
    std::printf("sanitizer alone: median %.1f ms per file over %lld files; the largest (%.1f MiB) %.1f ms\n",
                median(times), qlonglong(times.size()), largestBytes / 1048576.0, largestMs);
}

void measureMemoryInChildren(const QStringList &poolFolders)
{
    for (const char *mode : {"release", "keep"}) {
        QStringList arguments{QStringLiteral("--memory"), QString::fromLatin1(mode)};
        for (const QString &folder : poolFolders)
            arguments << QStringLiteral("--pool") << folder;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(-1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Allocates as the program does (host/main.cpp).
    useOneHeapForEveryThread();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption poolOption(QStringLiteral("pool"), QStringLiteral("A folder of font files to serve."),
                                        QStringLiteral("folder"));
    const QCommandLineOption memoryOption(
        QStringLiteral("memory"), QStringLiteral("Only the memory run: release or keep."), QStringLiteral("mode"));
    parser.addOptions({poolOption, memoryOption});
    parser.addHelpOption();
    parser.process(application);
    const QStringList poolFolders = QStringList{QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"),
                                                QStringLiteral("/usr/share/fonts/opentype/bebas-neue"),
                                                QStringLiteral("/usr/share/fonts/truetype/dejavu")}
        + parser.values(poolOption);

    if (parser.isSet(memoryOption))
        return scrollThroughCatalogue(poolFolders, parser.value(memoryOption) == u"release");

    const auto mirror = startMirror(poolFolders);
    const FontMirror pool(poolFolders);
    std::printf("mirror: %lld families served from a pool of %lld files (%.1f MiB)\n",
                qlonglong(mirror->families.size()), qlonglong(pool.poolSize()), pool.poolBytes() / 1048576.0);
    if (mirror->families.isEmpty())
        return 1;

    measureSanitizer(poolFolders);
    for (const QString &sanitizer : {FontSanitizer::installedProgram(), QString()}) {
        std::printf("-- %s\n",
                    sanitizer.isEmpty() ? "without the sanitizer" : qPrintable(QStringLiteral("with ") + sanitizer));
        QTemporaryDir cache;
        const QStringList families = sample(mirror->families, timingSamples, 0);
        {
            auto loader = loaderFor(*mirror, cache.path(), {}, sanitizer);
            std::printf("request to ready, network: median %.2f ms over %lld families\n",
                        median(timeToReady(*loader, families)), qlonglong(families.size()));
            std::printf("request to ready, memory:  median %.4f ms\n", median(timeToReady(*loader, families)));
        }
        {
            auto loader = loaderFor(*mirror, cache.path(), {}, sanitizer);
            std::printf("request to ready, disk:    median %.2f ms\n", median(timeToReady(*loader, families)));
        }
        QTemporaryDir emptyCache;
        auto loader = loaderFor(*mirror, emptyCache.path(), {}, sanitizer);
        const QStringList many = sample(mirror->families, throughputFiles, 1);
        int finished = 0;
        QObject::connect(loader.get(), &WebFontLoader::styleReady, [&] { ++finished; });
        QObject::connect(loader.get(), &WebFontLoader::styleFailed, [&] { ++finished; });
        QElapsedTimer clock;
        clock.start();
        int downloading = 0; // shipped styles are ready at once and download nothing
        for (const QString &family : many)
            downloading += loader->request(family).state == ResolvedFont::State::Loading;
        waitUntil([&] { return finished == downloading; }, 120000);
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf("downloads: %d files in %.2f s = %.0f files/s with %d at once\n", finished, seconds,
                    finished / seconds, FontDownloader::Settings{}.concurrentDownloads);
    }
    std::fflush(stdout);
    measureMemoryInChildren(poolFolders);
    return 0;
}
