// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// For tests only: the catalogue loader reads `path` (a file or a resource path) in place of the
// shipped catalogue, through the same code, and forgets the list and look-up map it holds.
void setCatalogueResourceForTesting(const QString &path);

// For tests only: back to the shipped catalogue, with nothing held.
void resetCatalogueForTesting();
