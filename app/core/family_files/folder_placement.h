// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Gives a finished folder its name in one step, never replacing what is there: the folder appears
// whole or not at all, and an existing file or folder of that name (even an empty folder, which a
// plain rename would replace) is left alone.
struct Placement {
    bool placed = false;
    QString path;  // where the folder went
    QString error; // why it did not, in words for the user
};

// Renames `folder` to `name` in its own parent folder. With `numbered`, a name that is taken is
// tried again as "name (2)", "name (3)", ... up to "name (99)"; without, a taken name fails.
Placement placeFolder(const QString &folder, const QString &name, bool numbered);
