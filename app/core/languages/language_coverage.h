// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coverage/character_coverage.h"
#include "language_support.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

// Which characters of the chosen languages the font of a WebFont lacks, as a QML element:
//
//   LanguageCoverage { face: previewFace; support: LanguageSupport }               // all of them
//   LanguageCoverage { face: lineFace; support: LanguageSupport; language: "pl" }  // one
//
// Decided from the family's own file once it is drawn with and checked (see LanguageSupport);
// until then, and for a font that lacks nothing, nothing is missing.
class LanguageCoverage : public CharacterCoverage {
    Q_OBJECT
    Q_PROPERTY(LanguageSupport *support READ support WRITE setSupport NOTIFY supportChanged)
    // A chosen language's code; empty for every chosen language.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // The English names of the languages the font lacks characters of, in the chosen order:
    // "Polish, Greek".
    Q_PROPERTY(QString lacking READ lacking NOTIFY resultChanged)

public:
    using CharacterCoverage::CharacterCoverage;

    LanguageSupport *support() const { return m_support; }
    void setSupport(LanguageSupport *support);
    QString language() const { return m_language; }
    void setLanguage(const QString &code);

    int missingCount() const override;
    // One line a language: "ABeeZee has no glyph for 6 characters of Polish: ą ę ś ź ż ć".
    QString description() const override;
    QString lacking() const;

signals:
    void supportChanged();
    void languageChanged();

private:
    struct Lack {
        QString name;
        LanguageSupport::Gap gap;
    };

    void update() override;

    QPointer<LanguageSupport> m_support;
    QString m_language;
    QString m_family; // whose file answered
    QList<Lack> m_lacks;
};
