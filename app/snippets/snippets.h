// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/font_info_view.h"

#include <QObject>
#include <QString>

class FontProperties;
struct FontInfo;

// Copies snippets for the settings on screen to the clipboard and announces each copy that
// reached it, so the screen can confirm it.
class Snippets : public QObject {
    Q_OBJECT

public:
    explicit Snippets(const FontProperties &properties, QObject *parent = nullptr);

    // The line for the family with this method name, in the style `variant` (none for a card).
    Q_INVOKABLE void copyToClipboard(const QString &method, double letterSpacing = 0.0, double lineSpacing = 0.5,
                                     const QString &variant = QString());
    Q_INVOKABLE void copyPairingToClipboard(const QString &method, const QString &pairingMethod, bool swapped);

    // What to know before using the code a copy button copies, empty when nothing: the note on
    // families that the Flutter google_fonts package lacks. For a family's line, and for the two
    // lines of a pairing of `family` and `partner` (either may be null). Screens ask here rather
    // than compose notes themselves, so a note always belongs to the code these lines write.
    Q_INVOKABLE QString copyNote(const FontInfoView &info) const;
    QString pairingCopyNote(const FontInfo *family, const FontInfo *partner) const;

signals:
    // The text is on the clipboard; emitted on a later turn of the event loop.
    void copied(const QString &snippet);

private:
    void write(const QString &snippet);

    const FontProperties &m_properties;
};
