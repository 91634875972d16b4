// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme.h"

namespace {

constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb lightBlueAccent = 0xFF40C4FF;
// The Material style's own accent of its dark theme (Pink 200).
constexpr QRgb materialDarkAccent = 0xFFF48FB1;
// Material's neutral shadow colour, which the light theme's value texts take.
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
    theme.valueTextColor = QColor::fromRgba(materialShadow);
    theme.bottomBarColor = Qt::white;
    theme.bodyTextColor = Qt::black;
    theme.largeBodyTextColor = withAlpha(0xFF000000, 120);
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
    theme.valueTextColor = Qt::white;
    theme.bottomBarColor = QColor::fromRgba(0xFF424242);
    theme.bodyTextColor = Qt::white;
    theme.largeBodyTextColor = withAlpha(0xFFFFFFFF, 120);
    theme.sliderActiveColor = QColor::fromRgba(blue);
    theme.sliderInactiveColor = withAlpha(blue, 100);
    // Switches keep the Material style's own colours (switchThumbColor and switchTrackColor
    // stay invalid).
    return theme;
}
