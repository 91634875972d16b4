// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "source_facts.h"

#include <QStringList>

// The `count` designer names with the most families (each family counted once per designer),
// most families first and ties by name. The names in `required` are always among them, with the
// number of families they have (none, for a name no family carries), in place of the lowest ranks.
QStringList rankDesigners(const QList<SourceFamily> &families, const QStringList &required, qsizetype count);
