#include "example_text_editor.h"

#include "state/font_properties.h"
#include "state/settings.h"

ExampleTextEditor::ExampleTextEditor(Settings &settings, FontProperties &properties, QObject *parent)
    : QObject(parent), m_settings(settings), m_properties(properties)
{
}

QString ExampleTextEditor::defaultExampleText() const { return Settings::defaultExampleText; }
QString ExampleTextEditor::defaultPairingTitleText() const { return Settings::defaultPairingExampleTitleText; }
QString ExampleTextEditor::defaultPairingSubText() const { return Settings::defaultPairingExampleSubText; }

void ExampleTextEditor::save(const QString &exampleText, const QString &pairingTitleText,
                             const QString &pairingSubText)
{
    m_settings.setExampleText(exampleText);
    m_settings.setPairingExampleTitleText(pairingTitleText);
    m_settings.setPairingExampleSubText(pairingSubText);
    m_properties.setExampleText(exampleText);
    m_properties.setPairingTitleText(pairingTitleText);
    m_properties.setPairingSubText(pairingSubText);
}
