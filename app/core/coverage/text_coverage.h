// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "fonts/character_maps.h"
#include "fonts/web_font_style.h"

// Which characters of a text the font of a WebFont cannot draw, as a QML element:
//
//   TextCoverage { face: familyFace; text: FontProperties.exampleTextPreview }
//
// Decided only from the family's own file once it is drawn with (never from the fallback family
// that stands in meanwhile), from the file's character map, which the loader reads once per file
// on a worker thread; the answer for a file and a text is cached. Until then, and for a font
// that has every character, nothing is missing.
class TextCoverage : public QObject {
    Q_OBJECT
    Q_PROPERTY(WebFontStyle *face READ face WRITE setFace NOTIFY faceChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int missingCount READ missingCount NOTIFY resultChanged)
    // "Lato has no glyph for 3 characters of the text: ą ę ł"; empty when nothing is missing.
    Q_PROPERTY(QString description READ description NOTIFY resultChanged)

public:
    using QObject::QObject;

    WebFontStyle *face() const { return m_face; }
    void setFace(WebFontStyle *face);
    QString text() const { return m_text; }
    void setText(const QString &text);
    int missingCount() const { return int(m_missing.size()); }
    QString description() const;

signals:
    void faceChanged();
    void textChanged();
    void resultChanged();

private:
    void update();
    void watchMaps();

    QPointer<WebFontStyle> m_face;
    QPointer<CharacterMaps> m_maps; // the face's loader's, once known
    QString m_text;
    QString m_family; // whose file answered
    QList<char32_t> m_missing;
};
