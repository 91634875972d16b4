// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// The style rules for QML: the weight and slant a style key stands for.
class StyleKeys : public QObject {
    Q_OBJECT

public:
    // The weight a style key is drawn in (100 to 900).
    Q_INVOKABLE int weight(const QString &key) const;
    // Whether a style key names an italic style.
    Q_INVOKABLE bool isItalic(const QString &key) const;
};
