// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One axis of the Google Fonts axis registry: its tag, its name in sentence case ("Optical size")
// and what it does, in the registry's words.
struct RegisteredAxis {
    QString tag;
    QString name;
    QString description;
};

// Every axis of the registry, by tag. Generated with the catalogue by tools/catalogue_generator.
const QList<RegisteredAxis> &axisRegistry();

// The axes the catalogue's families have, those of two families or more, most families first (then
// by tag): the choices of the filter by axis. Generated with the catalogue.
const QStringList &catalogueAxes();

// The registry's entry for an axis tag; nullptr for an axis it does not list (a family's own).
const RegisteredAxis *registeredAxis(const QString &tag);

// The name screens show for an axis: the registry's, or else the tag itself.
QString axisName(const QString &tag);
