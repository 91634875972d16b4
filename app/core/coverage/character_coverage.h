// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/web_font_style.h"

#include <QObject>
#include <QPointer>
#include <QString>

// What a coverage marker shows (CoverageMarker.qml) of the font of a WebFont: how many
// characters it lacks, and a description that names them. Worked out again (update) whenever the
// face resolves to another font.
class CharacterCoverage : public QObject {
    Q_OBJECT
    Q_PROPERTY(WebFontStyle *face READ face WRITE setFace NOTIFY faceChanged)
    Q_PROPERTY(int missingCount READ missingCount NOTIFY resultChanged)
    // "Lato has no glyph for 3 characters of the text: ą ę ł"; empty when nothing is missing.
    Q_PROPERTY(QString description READ description NOTIFY resultChanged)

public:
    using QObject::QObject;

    WebFontStyle *face() const { return m_face; }
    void setFace(WebFontStyle *face);
    virtual int missingCount() const = 0;
    virtual QString description() const = 0;

signals:
    void faceChanged();
    void resultChanged();

protected:
    virtual void update() = 0;

    QPointer<WebFontStyle> m_face;
};
