// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_settings_model.h"

#include "catalogue/axis_numbers.h"
#include "catalogue/axis_registry.h"

#include <algorithm>
#include <cmath>

double axisValueFor(const FontAxis &axis, double position)
{
    const double stepped = std::round(position / axis.step) * axis.step;
    // A multiple of 0.1 is no exact double: the value is kept to the step's decimals, so that the
    // default, as the catalogue writes it, compares equal.
    const double scale = std::pow(10, axisDecimals(axis.step));
    return std::clamp(std::round(stepped * scale) / scale, axis.min, axis.max);
}

QString axisValueText(const FontAxis &axis, double value) { return axisNumberText(value, axisDecimals(axis.step)); }

SliderRange axisSliderRange(const FontAxis &axis)
{
    double keyStep = axis.step;
    while ((axis.max - axis.min) / keyStep > 200 && keyStep < axis.step * 100)
        keyStep *= 10;
    return {axis.min, axis.max, keyStep};
}

void AxisSettingsModel::setAxes(const QList<FontAxis> &axes)
{
    beginResetModel();
    m_axes = axes;
    m_values.clear();
    for (const FontAxis &axis : axes)
        m_values.append(axis.defaultValue);
    endResetModel();
}

AxisValues AxisSettingsModel::values() const
{
    AxisValues values;
    for (qsizetype i = 0; i < m_axes.size(); ++i)
        values.append({m_axes[i].tag, m_values[i]});
    return values;
}

bool AxisSettingsModel::anyMoved() const
{
    for (qsizetype i = 0; i < m_axes.size(); ++i) {
        if (m_values[i] != m_axes[i].defaultValue)
            return true;
    }
    return false;
}

bool AxisSettingsModel::move(int row, double position)
{
    return row >= 0 && row < m_axes.size() && set(row, axisValueFor(m_axes[row], position));
}

bool AxisSettingsModel::reset(int row) { return row >= 0 && row < m_axes.size() && set(row, m_axes[row].defaultValue); }

void AxisSettingsModel::setValues(const AxisValues &values)
{
    for (qsizetype row = 0; row < m_axes.size(); ++row) {
        const FontAxis &axis = m_axes[row];
        const auto given =
            std::find_if(values.begin(), values.end(), [&](const AxisValue &v) { return v.tag == axis.tag; });
        set(int(row), given == values.end() ? axis.defaultValue : std::clamp(given->value, axis.min, axis.max));
    }
}

bool AxisSettingsModel::set(int row, double value)
{
    if (m_values[row] == value)
        return false;
    m_values[row] = value;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ValueRole, ValueTextRole, IsDefaultRole});
    return true;
}

int AxisSettingsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_axes.size()); }

QVariant AxisSettingsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FontAxis &axis = m_axes.at(index.row());
    const double value = m_values.at(index.row());
    switch (role) {
    case TagRole:
        return axis.tag;
    case NameRole:
        return axisName(axis.tag);
    case DescriptionRole: {
        const RegisteredAxis *registered = registeredAxis(axis.tag);
        return registered ? registered->description : QString();
    }
    case RangeRole:
        return QVariant::fromValue(axisSliderRange(axis));
    case ValueRole:
        return value;
    case ValueTextRole:
        return axisValueText(axis, value);
    case DefaultTextRole:
        return axisValueText(axis, axis.defaultValue);
    case DefaultPositionRole:
        return axis.max > axis.min ? (axis.defaultValue - axis.min) / (axis.max - axis.min) : 0.0;
    case IsDefaultRole:
        return value == axis.defaultValue;
    default:
        return {};
    }
}

QHash<int, QByteArray> AxisSettingsModel::roleNames() const
{
    return {{TagRole, "tag"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {RangeRole, "range"},
            {ValueRole, "value"},
            {ValueTextRole, "valueText"},
            {DefaultTextRole, "defaultText"},
            {DefaultPositionRole, "defaultPosition"},
            {IsDefaultRole, "isDefault"}};
}
