// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker_site.h"

#include "build_config.h"
#include "network/server_address.h"

// Turns the build settings and an environment variable into the server base and mail address, and
// builds links from them. Both link methods give an empty string when their setting is empty, so
// callers can test the result.
MakerSite MakerSite::configured()
{
    const QString built = usableServerBase(QStringLiteral(LETTERWELL_MAKER_BASE_URL)).value_or(QString());
    const ServerChoice choice = chooseServerBase("LETTERWELL_MAKER_BASE_URL", built);
    warnRefusedServer("LETTERWELL_MAKER_BASE_URL", choice);
    return {choice.base, QStringLiteral(LETTERWELL_DEVELOPER_MAIL)};
}

QString MakerSite::siteUrl() const { return baseUrl.isEmpty() ? QString() : baseUrl + u'/'; }

QString MakerSite::contactMail(const QString &version) const
{
    if (developerMail.isEmpty())
        return {};
    // "%20" is an escaped space: version 2.1 gives the subject "Letterwell 2.1 macos".
    return QStringLiteral("mailto:") + developerMail + QStringLiteral("?subject=Letterwell%20") + version
        + QStringLiteral("%20macos");
}
