// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The types of the layers below the screens, under the names QML knows them by. They are plain
// C++ types there; the screens' module registers them.

#include "catalogue/font_info_view.h"

#include <QtQml/qqml.h>

struct FontInfoViewValueType {
    Q_GADGET
    QML_FOREIGN(FontInfoView)
    QML_VALUE_TYPE(fontInfo)
};
