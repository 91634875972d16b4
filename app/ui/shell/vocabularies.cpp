// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vocabularies.h"

#include "catalogue/catalogue_vocabularies.h"

QStringList Vocabularies::categories() const { return categoryList(); }
QStringList Vocabularies::scripts() const { return coverageList(); }
QString Vocabularies::scriptTitle(const QString &coverage) const { return coverageTitle(coverage); }
