// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether `name` is one of designerList(), compared exactly.
bool isInDesignerList(const QString &name);
