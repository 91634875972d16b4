// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/example_text_length.h"

#include <QObject>
#include <QString>

class FontProperties;
class Settings;

// What the example-text editor does with its texts: the defaults its Reset buttons bring back, and
// saving, which stores the three texts exactly as typed and then shows them everywhere. A text is
// at most `maximumTextLength` characters long, a page of text that every preview draws in full (a
// text pasted beyond it is cut there; see example_text_length.h).
class ExampleTextEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString defaultExampleText READ defaultExampleText CONSTANT)
    Q_PROPERTY(QString defaultPairingTitleText READ defaultPairingTitleText CONSTANT)
    Q_PROPERTY(QString defaultPairingSubText READ defaultPairingSubText CONSTANT)
    Q_PROPERTY(int maximumTextLength MEMBER maximumTextLength CONSTANT)

public:
    static constexpr int maximumTextLength = int(maximumExampleTextLength);

    ExampleTextEditor(Settings &settings, FontProperties &properties, QObject *parent = nullptr);

    QString defaultExampleText() const;
    QString defaultPairingTitleText() const;
    QString defaultPairingSubText() const;

    // The text cut to the length a field takes.
    Q_INVOKABLE QString limited(const QString &text) const { return withinExampleTextLength(text); }

    // Writes the texts to the preferences (example, pairing title, pairing body), then sets them
    // on the shared display properties in the same order.
    Q_INVOKABLE void save(const QString &exampleText, const QString &pairingTitleText, const QString &pairingSubText);

private:
    Settings &m_settings;
    FontProperties &m_properties;
};
