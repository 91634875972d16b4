// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The licence text a family's files carry, chosen by the code its catalogue record names: "ofl"
// (SIL Open Font License 1.1, as OFL.txt), "apache2" (Apache License 2.0, as LICENSE.txt) or "ufl"
// (Ubuntu Font Licence 1.0, as UFL.txt), the names the families' own sources give these files.
// The texts are compiled into the program (assets/licences/SOURCES.md). Any other code, and a
// record without one, has no text: the catalogue does not know the family's licence.
struct LicenceText {
    QString fileName;
    QByteArray text;
};

std::optional<LicenceText> licenceText(const QString &code);
