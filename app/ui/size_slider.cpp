#include "size_slider.h"

#include "model/font_properties.h"
#include "model/settings.h"
#include "util/number_format.h"

#include <cmath>

double sliderFontSize(double sliderValue, bool integerSizes)
{
    return integerSizes ? std::round(sliderValue) : sliderValue;
}

void SizeSlider::moved(double value)
{
    FontProperties::instance().setFontSize(sliderFontSize(value, Settings::intFontSize()));
}

QString SizeSlider::oneDecimal(double value) const { return formatOneDecimal(value); }
