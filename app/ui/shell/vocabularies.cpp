// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vocabularies.h"

#include "catalogue/axis_registry.h"

#include "catalogue/catalogue_vocabularies.h"

QStringList Vocabularies::categories() const { return categoryList(); }
QStringList Vocabularies::scripts() const { return coverageList(); }
QString Vocabularies::scriptTitle(const QString &coverage) const { return coverageTitle(coverage); }

QStringList Vocabularies::axes() const { return catalogueAxes(); }

namespace {

// How many of the axes OpenType does not register the drawer shows without asking.
constexpr int commonUnregisteredAxes = 3;

// Whether OpenType registers an axis: its registered axes have lower-case tags.
bool isRegisteredAxis(const QString &tag) { return !tag.isEmpty() && tag.front().isLower(); }

// The catalogue's axes that are common (or, with `common` false, the others).
QStringList axesWhere(bool common)
{
    QStringList chosen;
    int unregistered = 0;
    for (const QString &tag : catalogueAxes()) {
        const bool isCommon = isRegisteredAxis(tag) || unregistered++ < commonUnregisteredAxes;
        if (isCommon == common)
            chosen.append(tag);
    }
    return chosen;
}

} // namespace

QStringList Vocabularies::commonAxes() const { return axesWhere(true); }

QStringList Vocabularies::moreAxes() const { return axesWhere(false); }

QString Vocabularies::axisName(const QString &tag) const { return ::axisName(tag); }

QString Vocabularies::axisTitle(const QString &tag) const { return ::axisName(tag) + QStringLiteral(" axis"); }
