// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feature_choices.h"

void FeatureChoices::store(const QString &family, const QStringList &tags)
{
    if (of(family) == tags)
        return;
    if (tags.isEmpty())
        m_chosen.remove(family);
    else
        m_chosen.insert(family, tags);
    ++m_revision;
    emit changed();
}
