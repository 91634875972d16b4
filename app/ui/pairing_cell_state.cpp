// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairing_cell_state.h"

#include "catalogue/catalogue_style_rules.h"
#include "catalogue/font_info.h"
#include "catalogue/method_name.h"
#include "letterwell_application.h"
#include "snippets/snippets.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/swap_table.h"
#include "util/number_format.h"

#include <QQmlEngine>

#include <cmath>

PairingSizes pairingSizes(double fontSize, double ratio, bool integerSizes)
{
    const double title = fontSize * ratio;
    if (integerSizes) {
        const double roundedTitle = std::round(title);
        const double roundedBody = std::round(fontSize);
        return {roundedTitle, roundedBody, formatWhole(roundedTitle), formatWhole(roundedBody)};
    }
    return {title, fontSize, formatOneDecimal(title), formatOneDecimal(fontSize)};
}

QString pairingLabel(const QString &titleFamily, const QString &titleSize, const QString &bodyFamily,
                     const QString &bodySize)
{
    return titleFamily + QStringLiteral(" (") + titleSize + QStringLiteral(") - ") + bodyFamily + QStringLiteral(" (")
        + bodySize + u')';
}

PairingCellState::PairingCellState(QObject *parent) : QObject(parent) {}

void PairingCellState::classBegin()
{
    m_complete = false;
    m_application = &LetterwellApplication::of(qmlEngine(this));
    connect(&m_application->fontProperties(), &FontProperties::changed, this, &PairingCellState::updateLook);
    connect(&m_application->snippets(), &Snippets::codeForChanged, this, &PairingCellState::copyNoteChanged);
}

void PairingCellState::componentComplete()
{
    m_complete = true;
    readSwapState();
    updateLook();
    lookUpPartner();
}

void PairingCellState::setInfo(const FontInfoView &info)
{
    if (info == m_info)
        return;
    m_info = info;
    readSwapState();
    updateLook();
    emit copyNoteChanged();
}

void PairingCellState::setPairingFamily(const QString &family)
{
    if (family == m_pairingFamily)
        return;
    m_pairingFamily = family;
    readSwapState();
    updateLook();
    lookUpPartner();
}

void PairingCellState::lookUpPartner()
{
    if (!m_complete)
        return;
    m_partner = nullptr;
    emit copyNoteChanged();
    getFontInfoFromMethod(familyToMethodName(m_pairingFamily), this,
                          [this, family = m_pairingFamily](bool, const FontInfo *partner) {
                              if (family != m_pairingFamily)
                                  return;
                              m_partner = partner;
                              emit copyNoteChanged();
                          });
}

QString PairingCellState::copyNote() const
{
    return m_application ? m_application->snippets().pairingCopyNote(m_info.info(), m_partner) : QString();
}

QString PairingCellState::swapKey() const { return SwapTable::key(m_info.name(), m_pairingFamily); }

void PairingCellState::readSwapState()
{
    if (!m_complete)
        return;
    m_swapped = m_application->swapTable().find(swapKey()).value_or(false);
    emit familiesChanged();
}

QString PairingCellState::titleFamily() const { return m_swapped ? m_info.name() : m_pairingFamily; }
QString PairingCellState::bodyFamily() const { return m_swapped ? m_pairingFamily : m_info.name(); }

int PairingCellState::titleWeight() const
{
    return m_application ? getVariantFontWeight(QString::number(m_application->fontProperties().fontWeight2())) : 400;
}

int PairingCellState::bodyWeight() const
{
    return m_application ? getVariantFontWeight(QString::number(m_application->fontProperties().fontWeight())) : 400;
}

QString PairingCellState::label() const
{
    return pairingLabel(titleFamily(), m_sizes.titleText, bodyFamily(), m_sizes.bodyText);
}

void PairingCellState::updateLook()
{
    if (!m_complete)
        return;
    const FontProperties &properties = m_application->fontProperties();
    m_sizes = pairingSizes(properties.fontSize(), properties.ratio(), m_application->settings().intFontSize());
    emit lookChanged();
}

void PairingCellState::swap()
{
    m_swapped = !m_swapped;
    m_application->swapTable().store(swapKey(), m_swapped);
    emit familiesChanged();
    emit lookChanged();
}

void PairingCellState::copy()
{
    m_application->snippets().copyPairingToClipboard(m_info.method(), familyToMethodName(m_pairingFamily), m_swapped);
}
