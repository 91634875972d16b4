// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feature_choices.h"

#include "util/choices_per_family.h"

void FeatureChoices::store(const QString &family, const QStringList &tags)
{
    if (!storeChoiceOfFamily(m_chosen, family, tags))
        return;
    // Raised before the signal, so that a binding woken by changed() reads the new revision.
    ++m_revision;
    emit changed();
}
