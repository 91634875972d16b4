// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "size_slider.h"

#include "state/font_properties.h"
#include "state/settings.h"
#include "util/number_format.h"

#include <cmath>

double sliderFontSize(double sliderValue, bool integerSizes)
{
    return integerSizes ? std::round(sliderValue) : sliderValue;
}

SizeSlider::SizeSlider(FontProperties &properties, const Settings &settings, QObject *parent)
    : QObject(parent),
      m_properties(properties),
      m_settings(settings)
{}

double SizeSlider::sizeFor(double value) const { return sliderFontSize(value, integerSizes()); }

bool SizeSlider::integerSizes() const { return m_settings.intFontSize(); }

void SizeSlider::moved(double value) { m_properties.setFontSize(sizeFor(value)); }

QString SizeSlider::oneDecimal(double value) const { return formatOneDecimal(value); }
