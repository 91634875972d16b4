// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "fonts/font_manifest.h"
#include "loopback_http_server.h"
#include "test_environment.h"

// A font file from the program's resources (":/fonts/...") or the file system.
inline QByteArray fontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing font %s", qPrintable(path));
    return file.readAll();
}

// The committed fixture fonts (OFL, see tests/fixtures/fonts/README.md): two styles of ABeeZee
// with one internal name; Montserrat's regular style (printable ASCII only) with tabular figures,
// fractions and a named stylistic set; Acme, without any optional feature.
inline QByteArray fixtureFont(const QString &name)
{
    QFile file(sourcePath(QStringLiteral("tests/fixtures/fonts/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

inline QByteArray abeezeeRegular() { return fixtureFont(QStringLiteral("ABeeZee-Regular.ttf")); }
inline QByteArray abeezeeItalic() { return fixtureFont(QStringLiteral("ABeeZee-Italic.ttf")); }
inline QByteArray montserratRegular() { return fixtureFont(QStringLiteral("Montserrat-Regular-ascii.ttf")); }
inline QByteArray acmeRegular() { return fixtureFont(QStringLiteral("Acme-Regular.ttf")); }

// The address the program's own manifest gives a family's style.
inline QString shippedAddress(const QString &family, FontStyle style = {})
{
    for (const FontManifest::File &file : FontManifest::shipped().files(family)) {
        if (file.style == style)
            return file.address;
    }
    return {};
}

// Serves one file under every address of the program's own manifest: whatever the screens show.
inline void serveAtEveryShippedAddress(LoopbackHttpServer &server, const QByteArray &font)
{
    for (const QString &family : FontManifest::shipped().families()) {
        for (const FontManifest::File &file : FontManifest::shipped().files(family))
            server.serve(file.address, LoopbackHttpServer::ok(font));
    }
}

// The committed variable fixture (Open Sans, OFL): the Latin subset's variable WOFF2 file as the
// font service serves it, with the axes wdth 75-100 and wght 300-800.
inline QByteArray openSansVariableLatin() { return fixtureFont(QStringLiteral("OpenSans[wdth,wght]-latin.woff2")); }
