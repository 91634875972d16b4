// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_choices.h"

#include "util/choices_per_family.h"

void AxisChoices::store(const QString &family, const AxisValues &values)
{
    if (!storeChoiceOfFamily(m_chosen, family, values))
        return;
    ++m_revision;
    emit changed();
}
