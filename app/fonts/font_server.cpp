#include "font_server.h"

#include "build_config.h"

#include <QMutex>
#include <QSet>

#include <cstdio>

namespace {

QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

// The value as it can be printed on one line: control characters written as \xNN.
QByteArray printable(const QString &value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (quint8(c) < 0x20 || c == 0x7f)
            out += "\\x" + QByteArray::number(quint8(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

void warnOnce(const QString &refused, const QString &used)
{
    static QMutex mutex;
    static QSet<QString> warned;
    const QMutexLocker lock(&mutex);
    if (warned.contains(refused))
        return;
    warned.insert(refused);
    std::fprintf(stderr,
                 "letterwell: ignoring LETTERWELL_FONT_SERVER=\"%s\": not an http or https address with a host "
                 "and without user name, query or fragment; using %s\n",
                 printable(refused).constData(), qUtf8Printable(used));
    std::fflush(stderr);
}

} // namespace

std::optional<QString> usableFontServer(const QString &value)
{
    const QUrl url(value, QUrl::StrictMode);
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == u"http" || url.scheme() == u"https") && url.userInfo().isEmpty()
        && !url.hasQuery() && !url.hasFragment();
    if (!usable)
        return std::nullopt;
    return withoutTrailingSlash(value);
}

QString fontServerBase()
{
    const QString built = withoutTrailingSlash(QStringLiteral(LETTERWELL_FONT_SERVER));
    const QString configured = qEnvironmentVariable("LETTERWELL_FONT_SERVER");
    if (configured.isEmpty())
        return built;
    if (const auto usable = usableFontServer(configured))
        return *usable;
    warnOnce(configured, built);
    return built;
}

QUrl fontFileUrl(const QString &serverBase, const QString &address)
{
    return QUrl(serverBase + address, QUrl::StrictMode);
}
