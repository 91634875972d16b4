// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme_switcher.h"

#include "platform/preferences_store.h"
#include "settings.h"

namespace {

QString isDarkKey() { return QString::fromLatin1(Settings::kIsDark); }

} // namespace

ThemeSwitcher::ThemeSwitcher(PreferencesStore &store, QObject *parent) : QObject(parent), m_store(store)
{
    apply(m_store.boolean(isDarkKey()).value_or(false) ? Brightness::Dark : Brightness::Light);
}

void ThemeSwitcher::setBrightness(Brightness brightness)
{
    apply(brightness);
    m_store.setBoolean(isDarkKey(), brightness == Brightness::Dark);
}

void ThemeSwitcher::apply(Brightness brightness)
{
    m_brightness = brightness;
    m_theme = getTheme(brightness);
    emit themeChanged();
}
