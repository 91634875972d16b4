// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main.h"

#include "fonts/glyph_drawing_check.h"
#include "fonts/shipped_fonts.h"
#include "letterwell_application.h"
#include "list_reading_order.h"
#include "platform/platform_services.h"
#include "state/settings.h"
#include "util/diagnostics.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QSGRendererInterface>

namespace {

const QString qmlRoot = QStringLiteral("qrc:/qt/qml/Letterwell/");

// The icon fonts the screens draw their icons with.
void registerIconFonts()
{
    for (const char *file : {":/fonts/MaterialIcons-Regular.ttf", ":/fonts/MaterialDesignIcons.ttf"})
        addResourceFont(QString::fromLatin1(file));
}

// Tells the font checks whether the window draws text from distance fields: before the fonts of
// the first screen are checked when the software renderer was asked for (nothing else can then
// draw), and once the window's scene graph is made (on the render thread, before the first frame).
void followTextDrawing(QQuickView &view)
{
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software)
        GlyphDrawingCheck::setDistanceFieldsDrawn(false);
    QObject::connect(
        &view, &QQuickWindow::sceneGraphInitialized, &view,
        [&view] {
            GlyphDrawingCheck::setDistanceFieldsDrawn(view.rendererInterface()->graphicsApi()
                                                      != QSGRendererInterface::Software);
        },
        Qt::DirectConnection);
}

void showPreferencesError(QQuickView &view, const QString &reason)
{
    const QString message = QStringLiteral("Letterwell cannot open its preferences: %1").arg(reason);
    qCCritical(lcStartup).noquote() << message;
    view.setInitialProperties({{QStringLiteral("message"), message}});
    view.setSource(QUrl(qmlRoot + QStringLiteral("PreferencesError.qml")));
}

} // namespace

namespace app {

void main(QQuickView &view, PlatformServices &services)
{
    // The program speaks English (United States) only, whatever the desktop's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The style is the process's: a second window of the same process (as in tests) keeps it.
    if (QQuickStyle::name() != u"Material")
        QQuickStyle::setStyle(QStringLiteral("Material"));
    registerIconFonts();
    readListsInListOrder();
    followTextDrawing(view);
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A desktop window has no device orientation; the request only tells the platform which way
    // the content is laid out.
    view.reportContentOrientationChange(Qt::PortraitOrientation);

    Settings::loadSettings(services.preferences(), [&view, &services](const QString &error) {
        if (!error.isEmpty()) {
            showPreferencesError(view, error);
            return;
        }
        // Owned by the view, which outlives every QML object that uses it.
        auto *application = new LetterwellApplication(services, &view);
        application->attachTo(*view.engine());
        view.setSource(QUrl(qmlRoot + QStringLiteral("MyApp.qml")));
    });
}

} // namespace app
