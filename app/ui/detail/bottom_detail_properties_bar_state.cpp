// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom_detail_properties_bar_state.h"

#include "util/followed_part.h"
#include "util/number_format.h"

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

DetailBarRole::DetailBarRole(Kind kind, QObject *parent) : QObject(parent), m_kind(kind) {}

void DetailBarRole::use(FontProperties *properties)
{
    if (!followPart(m_properties, properties, &FontProperties::changed, this, &DetailBarRole::valuesChanged)
        || !properties)
        return;
    // The flags start from the values the last screen left, read once.
    setFlag(m_letterSpacingIsDefault, letterSpacing() == 0.0);
    setFlag(m_lineSpacingIsDefault, lineSpacing() == FontProperties::unsetLineSpacing);
    emit valuesChanged();
}

int DetailBarRole::weight() const
{
    if (!m_properties)
        return FontProperties::defaultWeight;
    return m_kind == Kind::Title ? m_properties->fontWeight2() : m_properties->fontWeight();
}

bool DetailBarRole::italic() const
{
    return m_properties && (m_kind == Kind::Title ? m_properties->italic2() : m_properties->italic());
}

double DetailBarRole::letterSpacing() const
{
    if (!m_properties)
        return 0.0;
    return m_kind == Kind::Title ? m_properties->letterSpacing2() : m_properties->letterSpacing();
}

double DetailBarRole::lineSpacing() const
{
    if (!m_properties)
        return FontProperties::unsetLineSpacing;
    return m_kind == Kind::Title ? m_properties->lineSpacing2() : m_properties->lineSpacing();
}

QString DetailBarRole::weightText() const { return weightValueText(weight()); }
QString DetailBarRole::letterSpacingText() const { return formatOneDecimal(letterSpacing()); }

QString DetailBarRole::lineHeightText() const
{
    const double bodySize = m_properties ? m_properties->fontSize() : FontProperties::defaultFontSize;
    // The title's line is the body size times the ratio.
    const double lineSize = m_kind == Kind::Title && m_properties ? bodySize * m_properties->ratio() : bodySize;
    return lineHeightValueText(lineSpacing(), lineSize);
}

void DetailBarRole::setItalic(bool italic)
{
    if (!m_properties)
        return;
    if (m_kind == Kind::Title)
        m_properties->setItalic2(italic);
    else
        m_properties->setItalic(italic);
}

void DetailBarRole::setWeight(int weight)
{
    if (!m_properties)
        return;
    if (m_kind == Kind::Title)
        m_properties->setFontWeight2(weight);
    else
        m_properties->setFontWeight(weight);
}

void DetailBarRole::setLetterSpacing(double spacing)
{
    if (!m_properties)
        return;
    if (m_kind == Kind::Title)
        m_properties->setLetterSpacing2(spacing);
    else
        m_properties->setLetterSpacing(spacing);
    setFlag(m_letterSpacingIsDefault, spacing == 0.0);
}

void DetailBarRole::setLineSpacing(double spacing)
{
    if (!m_properties)
        return;
    if (m_kind == Kind::Title)
        m_properties->setLineSpacing2(spacing);
    else
        m_properties->setLineSpacing(spacing);
    setFlag(m_lineSpacingIsDefault, spacing == FontProperties::unsetLineSpacing);
}

void DetailBarRole::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit flagsChanged();
}

void DetailBarRole::moveWeight(double position) { setWeight(sliderWeight(position)); }
void DetailBarRole::moveLetterSpacing(double position) { setLetterSpacing(sliderLetterSpacing(position)); }
void DetailBarRole::moveLineSpacing(double position) { setLineSpacing(sliderLineSpacing(position)); }
void DetailBarRole::resetWeight() { setWeight(FontProperties::defaultWeight); }
void DetailBarRole::resetLetterSpacing() { setLetterSpacing(0.0); }
void DetailBarRole::resetLineSpacing() { setLineSpacing(FontProperties::unsetLineSpacing); }

BottomDetailPropertiesBarState::BottomDetailPropertiesBarState(QObject *parent) : QObject(parent) {}

BottomDetailPropertiesBarState::BottomDetailPropertiesBarState(FontProperties &properties, SizeSlider &sizeSlider,
                                                               QObject *parent)
    : QObject(parent)
{
    setProperties(&properties);
    setSizeSlider(&sizeSlider);
}

void BottomDetailPropertiesBarState::setProperties(FontProperties *properties)
{
    if (!followPart(m_properties, properties, &FontProperties::changed, this,
                    &BottomDetailPropertiesBarState::valuesChanged))
        return;
    m_body.use(properties);
    m_title.use(properties);
    if (properties)
        setFlag(m_ratioOnStep, isRatioStep(properties->ratio()));
    emit partsChanged();
    emit valuesChanged();
}

void BottomDetailPropertiesBarState::setSizeSlider(SizeSlider *sizeSlider)
{
    if (sizeSlider == m_sizeSlider)
        return;
    m_sizeSlider = sizeSlider;
    emit partsChanged();
}

void BottomDetailPropertiesBarState::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit flagsChanged();
}

double BottomDetailPropertiesBarState::size() const
{
    return m_properties ? m_properties->fontSize() : FontProperties::defaultFontSize;
}

double BottomDetailPropertiesBarState::ratio() const
{
    return m_properties ? m_properties->ratio() : FontProperties::defaultRatio;
}

QString BottomDetailPropertiesBarState::sizeText() const { return formatOneDecimal(size()); }
QString BottomDetailPropertiesBarState::ratioText() const { return formatThreeDecimals(ratio()); }

void BottomDetailPropertiesBarState::toggleExpanded() { setFlag(m_expanded, !m_expanded); }

void BottomDetailPropertiesBarState::moveSize(double position)
{
    if (m_properties && m_sizeSlider)
        m_properties->setFontSize(m_sizeSlider->sizeFor(position));
}

void BottomDetailPropertiesBarState::moveRatio(double position)
{
    if (!m_properties)
        return;
    const SliderRatio sliderValue = sliderRatio(position);
    m_properties->setRatio(sliderValue.ratio);
    setFlag(m_ratioOnStep, sliderValue.onStep);
}

void BottomDetailPropertiesBarState::resetRatio()
{
    if (!m_properties)
        return;
    m_properties->setRatio(FontProperties::defaultRatio);
    setFlag(m_ratioOnStep, true);
}
