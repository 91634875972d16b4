#include "font_server.h"

#include "build_config.h"

namespace {

QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

} // namespace

QString fontServerBase()
{
    const QString configured = qEnvironmentVariable("LETTERWELL_FONT_SERVER");
    const QUrl url(configured, QUrl::StrictMode);
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == u"http" || url.scheme() == u"https");
    return withoutTrailingSlash(usable ? configured : QStringLiteral(LETTERWELL_FONT_SERVER));
}

QUrl fontFileUrl(const QString &serverBase, const QString &address)
{
    return QUrl(serverBase + address, QUrl::StrictMode);
}
