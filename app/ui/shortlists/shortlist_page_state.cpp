// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortlist_page_state.h"

#include "catalogue/font_info.h"
#include "tester/type_tester_state.h"
#include "util/followed_part.h"

ShortlistPageState::ShortlistPageState(QObject *parent) : QObject(parent) {}

ShortlistPageState::ShortlistPageState(Shortlists &shortlists, Catalogue &catalogue, Snippets &snippets,
                                       FeatureChoices &featureChoices, QObject *parent)
    : QObject(parent)
{
    setShortlists(&shortlists);
    setCatalogue(&catalogue);
    setSnippets(&snippets);
    setFeatureChoices(&featureChoices);
}

void ShortlistPageState::classBegin() { m_complete = false; }

void ShortlistPageState::componentComplete()
{
    m_complete = true;
    readCatalogue();
}

void ShortlistPageState::setShortlists(Shortlists *shortlists)
{
    if (!followPart(m_shortlists, shortlists, &Shortlists::changed, this, &ShortlistPageState::follow))
        return;
    emit partsChanged();
    follow();
}

void ShortlistPageState::setCatalogue(Catalogue *catalogue)
{
    if (catalogue == m_catalogue)
        return;
    m_catalogue = catalogue;
    m_records = nullptr;
    m_byName.clear();
    emit partsChanged();
    readCatalogue();
}

void ShortlistPageState::setSnippets(Snippets *snippets)
{
    if (!followPart(m_snippets, snippets, &Snippets::codeForChanged, this, &ShortlistPageState::copyNoteChanged))
        return;
    emit partsChanged();
    emit copyNoteChanged();
}

void ShortlistPageState::setFeatureChoices(FeatureChoices *choices)
{
    if (choices == m_featureChoices)
        return;
    m_featureChoices = choices;
    emit partsChanged();
}

void ShortlistPageState::setAxisChoices(AxisChoices *choices)
{
    if (choices == m_axisChoices)
        return;
    m_axisChoices = choices;
    emit partsChanged();
}

void ShortlistPageState::setFontProperties(FontProperties *properties)
{
    if (properties == m_properties)
        return;
    m_properties = properties;
    emit partsChanged();
}

void ShortlistPageState::setListId(int id)
{
    if (id == m_listId)
        return;
    m_listId = id;
    follow();
}

void ShortlistPageState::readCatalogue()
{
    if (!m_complete || !m_catalogue || m_records)
        return;
    m_catalogue->getFontList(this, [this](const std::vector<FontInfo> *items) {
        if (!items)
            return;
        m_records = items;
        for (const FontInfo &info : *items)
            m_byName.insert(info.name, &info);
        follow();
    });
}

int ShortlistPageState::row() const { return m_shortlists ? m_shortlists->rowOf(m_listId) : -1; }

QString ShortlistPageState::name() const { return m_shortlists ? m_shortlists->nameAt(row()) : QString(); }

// The list may have changed in any way: its name, its families, its place, or it is gone.
void ShortlistPageState::follow()
{
    emit listChanged();
    if (!m_records && exists())
        return;
    QList<ShortlistColumnsModel::Column> columns;
    for (const QString &family : m_shortlists ? m_shortlists->familiesAt(row()) : QStringList())
        columns.append({family, m_byName.value(family)});
    m_columns.setColumns(columns);
    emit columnsChanged();
    emit copyNoteChanged();
}

bool ShortlistPageState::moveColumn(int from, int to)
{
    return m_shortlists && m_shortlists->moveFamily(row(), from, to);
}

bool ShortlistPageState::removeColumn(int column)
{
    if (!m_shortlists || column < 0 || column >= count())
        return false;
    return m_shortlists->removeFamily(row(), m_columns.columns()[column].family);
}

QList<const FontInfo *> ShortlistPageState::availableFamilies() const
{
    QList<const FontInfo *> families;
    for (const ShortlistColumnsModel::Column &column : m_columns.columns()) {
        if (column.info)
            families.append(column.info);
    }
    return families;
}

bool ShortlistPageState::canCopy() const { return !availableFamilies().isEmpty(); }

void ShortlistPageState::copyCode()
{
    if (!m_snippets)
        return;
    QList<ListedFamily> families;
    for (const FontInfo *info : availableFamilies()) {
        ListedFamily listed =
            ListedFamily::from(*info, m_featureChoices ? m_featureChoices->of(info->name) : QStringList());
        listed.variable = variableOf(*info);
        families.append(listed);
    }
    m_snippets->copyListToClipboard(families);
}

std::optional<VariableStyle> ShortlistPageState::variableOf(const FontInfo &info) const
{
    if (!m_axisChoices || !m_properties || !m_axisChoices->isMoved(info.name) || !hasTypeTester(info))
        return std::nullopt;
    const bool italicFiles = drawsItalicFiles(*m_properties, info.name);
    return variableStyleOf(info, m_axisChoices->of(info.name), italicFiles,
                           variableFilesFor(info.name, italicFiles, m_properties->exampleTextPreview()));
}

QString ShortlistPageState::copyNote() const
{
    QStringList notes;
    if (m_snippets)
        notes.append(m_snippets->listCopyNote(availableFamilies()));
    for (const ShortlistColumnsModel::Column &column : m_columns.columns()) {
        if (!column.info)
            notes.append(column.family + QStringLiteral(" is not in the catalogue: its code is left out"));
    }
    notes.removeAll(QString());
    return notes.join(u'\n');
}
