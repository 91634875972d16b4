// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme_switcher.h"

#include "platform/desktop_colour_scheme.h"
#include "platform/preferences_store.h"
#include "settings.h"

namespace {

// Chooses the brightness from the stored value, the user or the desktop, and sends each choice
// through apply(), which rebuilds the theme before it emits themeChanged(). Only setBrightness()
// writes to the store, so a brightness taken from the desktop is never saved as the user's choice.
QString isDarkKey() { return QString::fromLatin1(Settings::kIsDark); }

} // namespace

ThemeSwitcher::ThemeSwitcher(PreferencesStore &store, const DesktopColourScheme *desktop, QObject *parent)
    : QObject(parent),
      m_store(store)
{
    const std::optional<bool> stored = m_store.boolean(isDarkKey());
    m_userHasChosen = stored.has_value();
    apply(stored.value_or(false) ? Brightness::Dark : Brightness::Light);
    if (desktop && !m_userHasChosen) {
        connect(desktop, &DesktopColourScheme::prefersDarkChanged, this, [this, desktop] { followDesktop(*desktop); });
        // The signal reports only later changes, so the present preference is read once here.
        followDesktop(*desktop);
    }
}

void ThemeSwitcher::setBrightness(Brightness brightness)
{
    m_userHasChosen = true;
    apply(brightness);
    m_store.setBoolean(isDarkKey(), brightness == Brightness::Dark);
}

void ThemeSwitcher::followDesktop(const DesktopColourScheme &desktop)
{
    const std::optional<bool> dark = desktop.prefersDark();
    // The connection stays after the user has chosen; this flag makes its later signals do
    // nothing.
    if (m_userHasChosen || !dark)
        return;
    const Brightness brightness = *dark ? Brightness::Dark : Brightness::Light;
    if (brightness != m_brightness)
        apply(brightness);
}

void ThemeSwitcher::apply(Brightness brightness)
{
    m_brightness = brightness;
    m_theme = getTheme(brightness);
    emit themeChanged();
}
