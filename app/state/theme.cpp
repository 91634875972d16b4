#include "theme.h"

namespace {

constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb lightBlueAccent = 0xFF40C4FF;
// Material's neutral shadow: the app bar's shadow colour is left at the style's default.
constexpr QRgb materialShadow = 0xFF000000;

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
    theme.bottomBarColor = Qt::white;
    theme.titleTextColor = Qt::black;
    theme.bodyTextColor = Qt::black;
    theme.largeBodyTextColor = withAlpha(0xFF000000, 120);
    theme.buttonColor = QColor::fromRgba(0xFFE0E0E0);
    theme.buttonHighlightColor = QColor::fromRgba(0xFF64B5F6);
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
    theme.accentColor = QColor::fromRgba(lightBlueAccent);
    theme.backgroundColor = QColor::fromRgba(0xFF424242);
    theme.appBarColor = QColor::fromRgba(0xFF616161);
    theme.appBarForegroundColor = Qt::white;
    theme.appBarShadowColor = QColor::fromRgba(materialShadow);
    theme.bottomBarColor = QColor::fromRgba(0xFF424242);
    theme.titleTextColor = Qt::white;
    theme.bodyTextColor = Qt::white;
    theme.largeBodyTextColor = withAlpha(0xFFFFFFFF, 120);
    theme.buttonColor = QColor::fromRgba(0xFF424242);
    theme.buttonHighlightColor = QColor::fromRgba(blue);
    theme.sliderActiveColor = QColor::fromRgba(blue);
    theme.sliderInactiveColor = withAlpha(blue, 100);
    return theme;
}
