// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_text_editor.h"

#include "state/font_properties.h"
#include "state/settings.h"

ExampleTextEditor::ExampleTextEditor(Settings &settings, FontProperties &properties, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_properties(properties)
{}

QString ExampleTextEditor::defaultExampleText() const { return Settings::defaultExampleText; }
QString ExampleTextEditor::defaultPairingTitleText() const { return Settings::defaultPairingExampleTitleText; }
QString ExampleTextEditor::defaultPairingSubText() const { return Settings::defaultPairingExampleSubText; }

void ExampleTextEditor::save(const QString &exampleText, const QString &pairingTitleText, const QString &pairingSubText)
{
    const QString example = withinExampleTextLength(exampleText);
    const QString title = withinExampleTextLength(pairingTitleText);
    const QString body = withinExampleTextLength(pairingSubText);
    m_settings.setExampleText(example);
    m_settings.setPairingExampleTitleText(title);
    m_settings.setPairingExampleSubText(body);
    m_properties.setExampleText(example);
    m_properties.setPairingTitleText(title);
    m_properties.setPairingSubText(body);
}
