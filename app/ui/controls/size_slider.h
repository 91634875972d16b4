// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class FontProperties;
class Settings;

// The preview size as a size slider stores it: rounded to a whole number (a half rounds away
// from zero) while the integer-size preference is on, unchanged otherwise.
double sliderFontSize(double sliderValue, bool integerSizes);

// The size slider's action: reads the integer-size preference afresh at every move and stores the
// size in the shared display properties.
class SizeSlider : public QObject {
    Q_OBJECT

public:
    SizeSlider(FontProperties &properties, const Settings &settings, QObject *parent = nullptr);

    Q_INVOKABLE void moved(double value);
    // A number with exactly one decimal, as value cells show it.
    Q_INVOKABLE QString oneDecimal(double value) const;

private:
    FontProperties &m_properties;
    const Settings &m_settings;
};
