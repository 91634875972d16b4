// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_choices.h"

void AxisChoices::store(const QString &family, const AxisValues &values)
{
    if (of(family) == values)
        return;
    if (values.isEmpty())
        m_chosen.remove(family);
    else
        m_chosen.insert(family, values);
    ++m_revision;
    emit changed();
}
