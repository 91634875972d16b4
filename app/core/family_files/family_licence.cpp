// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_licence.h"

#include <QFile>

// Maps a licence code to a file name and a compiled-in resource, then reads that resource whole.
// The match is exact and case-sensitive, so "OFL" or an empty code gives nullopt, which
// FamilyFiles::licenceFileName turns into an empty name.
std::optional<LicenceText> licenceText(const QString &code)
{
    QString fileName;
    QString resource;
    if (code == u"ofl") {
        fileName = QStringLiteral("OFL.txt");
        resource = QStringLiteral(":/licences/OFL-1.1.txt");
    } else if (code == u"apache2") {
        fileName = QStringLiteral("LICENSE.txt");
        resource = QStringLiteral(":/licences/Apache-2.0.txt");
    } else if (code == u"ufl") {
        fileName = QStringLiteral("UFL.txt");
        resource = QStringLiteral(":/licences/UFL-1.0.txt");
    } else {
        return std::nullopt;
    }
    QFile file(resource);
    // A resource that cannot be opened gives the same answer as an unknown code.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return LicenceText{fileName, file.readAll()};
}
