// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "server_address.h"

#include "util/diagnostics.h"

namespace {

// Checks web addresses that arrive as text. chooseServerBase() puts an environment variable before
// the build setting if usableServerBase() accepts it, and warnRefusedServer() reports a value that
// was turned down. webAddress() is a separate, more lenient check that returns a parsed address
// instead of text.
QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

// The value as it can be printed on one line: control characters written as \xNN.
QString printable(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        // A line feed comes out as \x0a, so a value cannot begin a second line of output.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

std::optional<QString> usableServerBase(const QString &value)
{
    // Strict, because the text itself is returned below and not the parsed address: corrections
    // made by tolerant parsing would be lost.
    const QUrl url(value, QUrl::StrictMode);
    const bool usable = url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https")
        && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment();
    if (!usable)
        return std::nullopt;
    return withoutTrailingSlash(value);
}

ServerChoice chooseServerBase(const char *variable, const QString &built)
{
    const QString configured = qEnvironmentVariable(variable);
    if (configured.isEmpty())
        return {built, {}};
    if (const auto usable = usableServerBase(configured))
        return {*usable, {}};
    // `configured` is not empty here, so `refused` is not null, which is how warnRefusedServer()
    // tells a refusal from the two cases above.
    return {QString(), configured};
}

void warnRefusedServer(const char *variable, const ServerChoice &choice)
{
    if (choice.refused.isNull())
        return;
    qCWarning(lcNetwork).noquote()
        << QStringLiteral("letterwell: ignoring %1=\"%2\": not an http or https address with a host and "
                          "without user name, query or fragment; no server is used in this run")
               .arg(QString::fromLatin1(variable), printable(choice.refused));
}

std::optional<QUrl> webAddress(const QString &text)
{
    // The parsed address is what is returned, corrections included. A query or fragment is
    // accepted here, but "example.org" alone parses as a path without a host and gives nothing.
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https")
        || !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}
