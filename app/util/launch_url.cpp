#include "launch_url.h"

#include "platform/platform_services.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

// A mail address keeps only the fields that fill in a message a user still reads and sends
// (subject, body, copies); any other field (attach=, or a header a mail program honours) is
// dropped, and so is a fragment. An address whose recipients hide a query ("%3F") is refused.
std::optional<QUrl> withMessageFieldsOnly(const QUrl &url)
{
    if (url.path(QUrl::FullyDecoded).contains(u'?'))
        return std::nullopt;
    static const QStringList kept{QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
                                  QStringLiteral("bcc")};
    QStringList fields;
    for (const QString &field : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        const QString name = field.section(u'=', 0, 0).toLower();
        if (kept.contains(name))
            fields.append(name + field.mid(field.indexOf(u'=') < 0 ? field.size() : field.indexOf(u'=')));
    }
    QUrl safe;
    safe.setScheme(url.scheme());
    safe.setPath(url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!fields.isEmpty())
        safe.setQuery(fields.join(u'&'), QUrl::StrictMode);
    return safe;
}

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
    QUrl url(text, QUrl::StrictMode);
    if (!isOpenableAddress(url))
        return;
    if (url.scheme() == QLatin1String("mailto")) {
        const auto safe = withMessageFieldsOnly(url);
        if (!safe)
            return;
        url = *safe;
    }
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
