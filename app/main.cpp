#include "main.h"

#include "model/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QSGRendererInterface>

#include <cstdio>

namespace {

const QString qmlRoot = QStringLiteral("qrc:/qt/qml/Letterwell/");

// The icon fonts the screens draw their icons with.
void registerIconFonts()
{
    for (const char *file : {":/fonts/MaterialIcons-Regular.ttf", ":/fonts/MaterialDesignIcons.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

// Whether the machine has a device through which OpenGL can reach a GPU: a DRM node (Mesa's
// hardware drivers, virtual GPUs), NVIDIA's own driver, or WSL's GPU bridge. Without one, every
// OpenGL implementation there is a software rasteriser (Mesa's llvmpipe or softpipe).
bool hasGpuDevice()
{
    const QStringList drmNodes = QDir(QStringLiteral("/dev/dri"))
                                     .entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System);
    return !drmNodes.isEmpty() || QFileInfo::exists(QStringLiteral("/dev/nvidiactl"))
        || QFileInfo::exists(QStringLiteral("/dev/dxg"));
}

void showPreferencesError(QQuickView &view, const QString &reason)
{
    const QString message = QStringLiteral("Letterwell cannot open its preferences: %1").arg(reason);
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    view.setInitialProperties({{QStringLiteral("message"), message}});
    view.setSource(QUrl(qmlRoot + QStringLiteral("PreferencesError.qml")));
}

} // namespace

namespace app {

void chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (!hasGpuDevice() || qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void main(QQuickView &view)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerIconFonts();
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A desktop window has no device orientation; the request only tells the platform which way
    // the content is laid out.
    view.reportContentOrientationChange(Qt::PortraitOrientation);

    Settings::loadSettings([&view](const QString &error) {
        if (!error.isEmpty()) {
            showPreferencesError(view, error);
            return;
        }
        view.setSource(QUrl(qmlRoot + QStringLiteral("MyApp.qml")));
    });
}

} // namespace app
