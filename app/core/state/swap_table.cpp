// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "swap_table.h"

// Remembers one bool per row in a hash. Callers build the text with key() and pass it to store()
// and find(); storing again replaces the earlier value.
QString SwapTable::key(const QString &screenFamily, const QString &pairingFamily)
{
    return screenFamily + u'-' + pairingFamily;
}

std::optional<bool> SwapTable::find(const QString &key) const
{
    const auto found = m_swapped.constFind(key);
    if (found == m_swapped.constEnd())
        return std::nullopt;
    return *found;
}

void SwapTable::store(const QString &key, bool swapped) { m_swapped.insert(key, swapped); }
