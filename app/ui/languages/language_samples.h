// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/example_text_editor.h"

#include <QObject>
#include <QString>

class FontProperties;
class LanguageTable;
class Settings;

// "Use this language's sample as the example text": makes a language's sample the example texts
// (see languageTexts::exampleTexts), stored and shown everywhere as the editor's Save does.
class LanguageSamples : public QObject {
    Q_OBJECT

public:
    LanguageSamples(Settings &settings, FontProperties &properties, const LanguageTable &table,
                    QObject *parent = nullptr);

    // Whether the language has a sample; the texts stay as they are otherwise.
    Q_INVOKABLE bool use(const QString &code);

private:
    ExampleTextEditor m_editor;
    const LanguageTable &m_table;
};
