// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_loading.h"

#include <QSignalSpy>
#include <QtTest>

// Turns the loader's signals into a plain return value. Both spies exist before the first request,
// so no signal is missed; after a timeout the second request may still say Loading.
ResolvedFont loadStyle(WebFontLoader &loader, const QString &family, int weight, bool italic)
{
    QSignalSpy ready(&loader, &WebFontLoader::styleReady);
    QSignalSpy failed(&loader, &WebFontLoader::styleFailed);
    if (loader.request(family, weight, italic).state == ResolvedFont::State::Loading)
        (void)QTest::qWaitFor([&] { return !ready.isEmpty() || !failed.isEmpty(); }, 20000);
    return loader.request(family, weight, italic);
}
