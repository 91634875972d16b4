// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A value chosen for one axis of a variable font.
struct AxisValue {
    QString tag; // "wght", "wdth", "GRAD"
    double value = 0;
    friend bool operator==(const AxisValue &, const AxisValue &) = default;
};
using AxisValues = QList<AxisValue>;

// What makeStaticInstance() made: the static font, or why there is none.
struct StaticInstance {
    QByteArray font;
    QString problem;
    bool made() const { return !font.isEmpty(); }
};

// A static font of a variable TrueType font (as the sanitizer writes one) at given axis values,
// made by HarfBuzz's subsetter, which keeps every glyph, character, layout feature and name of the
// font. Every axis of the font's "fvar" table is pinned: at the value `values` gives it, brought
// within the axis's range, or else at its default; an axis of `values` the font lacks is ignored.
// A font without axes, one HarfBuzz cannot read or instance, and a result that still varies
// (HarfBuzz 6 instances TrueType outlines, not CFF2 ones) give no instance. The result is a font
// file as any other, to be checked like one before anything draws with it. Thread-safe; takes
// milliseconds for a script subset's file, so call it on a worker thread.
StaticInstance makeStaticInstance(const QByteArray &variableFont, const AxisValues &values);
