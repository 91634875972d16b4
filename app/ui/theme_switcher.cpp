#include "theme_switcher.h"

#include "model/settings.h"
#include "model/shared_instance.h"
#include "platform/preferences_store.h"

namespace {

QString isDarkKey() { return QString::fromLatin1(Settings::kIsDark); }

} // namespace

ThemeSwitcher::ThemeSwitcher()
{
    const bool storedDark = Settings::sharedPref && Settings::sharedPref->boolean(isDarkKey()).value_or(false);
    apply(storedDark ? Brightness::Dark : Brightness::Light);
}

ThemeSwitcher &ThemeSwitcher::instance()
{
    static ThemeSwitcher *const object = new ThemeSwitcher;
    return *object;
}

ThemeSwitcher *ThemeSwitcher::create(QQmlEngine *, QJSEngine *) { return exposeToQml(instance()); }

void ThemeSwitcher::setBrightness(Brightness brightness)
{
    apply(brightness);
    Settings::sharedPref->setBoolean(isDarkKey(), brightness == Brightness::Dark);
}

void ThemeSwitcher::apply(Brightness brightness)
{
    m_brightness = brightness;
    m_theme = getTheme(brightness);
    emit themeChanged();
}
