// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vocabularies.h"

#include "catalogue/axis_registry.h"

#include "catalogue/catalogue_vocabularies.h"

QStringList Vocabularies::categories() const { return categoryList(); }
QStringList Vocabularies::scripts() const { return coverageList(); }
QString Vocabularies::scriptTitle(const QString &coverage) const { return coverageTitle(coverage); }

QStringList Vocabularies::axes() const { return catalogueAxes(); }

QString Vocabularies::axisName(const QString &tag) const { return ::axisName(tag); }

QString Vocabularies::axisTitle(const QString &tag) const { return ::axisName(tag) + QStringLiteral(" axis"); }
