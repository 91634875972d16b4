// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browsing_choices.h"

#include "family_order.h"
#include "features/feature_vocabulary.h"
#include "state/settings.h"

// Puts checks and signals between the browsing lists and the preferences. No choice is kept here:
// each getter reads the settings anew and resolves a stored name through its table of choices, and
// each setter compares with that getter before it stores and signals. A value that changes nothing
// is therefore neither written nor notified.
BrowsingChoices::BrowsingChoices(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings) {}

QString BrowsingChoices::sortOrder() const
{
    const auto &orders = familyOrderChoices();
    // Goes from stored name to choice and back to a name, so an unknown stored name comes out as
    // the default's.
    return orders.of(orders.named(m_settings.sortOrder())).name;
}

void BrowsingChoices::setSortOrder(const QString &name)
{
    // The comparison is with the resolved name: while an unknown name is stored, setting "name"
    // counts as no change and the stored text stays.
    if (!familyOrderChoices().holds(name) || name == sortOrder())
        return;
    m_settings.setSortOrder(name);
    emit sortOrderChanged();
}

QString BrowsingChoices::sortOrderLabel() const
{
    const auto &orders = familyOrderChoices();
    return orders.of(orders.named(m_settings.sortOrder())).label;
}

QStringList BrowsingChoices::sortOrderNames() const { return familyOrderChoices().names(); }

QStringList BrowsingChoices::sortOrderLabels() const { return familyOrderChoices().labels(); }

bool BrowsingChoices::onlyDrawable() const { return m_settings.onlyDrawableFamilies(); }

void BrowsingChoices::setOnlyDrawable(bool on)
{
    if (on == onlyDrawable())
        return;
    // Stored before the signal, because slots that call the getter read straight from the
    // settings.
    m_settings.setOnlyDrawableFamilies(on);
    emit onlyDrawableChanged();
}

QString BrowsingChoices::featureFilter() const
{
    const auto &filters = featureFilterChoices();
    return filters.of(filters.named(m_settings.hasFeature())).name;
}

void BrowsingChoices::setFeatureFilter(const QString &name)
{
    if (!featureFilterChoices().holds(name) || name == featureFilter())
        return;
    m_settings.setHasFeature(name);
    emit featureFilterChanged();
}

QString BrowsingChoices::featureFilterLabel() const { return featureFilterChoices().of(featureFilter()).label; }

QStringList BrowsingChoices::featureFilterNames() const { return featureFilterChoices().names(); }

QStringList BrowsingChoices::featureFilterLabels() const { return featureFilterChoices().labels(); }
