// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>

enum class Brightness { Light, Dark };

// One theme: the colours and text roles the screens use by name, on top of the Material style. An
// invalid switch colour means the style's own.
struct Theme {
    Q_GADGET
    Q_PROPERTY(bool dark MEMBER dark CONSTANT)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
    Q_PROPERTY(QColor accentColor MEMBER accentColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(QColor appBarColor MEMBER appBarColor CONSTANT)
    Q_PROPERTY(QColor appBarForegroundColor MEMBER appBarForegroundColor CONSTANT)
    Q_PROPERTY(QColor valueTextColor MEMBER valueTextColor CONSTANT)
    Q_PROPERTY(QColor bottomBarColor MEMBER bottomBarColor CONSTANT)
    Q_PROPERTY(QColor bodyTextColor MEMBER bodyTextColor CONSTANT)
    Q_PROPERTY(QColor largeBodyTextColor MEMBER largeBodyTextColor CONSTANT)
    Q_PROPERTY(int titleTextSize MEMBER titleTextSize CONSTANT)
    Q_PROPERTY(int bodyTextSize MEMBER bodyTextSize CONSTANT)
    Q_PROPERTY(int largeBodyTextSize MEMBER largeBodyTextSize CONSTANT)
    Q_PROPERTY(QColor sliderActiveColor MEMBER sliderActiveColor CONSTANT)
    Q_PROPERTY(QColor sliderInactiveColor MEMBER sliderInactiveColor CONSTANT)
    Q_PROPERTY(QColor switchThumbColor MEMBER switchThumbColor CONSTANT)
    Q_PROPERTY(QColor switchTrackColor MEMBER switchTrackColor CONSTANT)

public:
    bool dark = false;
    QColor primaryColor;
    QColor accentColor;
    QColor backgroundColor;
    QColor appBarColor;
    QColor appBarForegroundColor;
    // The numbers the bottom bars show under their captions. The light theme draws them in the app
    // bar's shadow colour; on the dark theme's grey bars that colour would be unreadable, so they
    // are white there.
    QColor valueTextColor;
    QColor bottomBarColor;
    QColor bodyTextColor;
    QColor largeBodyTextColor;
    int titleTextSize = 14;
    int bodyTextSize = 14;
    int largeBodyTextSize = 14;
    QColor sliderActiveColor;
    QColor sliderInactiveColor;
    QColor switchThumbColor;
    QColor switchTrackColor;

    bool operator==(const Theme &) const = default;
};

Theme getTheme(Brightness brightness);
Theme lightThemeWithSize();
Theme darkThemeWithSize();
