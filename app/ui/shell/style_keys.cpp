// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "style_keys.h"

#include "catalogue/catalogue_style_rules.h"

int StyleKeys::weight(const QString &key) const { return getVariantFontWeight(key); }

bool StyleKeys::isItalic(const QString &key) const { return key.contains(QStringLiteral("italic")); }
