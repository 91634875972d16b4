// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program's maker can be reached: the maker's web server (the update check, the
// other-apps feed and the web-site link) and the developer's mail address. Both are settings of
// the build and empty unless a packager sets them; an empty one is simply not used.
struct MakerSite {
    // Scheme and host (and maybe a folder), without trailing slash; empty: no server.
    QString baseUrl;
    QString developerMail;

    // The build settings LETTERWELL_MAKER_BASE_URL and LETTERWELL_DEVELOPER_MAIL. The environment
    // variable LETTERWELL_MAKER_BASE_URL replaces the server at run time when it is a usable http
    // or https address (network/server_address.h); another value is named on standard error and
    // ignored. A build setting that is no usable address counts as empty.
    static MakerSite configured();

    // The web site: the server followed by "/"; empty without a server.
    QString siteUrl() const;
    // The address of a mail to the developer about this version, with the product, the version
    // (unescaped) and the platform in its subject; empty without a developer address.
    QString contactMail(const QString &version) const;
};
