// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_image.h"

#include <QBuffer>
#include <QImageReader>

// Decodes an icon held in memory in two stages: the size in the header is checked first, then the
// pixels are read, scaled down on the way if the source is larger than needed. Each refusal gives
// a null image and its reason.
IconImage decodeIcon(const QByteArray &data, QSize shown, qint64 maximumPixels)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize source = reader.size(); // from the header alone
    if (!source.isValid())
        return {{}, QStringLiteral("not an image")};
    // Widened before multiplying, since 65,536 x 65,536 would overflow an int.
    if (qint64(source.width()) * source.height() > maximumPixels)
        return {{}, QStringLiteral("%1 x %2 pixels, more than an icon has").arg(source.width()).arg(source.height())};
    if (shown.isValid() && !shown.isEmpty()) {
        // A source of 1024 x 512 shown at 64 x 64 is read as 128 x 64; one that would have to grow
        // is read as it is.
        const QSize covering = source.scaled(shown, Qt::KeepAspectRatioByExpanding);
        if (covering.width() < source.width())
            reader.setScaledSize(covering);
    }
    IconImage icon{reader.read(), {}};
    if (icon.image.isNull())
        icon.problem = reader.errorString();
    return icon;
}
