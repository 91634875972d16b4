// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme.h"

namespace {

constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb lightBlueAccent = 0xFF40C4FF;
// The Material style's own accent of its dark theme (Pink 200).
constexpr QRgb materialDarkAccent = 0xFFF48FB1;
// Material's neutral shadow: the app bar's shadow colour is left at the style's default.
constexpr QRgb materialShadow = 0xFF000000;
// The Material style's slider: the accent, on a track of the accent at a third.
constexpr int materialSliderTrackAlpha = 84;

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor colour = QColor::fromRgba(rgb);
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

Theme getTheme(Brightness brightness)
{
    return brightness == Brightness::Light ? lightThemeWithSize() : darkThemeWithSize();
}

Theme lightThemeWithSize()
{
    Theme theme;
    theme.dark = false;
    theme.primaryColor = QColor::fromRgba(blue);
    theme.accentColor = QColor::fromRgba(lightBlueAccent);
    theme.backgroundColor = Qt::white;
    theme.appBarColor = QColor::fromRgba(blue);
    theme.appBarForegroundColor = Qt::white;
    theme.appBarShadowColor = QColor::fromRgba(materialShadow);
    theme.valueTextColor = theme.appBarShadowColor;
    theme.bottomBarColor = Qt::white;
    theme.titleTextColor = Qt::black;
    theme.bodyTextColor = Qt::black;
    theme.largeBodyTextColor = withAlpha(0xFF000000, 120);
    theme.buttonColor = QColor::fromRgba(0xFFE0E0E0);
    theme.buttonHighlightColor = QColor::fromRgba(0xFF64B5F6);
    theme.sliderActiveColor = theme.accentColor;
    theme.sliderInactiveColor = withAlpha(lightBlueAccent, materialSliderTrackAlpha);
    theme.switchThumbColor = QColor::fromRgba(0xFF757575);
    theme.switchTrackColor = QColor::fromRgba(0xFFBBDEFB);
    return theme;
}

Theme darkThemeWithSize()
{
    Theme theme;
    theme.dark = true;
    // Material's dark surface for the primary colour (the drawer's background).
    theme.primaryColor = QColor::fromRgba(0xFF212121);
    theme.accentColor = QColor::fromRgba(materialDarkAccent);
    theme.backgroundColor = QColor::fromRgba(0xFF424242);
    theme.appBarColor = QColor::fromRgba(0xFF616161);
    theme.appBarForegroundColor = Qt::white;
    theme.appBarShadowColor = QColor::fromRgba(materialShadow);
    theme.valueTextColor = Qt::white;
    theme.bottomBarColor = QColor::fromRgba(0xFF424242);
    theme.titleTextColor = Qt::white;
    theme.bodyTextColor = Qt::white;
    theme.largeBodyTextColor = withAlpha(0xFFFFFFFF, 120);
    theme.buttonColor = QColor::fromRgba(0xFF424242);
    theme.buttonHighlightColor = QColor::fromRgba(blue);
    theme.sliderActiveColor = QColor::fromRgba(blue);
    theme.sliderInactiveColor = withAlpha(blue, 100);
    // Switches keep the Material style's own colours (switchThumbColor and switchTrackColor
    // stay invalid).
    return theme;
}
