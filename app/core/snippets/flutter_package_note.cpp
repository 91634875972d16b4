// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flutter_package_note.h"

#include "catalogue/font_info.h"

#include <QStringList>

namespace {

// "not in the Flutter google_fonts package since 7.0.0: use the family's files"
QString notInPackage(const FontInfo &info)
{
    QString text = QStringLiteral("not in the Flutter google_fonts package");
    if (!info.flutterPackageRemovedIn.isEmpty())
        text += QStringLiteral(" since ") + info.flutterPackageRemovedIn;
    return text + QStringLiteral(": use the family's files");
}

} // namespace

// The shared wording starts in lower case because the list note sets it after "Roboto is ";
// standing alone here, it needs its first letter raised. It is never empty, so index 0 exists.
QString flutterPackageNote(const FontInfo &info)
{
    if (info.inFlutterPackage)
        return {};
    QString note = notInPackage(info);
    note[0] = note[0].toUpper();
    return note;
}

QString flutterFamiliesNote(const QList<const FontInfo *> &families)
{
    QStringList lines;
    for (const FontInfo *info : families) {
        // A null entry is skipped, which lets the pairing note pass its pointers on unchecked.
        // When no family qualifies, joining the empty list gives an empty note.
        if (info && !info->inFlutterPackage)
            lines.append(info->name + QStringLiteral(" is ") + notInPackage(*info));
    }
    return lines.join(u'\n');
}

QString flutterPairingNote(const FontInfo *first, const FontInfo *second)
{
    return flutterFamiliesNote({first, second});
}
