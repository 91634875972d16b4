// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "character_coverage.h"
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
class TextCoverage : public CharacterCoverage {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using CharacterCoverage::CharacterCoverage;

    QString text() const { return m_text; }
    void setText(const QString &text);
    int missingCount() const override { return int(m_missing.size()); }
    QString description() const override;

    // Instead of a face: the files of `family` that `maps` knows under `keys`, drawn together (a
    // variable family's script subsets, the type tester's). A character is missing when none of
    // them has it; nothing is missing until every one of their maps is known.
    void setFiles(CharacterMaps *maps, const QString &family, const QStringList &keys);

signals:
    void textChanged();

private:
    void update() override;
    void watchMaps(CharacterMaps *maps);
    QList<char32_t> missingFromFiles();

    QPointer<CharacterMaps> m_maps; // the face's loader's, once known, or the files'
    QString m_text;
    QString m_filesFamily;
    QStringList m_fileKeys;
    QString m_family; // whose file answered
    QList<char32_t> m_missing;
};
