#include "links.h"

#include "platform/platform_services.h"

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

Links::Links(LinkOpener &opener, QObject *parent) : QObject(parent), m_opener(opener) {}

void Links::launchUrlStr(const QString &text)
{
    // Tolerant, as a browser's address bar: an address from a server may carry an unencoded space.
    const QUrl url(text, QUrl::TolerantMode);
    if (!isOpenableAddress(url))
        return;
    QTimer::singleShot(0, this, [this, url] {
        if (m_opener.canOpen(url))
            m_opener.open(url);
    });
}
