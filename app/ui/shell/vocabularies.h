// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

// The catalogue's vocabularies for QML: the categories and the scripts, in their fixed order, and
// the axes the drawer filters by (catalogueAxes()).
class Vocabularies : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(QStringList scripts READ scripts CONSTANT)
    Q_PROPERTY(QStringList axes READ axes CONSTANT)
    Q_PROPERTY(QStringList commonAxes READ commonAxes CONSTANT)
    Q_PROPERTY(QStringList moreAxes READ moreAxes CONSTANT)

public:
    QStringList categories() const;
    QStringList scripts() const;
    // A script's title, as the drawer, the sheet's chips and the script's screen show it.
    Q_INVOKABLE QString scriptTitle(const QString &coverage) const;
    QStringList axes() const;
    // The axes the drawer always shows: those OpenType registers (lower-case tags: weight, width,
    // optical size, slant, italic) and the three most common of the others; and the rest, which it
    // shows on request. Each in the order of axes().
    QStringList commonAxes() const;
    QStringList moreAxes() const;
    // An axis's name, as its chip shows it ("Optical size"), and the title of its screen.
    Q_INVOKABLE QString axisName(const QString &tag) const;
    Q_INVOKABLE QString axisTitle(const QString &tag) const;
};
