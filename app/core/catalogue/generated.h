// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The 208 designers (persons and foundries) with the most families in the catalogue, most
// families first. Generated with the catalogue by tools/catalogue_generator.
const QStringList &designerList();
