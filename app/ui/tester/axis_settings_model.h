// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"
#include "controls/size_slider.h"
#include "variable_fonts/static_instance.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// What an axis's slider stores for a position: the position to the axis's step (whole numbers
// for a step of 1, tenths for 0.1, hundredths for 0.01), within its range.
double axisValueFor(const FontAxis &axis, double position);
// An axis's value as its row shows it, with the decimals of its step, a point and a minus sign:
// "450", "75.5", "100.0", "−5" (axisNumberText()).
QString axisValueText(const FontAxis &axis, double value);
// The range of an axis's slider; its arrow keys move by the step, or by ten or a hundred steps
// where the range holds more than 200 of them (a weight of 100 to 1000 moves by 10).
SliderRange axisSliderRange(const FontAxis &axis);

// The axes of a variable family with the value chosen for each, as the type tester draws it and the
// detail bar's sliders show it, one row per axis in the catalogue's order. Every value starts at its
// axis's default.
class AxisSettingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The type tester's")

public:
    enum Role {
        TagRole = Qt::UserRole + 1,
        NameRole,        // the registry's name, "Optical size"
        DescriptionRole, // the registry's words on what the axis does; empty for a family's own
        RangeRole,       // SliderRange
        ValueRole,
        ValueTextRole,
        DefaultTextRole,
        DefaultPositionRole, // where the default lies along the slider, 0 to 1
        IsDefaultRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the axes, each at its default.
    void setAxes(const QList<FontAxis> &axes);
    const QList<FontAxis> &axes() const { return m_axes; }
    // Every axis with its value, in the model's order.
    AxisValues values() const;
    bool anyMoved() const;

    // Stores a slider's position for the axis of a row, by axisValueFor(); false when nothing
    // changed.
    bool move(int row, double position);
    bool reset(int row);
    // Takes the value `values` gives each axis (brought within its range); an axis it lacks goes
    // back to its default.
    void setValues(const AxisValues &values);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool set(int row, double value);

    QList<FontAxis> m_axes;
    QList<double> m_values;
};
