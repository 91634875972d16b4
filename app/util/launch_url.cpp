#include "launch_url.h"

#include "platform/platform_services.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

namespace {

bool isOpenableAddress(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

} // namespace

void launchUrlStr(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!isOpenableAddress(url))
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [url] {
        LinkOpener &opener = PlatformServices::linkOpener();
        if (opener.canOpen(url))
            opener.open(url);
    });
}

Links *Links::create(QQmlEngine *, QJSEngine *)
{
    return new Links;
}
