// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

// What the user chose for each family for the run (features switched on, axis values): an empty
// choice is no choice, so a family put back to its defaults leaves the table. Returns whether the
// table changed.
template<typename Choice>
bool storeChoiceOfFamily(QHash<QString, Choice> &chosen, const QString &family, const Choice &choice)
{
    if (chosen.value(family) == choice)
        return false;
    if (choice.isEmpty())
        chosen.remove(family);
    else
        chosen.insert(family, choice);
    return true;
}
