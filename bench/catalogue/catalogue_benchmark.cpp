// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the time to read and parse the shipped catalogue next to the time to only read its
// bytes (medians of repeated runs), and the memory the loaded catalogue holds.

#include "catalogue/font_info.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

const QString catalogueResource = QStringLiteral(":/assets/fontlist.json");
// An odd count, so the median is one measured value: index 41 / 2 = 20, with 20 times on either
// side.
constexpr int runs = 41;

QByteArray readCatalogue()
{
    QFile file(catalogueResource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(catalogueResource));
    return file.readAll();
}

template<typename Work>
double medianMilliseconds(Work work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Puts only the middle element in its sorted place, which is all the median needs; the rest
    // stay unsorted.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

// Trimming first hands free pages back to the system, so a residentBytes() call made right after
// does not count them.
size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    // The first two fields of statm are total and resident size, both in pages, hence the page
    // size factor below.
    statm >> size >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);

    // Memory first, before timing runs leave freed blocks behind.
    const size_t heapBefore = heapInUse();
    const size_t residentBefore = residentBytes();
    // The list stays alive until the end of main, so both second readings still include it. The
    // byte array passed in is a temporary, destroyed when this statement ends.
    const std::optional<FontList> kept = FontList::fromRawJson(readCatalogue());
    if (!kept || !kept->items)
        qFatal("the shipped catalogue does not load");
    // Heap before resident size, in the same order as the first readings, so both resident figures
    // follow a trim.
    const size_t heapHeld = heapInUse() - heapBefore;
    const size_t residentHeld = residentBytes() - residentBefore;

    const qsizetype fileBytes = readCatalogue().size();
    const double readOnly = medianMilliseconds([] { (void)readCatalogue(); });
    const double readAndParse = medianMilliseconds([] {
        // The list is destroyed inside the lambda, so each timed run also includes freeing it.
        const std::optional<FontList> list = FontList::fromRawJson(readCatalogue());
        if (!list)
            qFatal("the shipped catalogue does not load");
    });

    out << "catalogue: " << kept->items->size() << " families, " << fileBytes << " bytes\n"
        << "read bytes only:  median " << readOnly << " ms of " << runs << " runs\n"
        << "read and parse:   median " << readAndParse << " ms of " << runs << " runs\n"
        << "held after load:  " << heapHeld / 1024 << " KiB of heap, " << residentHeld / 1024 << " KiB resident\n";
    return 0;
}
