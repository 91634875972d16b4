// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a family's download, from the call to the complete folder: Advent Pro's 18 styles over a
// loopback mirror of the file server with an empty disk cache, and again from the disk cache alone
// (a fresh loader on the same cache, as after a restart). Prints minimum, median and maximum.

#include "benchmark_support.h"
#include "catalogue/font_info.h"
#include "family_files/family_files.h"
#include "fonts/web_font_loader.h"
#include "loopback_http_server.h"
#include "platform/freed_memory.h"
#include "recording_link_opener.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Puts one family's files on a loopback server and times pairs of downloads through a
// WebFontLoader and FamilyFiles. In each run the first loader starts on a new cache folder, and a
// second one then works from what the first left there. The server and the manifest live in main()
// for all the runs, while loaders and folders last one run at most. A failed download comes back
// as -1 among the times, and one such value keeps both summaries from being printed.
const QString family = QStringLiteral("Advent Pro");

// The pool's files, served in turn under the family's addresses.
qint64 serveFamily(const FontManifest &manifest, const QStringList &pool, LoopbackHttpServer &server)
{
    qint64 bytes = 0;
    const QList<FontManifest::File> files = manifest.files(family);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The index wraps round, so a small pool still covers every style: with 12 files, styles
        // 12 to 17 get files 0 to 5 again. The pool must not be empty, which main() checks before
        // the call.
        QFile file(pool[i % pool.size()]);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QByteArray data = file.readAll();
        bytes += data.size();
        server.serve(files[i].address, LoopbackHttpServer::ok(data));
    }
    return bytes;
}

// Milliseconds from download() to the folder complete; -1 when it failed.
double timeDownload(WebFontLoader &loader, const QString &into)
{
    FontInfo info;
    info.name = family;
    info.license = QStringLiteral("ofl");
    RecordingLinkOpener opener;
    FamilyFiles files(loader, opener, QDir(into).filePath(QStringLiteral("fonts")), into);
    // Connected before download() is called, so a signal emitted during that call is recorded too.
    QSignalSpy finished(&files, &FamilyFiles::finished);
    QElapsedTimer clock;
    clock.start();
    files.download(FontInfoView(&info), into);
    // The order of the two tests matters: first() needs a recorded signal, and after a timeout of
    // 30 seconds there is none.
    if (!waitUntil([&] { return !finished.isEmpty(); }, 30000)
        || finished.first().value(2).value<FamilyFiles::Outcome>() != FamilyFiles::Outcome::Done) {
        // value() instead of first(), because the list is empty after a timeout; the reason is
        // then printed as empty text.
        std::printf("download failed: %s\n", qPrintable(finished.value(0).value(4).toString()));
        return -1;
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// Needs at least one time, since first() and last() are taken unchecked. The list is a copy, so
// sorting leaves the caller's order alone.
void report(const char *what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: min %.1f ms, median %.1f ms, max %.1f ms over %lld runs\n", what, times.first(), median(times),
                times.last(), qlonglong(times.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // Allocates as the program does (host/main.cpp).
    useOneHeapForEveryThread();
    // Has to come before the QGuiApplication, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption poolOption(QStringLiteral("pool"), QStringLiteral("A folder of font files to serve."),
                                        QStringLiteral("folder"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each measurement."),
                                        QStringLiteral("n"), QStringLiteral("7"));
    parser.addOptions({poolOption, runsOption});
    parser.addHelpOption();
    parser.process(application);

    const QString poolFolder = parser.value(poolOption).isEmpty()
        ? QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF")
        : parser.value(poolOption);
    QStringList pool;
    for (const QString &name : QDir(poolFolder).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        pool.append(QDir(poolFolder).filePath(name));
    const FontManifest manifest = FontManifest::shipped();
    if (pool.isEmpty() || manifest.files(family).size() != 18) {
        std::printf("need a pool of .ttf files and the manifest's 18 styles of %s\n", qPrintable(family));
        return 1;
    }

    LoopbackHttpServer server;
    if (!server.listen())
        return 1;
    const qint64 bytes = serveFamily(manifest, pool, server);
    std::printf("%s: 18 files, %.1f MiB, from %s\n", qPrintable(family), bytes / 1048576.0, qPrintable(poolFolder));

    // Text that is no number gives 0, which is raised to 1 like any negative count, so report()
    // never gets an empty list.
    const int runs = std::max(1, parser.value(runsOption).toInt());
    QList<double> network;
    QList<double> cached;
    for (int run = 0; run < runs; ++run) {
        // A new folder for each run keeps the first download from finding files cached by an
        // earlier run. Declared before the loaders, it is removed after they are gone.
        QTemporaryDir root;
        const QString cache = root.filePath(QStringLiteral("cache"));
        {
            WebFontLoader loader(WebFontSources{manifest, cache, server.baseUrl()});
            network.append(timeDownload(loader, root.path()));
        }
        WebFontLoader restarted(WebFontSources{manifest, cache, server.baseUrl()});
        // Drops the requests of the first download, so the total below counts the cached one
        // alone.
        server.resetCounts();
        cached.append(timeDownload(restarted, root.path()));
        if (server.totalRequests() != 0)
            std::printf("the cached run asked the server for %d files\n", server.totalRequests());
    }
    // Comparing exactly is sound here: -1 is returned as a literal, and an elapsed time is not
    // negative.
    if (network.contains(-1) || cached.contains(-1))
        return 1;
    report("loopback server, empty cache (goal <= 2000 ms)", network);
    report("disk cache (goal <= 300 ms)", cached);
    return 0;
}
