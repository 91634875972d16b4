// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "resolved_font.h"

class WebFontLoader;

// Asks for the fonts of families before any card shows them, as a QML element:
//
//   FontsAhead { families: grid.familyNames(firstRow, lastRow) }
//
// A list names the families a little past its cards, on the side it moves to and nearest first,
// so that most cards appear with their font ready and lay out their text once, rather than first
// in the stand-in and again when the font comes. The loader fetches the newest requests first, so
// new families are asked for from the last named to the first. Each family's file (in the style
// a card asks for first) is held, as a card holds its own, while the family is named: a family
// that stays named across a change is never let go, so a file on its way is not withdrawn and
// asked for again. New families wait while any other file is on its way (the cards on screen come
// first), and are asked for once the loader has nothing else to fetch. Families past the nearest
// whose files take `aheadBytes` are not held: a few large files (a CJK family's are tens of
// megabytes) are as much as the copies of fonts in use should hold ahead of the screen. Made by
// QML, it asks the engine's WebFonts loader.
class FontsAhead : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList families READ families WRITE setFamilies NOTIFY familiesChanged)

public:
    // About a screen of the largest families' files; hundreds of most families'.
    static constexpr qint64 aheadBytes = 32 * 1024 * 1024;

    explicit FontsAhead(QObject *parent = nullptr);
    ~FontsAhead() override;

    QStringList families() const { return m_families; }
    void setFamilies(const QStringList &families);

signals:
    void familiesChanged();

private:
    WebFontLoader *loader();
    // Lets go of the files of families no longer named, and holds those of the new ones unless
    // other files are on their way.
    void hold();
    bool othersLoading() const;

    QPointer<WebFontLoader> m_loader;
    QStringList m_families;
    QHash<QString, ResolvedFont> m_held; // family -> the file held for it
};
