// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/axis_registry.h"

#include <algorithm>

const RegisteredAxis *registeredAxis(const QString &tag)
{
    const QList<RegisteredAxis> &registry = axisRegistry();
    const auto it =
        std::find_if(registry.begin(), registry.end(), [&](const RegisteredAxis &axis) { return axis.tag == tag; });
    return it == registry.end() ? nullptr : &*it;
}

QString axisName(const QString &tag)
{
    const RegisteredAxis *axis = registeredAxis(tag);
    return axis ? axis->name : tag;
}
