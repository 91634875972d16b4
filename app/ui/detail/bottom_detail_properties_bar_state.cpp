// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom_detail_properties_bar_state.h"

#include "letterwell_application.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "ui/controls/size_slider.h"
#include "util/number_format.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

int sliderWeight(double position) { return int(std::round(position / 100.0)) * 100; }

double sliderLetterSpacing(double position)
{
    // Adding 0.0 turns a cut -0.0 into 0, which is the unset spacing and reads "0.0".
    return std::floor(position * 10.0) / 10.0 + 0.0;
}

double sliderLineSpacing(double position)
{
    return position <= FontProperties::unsetLineSpacing ? FontProperties::unsetLineSpacing : position;
}

SliderRatio sliderRatio(double position)
{
    for (const double step : ratioSteps) {
        if (std::abs(step - position) < ratioSnapTolerance)
            return {step, true};
    }
    return {position, false};
}

bool isRatioStep(double ratio)
{
    return std::find(std::begin(ratioSteps), std::end(ratioSteps), ratio) != std::end(ratioSteps);
}

QString weightValueText(int weight) { return u'w' + QString::number(weight); }

QString lineHeightValueText(double lineSpacing, double lineSize)
{
    if (lineSpacing == FontProperties::unsetLineSpacing)
        return QStringLiteral("null");
    return formatOneDecimal(lineSpacing * lineSize);
}

BottomDetailPropertiesBarState::BottomDetailPropertiesBarState(QObject *parent) : QObject(parent) {}

BottomDetailPropertiesBarState::BottomDetailPropertiesBarState(FontProperties &properties, const Settings &settings,
                                                               QObject *parent)
    : QObject(parent)
{
    use(properties, settings);
}

void BottomDetailPropertiesBarState::classBegin()
{
    LetterwellApplication &application = LetterwellApplication::of(qmlEngine(this));
    use(application.fontProperties(), application.settings());
}

void BottomDetailPropertiesBarState::use(FontProperties &properties, const Settings &settings)
{
    m_properties = &properties;
    m_settings = &settings;
    // The flags start from the values the last screen left, read once.
    m_ratioOnStep = isRatioStep(properties.ratio());
    m_letterSpacingIsDefault = properties.letterSpacing() == 0.0;
    m_lineSpacingIsDefault = properties.lineSpacing() == FontProperties::unsetLineSpacing;
    m_letterSpacing2IsDefault = properties.letterSpacing2() == 0.0;
    m_lineSpacing2IsDefault = properties.lineSpacing2() == FontProperties::unsetLineSpacing;
    connect(&properties, &FontProperties::changed, this, &BottomDetailPropertiesBarState::valuesChanged);
}

void BottomDetailPropertiesBarState::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit flagsChanged();
}

QString BottomDetailPropertiesBarState::sizeText() const { return formatOneDecimal(m_properties->fontSize()); }
QString BottomDetailPropertiesBarState::ratioText() const { return formatThreeDecimals(m_properties->ratio()); }
QString BottomDetailPropertiesBarState::weightText() const { return weightValueText(m_properties->fontWeight()); }
QString BottomDetailPropertiesBarState::weight2Text() const { return weightValueText(m_properties->fontWeight2()); }

QString BottomDetailPropertiesBarState::letterSpacingText() const
{
    return formatOneDecimal(m_properties->letterSpacing());
}

QString BottomDetailPropertiesBarState::letterSpacing2Text() const
{
    return formatOneDecimal(m_properties->letterSpacing2());
}

QString BottomDetailPropertiesBarState::lineHeightText() const
{
    return lineHeightValueText(m_properties->lineSpacing(), m_properties->fontSize());
}

QString BottomDetailPropertiesBarState::lineHeight2Text() const
{
    // The title's line is the body size times the ratio.
    return lineHeightValueText(m_properties->lineSpacing2(), m_properties->fontSize() * m_properties->ratio());
}

void BottomDetailPropertiesBarState::toggleExpanded() { setFlag(m_expanded, !m_expanded); }

void BottomDetailPropertiesBarState::moveSize(double position)
{
    m_properties->setFontSize(sliderFontSize(position, m_settings->intFontSize()));
}

void BottomDetailPropertiesBarState::moveWeight(double position) { m_properties->setFontWeight(sliderWeight(position)); }
void BottomDetailPropertiesBarState::moveWeight2(double position) { m_properties->setFontWeight2(sliderWeight(position)); }

void BottomDetailPropertiesBarState::moveLetterSpacing(double position)
{
    const double spacing = sliderLetterSpacing(position);
    m_properties->setLetterSpacing(spacing);
    setFlag(m_letterSpacingIsDefault, spacing == 0.0);
}

void BottomDetailPropertiesBarState::moveLetterSpacing2(double position)
{
    const double spacing = sliderLetterSpacing(position);
    m_properties->setLetterSpacing2(spacing);
    setFlag(m_letterSpacing2IsDefault, spacing == 0.0);
}

void BottomDetailPropertiesBarState::moveLineSpacing(double position)
{
    const double spacing = sliderLineSpacing(position);
    m_properties->setLineSpacing(spacing);
    setFlag(m_lineSpacingIsDefault, spacing == FontProperties::unsetLineSpacing);
}

void BottomDetailPropertiesBarState::moveLineSpacing2(double position)
{
    const double spacing = sliderLineSpacing(position);
    m_properties->setLineSpacing2(spacing);
    setFlag(m_lineSpacing2IsDefault, spacing == FontProperties::unsetLineSpacing);
}

void BottomDetailPropertiesBarState::moveRatio(double position)
{
    const SliderRatio ratio = sliderRatio(position);
    m_properties->setRatio(ratio.ratio);
    setFlag(m_ratioOnStep, ratio.onStep);
}

void BottomDetailPropertiesBarState::resetWeight() { m_properties->setFontWeight(FontProperties::defaultWeight); }
void BottomDetailPropertiesBarState::resetWeight2() { m_properties->setFontWeight2(FontProperties::defaultWeight); }

void BottomDetailPropertiesBarState::resetLetterSpacing()
{
    m_properties->setLetterSpacing(0.0);
    setFlag(m_letterSpacingIsDefault, true);
}

void BottomDetailPropertiesBarState::resetLetterSpacing2()
{
    m_properties->setLetterSpacing2(0.0);
    setFlag(m_letterSpacing2IsDefault, true);
}

void BottomDetailPropertiesBarState::resetLineSpacing()
{
    m_properties->setLineSpacing(FontProperties::unsetLineSpacing);
    setFlag(m_lineSpacingIsDefault, true);
}

void BottomDetailPropertiesBarState::resetLineSpacing2()
{
    m_properties->setLineSpacing2(FontProperties::unsetLineSpacing);
    setFlag(m_lineSpacing2IsDefault, true);
}

void BottomDetailPropertiesBarState::resetRatio()
{
    m_properties->setRatio(FontProperties::defaultRatio);
    setFlag(m_ratioOnStep, true);
}
