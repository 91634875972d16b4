// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The characters a text shows, each once, in the order they first occur: its code points without
// white space, control characters and the invisible format characters (joiners, direction
// marks), which draw nothing of their own.
QList<char32_t> drawnCharacters(const QString &text);
