// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FontProperties;
class Settings;

// The range of a slider and the step its arrow keys move it by.
struct SliderRange {
    Q_GADGET
    QML_VALUE_TYPE(sliderRange)
    Q_PROPERTY(double from MEMBER from CONSTANT)
    Q_PROPERTY(double to MEMBER to CONSTANT)
    Q_PROPERTY(double step MEMBER step CONSTANT)

public:
    double from = 0;
    double to = 1;
    double step = 1;
};

// The preview size's slider, on the family lists' bar and the detail screen's.
inline constexpr SliderRange sizeSliderRange{10, 50, 1};

// The preview size as a size slider stores it: rounded to a whole number (a half rounds away
// from zero) while the integer-size preference is on, unchanged otherwise.
double sliderFontSize(double sliderValue, bool integerSizes);

// The size slider's action: reads the integer-size preference afresh at every move and stores the
// size in the shared display properties.
class SizeSlider : public QObject {
    Q_OBJECT
    Q_PROPERTY(SliderRange range READ range CONSTANT)

public:
    SizeSlider(FontProperties &properties, const Settings &settings, QObject *parent = nullptr);

    static SliderRange range() { return sizeSliderRange; }

    Q_INVOKABLE void moved(double value);
    // The size for a slider position, as moved() stores it.
    double sizeFor(double value) const;
    // Whether sizes are whole numbers (the integer-size preference, read afresh).
    bool integerSizes() const;
    // A number with exactly one decimal, as value cells show it.
    Q_INVOKABLE QString oneDecimal(double value) const;

private:
    FontProperties &m_properties;
    const Settings &m_settings;
};
