// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairing_cell_state.h"

#include "catalogue/catalogue_style_rules.h"
#include "catalogue/font_info.h"
#include "catalogue/method_name.h"
#include "util/followed_part.h"
#include "util/number_format.h"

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

PairingCellState::PairingCellState(FontProperties &properties, SizeSlider &sizeSlider, Snippets &snippets,
                                   SwapTable &swapTable, Catalogue &catalogue, QObject *parent)
    : QObject(parent)
{
    setFontProperties(&properties);
    setSizeSlider(&sizeSlider);
    setSnippets(&snippets);
    setSwapTable(&swapTable);
    setCatalogue(&catalogue);
}

void PairingCellState::classBegin() { m_complete = false; }

void PairingCellState::componentComplete()
{
    m_complete = true;
    readSwapState();
    updateLook();
    lookUpPartner();
}

void PairingCellState::setFontProperties(FontProperties *properties)
{
    if (!followPart(m_properties, properties, &FontProperties::changed, this, &PairingCellState::updateLook))
        return;
    emit partsChanged();
    updateLook();
}

void PairingCellState::setSizeSlider(SizeSlider *sizeSlider)
{
    if (sizeSlider == m_sizeSlider)
        return;
    m_sizeSlider = sizeSlider;
    emit partsChanged();
    updateLook();
}

void PairingCellState::setSnippets(Snippets *snippets)
{
    if (!followPart(m_snippets, snippets, &Snippets::codeForChanged, this, &PairingCellState::copyNoteChanged))
        return;
    emit partsChanged();
    emit copyNoteChanged();
}

void PairingCellState::setSwapTable(SwapTable *swapTable)
{
    if (swapTable == m_swapTable)
        return;
    m_swapTable = swapTable;
    emit partsChanged();
    readSwapState();
}

void PairingCellState::setCatalogue(Catalogue *catalogue)
{
    if (catalogue == m_catalogue)
        return;
    m_catalogue = catalogue;
    emit partsChanged();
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
    if (!m_catalogue)
        return;
    m_catalogue->getFontInfoFromMethod(familyToMethodName(m_pairingFamily), this,
                                       [this, family = m_pairingFamily](bool, const FontInfo *partner) {
                                           if (family != m_pairingFamily)
                                               return;
                                           m_partner = partner;
                                           emit copyNoteChanged();
                                       });
}

QString PairingCellState::copyNote() const
{
    return m_snippets ? m_snippets->pairingCopyNote(m_info.info(), m_partner, m_swapped) : QString();
}

QString PairingCellState::swapKey() const { return SwapTable::key(m_info.name(), m_pairingFamily); }

void PairingCellState::readSwapState()
{
    if (!m_complete)
        return;
    m_swapped = m_swapTable && m_swapTable->find(swapKey()).value_or(false);
    emit familiesChanged();
}

QString PairingCellState::titleFamily() const { return m_swapped ? m_info.name() : m_pairingFamily; }
QString PairingCellState::bodyFamily() const { return m_swapped ? m_pairingFamily : m_info.name(); }

int PairingCellState::titleWeight() const
{
    return m_properties ? getVariantFontWeight(QString::number(m_properties->fontWeight2())) : 400;
}

int PairingCellState::bodyWeight() const
{
    return m_properties ? getVariantFontWeight(QString::number(m_properties->fontWeight())) : 400;
}

QString PairingCellState::label() const
{
    return pairingLabel(titleFamily(), m_sizes.titleText, bodyFamily(), m_sizes.bodyText);
}

void PairingCellState::updateLook()
{
    if (!m_complete || !m_properties)
        return;
    const bool integerSizes = m_sizeSlider && m_sizeSlider->integerSizes();
    m_sizes = pairingSizes(m_properties->fontSize(), m_properties->ratio(), integerSizes);
    emit lookChanged();
    // The note names the styles the weights and slants ask for.
    emit copyNoteChanged();
}

void PairingCellState::swap()
{
    m_swapped = !m_swapped;
    if (m_swapTable)
        m_swapTable->store(swapKey(), m_swapped);
    emit familiesChanged();
    emit lookChanged();
    emit copyNoteChanged();
}

void PairingCellState::copy(const QStringList &features)
{
    if (m_snippets && m_info.valid() && m_partner)
        m_snippets->copyPairingToClipboard(*m_info.info(), *m_partner, m_swapped, features);
}
