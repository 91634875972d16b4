// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// An icon from a server outside the program, decoded at the size it is shown. Its header is read
// first: an image of more than `maximumPixels` is refused before any of it is decoded, since a
// file of a megabyte or two can claim hundreds of millions of pixels (a PNG of 20,000 x 20,000
// pixels of one colour takes 1.5 MB), which would take the decoder seconds and gigabytes.
struct IconImage {
    // An icon is shown at most a few hundred pixels wide; app stores ask for 1024 x 1024.
    static constexpr qint64 maximumPixels = 2048 * 2048;

    QImage image;    // null when refused
    QString problem; // why, when refused
};

// Decodes `data` scaled to cover `shown` (keeping its proportions; an empty size: as it is),
// never larger than the source. Call it on a worker thread.
IconImage decodeIcon(const QByteArray &data, QSize shown, qint64 maximumPixels = IconImage::maximumPixels);
