// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "theme.h"

#include <QObject>

class DesktopColourScheme;
class PreferencesStore;

// Keeps the current brightness and the theme built for it, and persists the choice under
// "isDark" in the preferences store. The stored choice is read at creation, so the first frame
// already has the right theme; the frame animates every later change. Until the user has chosen
// (a preferences file without "isDark"), the brightness follows the desktop's colour scheme.
class ThemeSwitcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY themeChanged)
    Q_PROPERTY(Theme theme READ theme NOTIFY themeChanged)

public:
    // `store` must be open; `desktop`, when given, must outlive this object.
    explicit ThemeSwitcher(PreferencesStore &store, const DesktopColourScheme *desktop = nullptr,
                           QObject *parent = nullptr);

    Brightness brightness() const { return m_brightness; }
    bool isDark() const { return m_brightness == Brightness::Dark; }
    Theme theme() const { return m_theme; }

    // The user's choice: applies the brightness at once, then stores it; the desktop's colour
    // scheme is not followed any more.
    void setBrightness(Brightness brightness);
    void setDark(bool dark) { setBrightness(dark ? Brightness::Dark : Brightness::Light); }

signals:
    void themeChanged();

private:
    void apply(Brightness brightness);
    void followDesktop(const DesktopColourScheme &desktop);

    PreferencesStore &m_store;
    bool m_userHasChosen = false;
    Brightness m_brightness = Brightness::Light;
    Theme m_theme = getTheme(Brightness::Light);
};
