// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browsing_choices.h"

#include "family_order.h"
#include "state/settings.h"

BrowsingChoices::BrowsingChoices(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings) {}

QString BrowsingChoices::sortOrder() const { return familyOrderChoice(familyOrderNamed(m_settings.sortOrder())).name; }

void BrowsingChoices::setSortOrder(const QString &name)
{
    const auto &choices = familyOrderChoices();
    const bool known =
        std::any_of(choices.begin(), choices.end(), [&](const FamilyOrderChoice &c) { return c.name == name; });
    if (!known || name == sortOrder())
        return;
    m_settings.setSortOrder(name);
    emit sortOrderChanged();
}

QString BrowsingChoices::sortOrderLabel() const
{
    return familyOrderChoice(familyOrderNamed(m_settings.sortOrder())).label;
}

QStringList BrowsingChoices::sortOrderNames() const
{
    QStringList names;
    for (const FamilyOrderChoice &choice : familyOrderChoices())
        names.append(choice.name);
    return names;
}

QStringList BrowsingChoices::sortOrderLabels() const
{
    QStringList labels;
    for (const FamilyOrderChoice &choice : familyOrderChoices())
        labels.append(choice.label);
    return labels;
}

bool BrowsingChoices::onlyDrawable() const { return m_settings.onlyDrawableFamilies(); }

void BrowsingChoices::setOnlyDrawable(bool on)
{
    if (on == onlyDrawable())
        return;
    m_settings.setOnlyDrawableFamilies(on);
    emit onlyDrawableChanged();
}
