#pragma once

#include "model/theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Keeps the current brightness and the theme built for it, and persists the choice under
// "isDark". The stored choice is read when the switcher is created, so the first frame already
// has the right theme; the frame animates every later change.
class ThemeSwitcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY themeChanged)
    Q_PROPERTY(Theme theme READ theme NOTIFY themeChanged)

public:
    static ThemeSwitcher &instance();
    static ThemeSwitcher *create(QQmlEngine *, QJSEngine *);

    Brightness brightness() const { return m_brightness; }
    bool isDark() const { return m_brightness == Brightness::Dark; }
    Theme theme() const { return m_theme; }

    void setBrightness(Brightness brightness);
    void setDark(bool dark) { setBrightness(dark ? Brightness::Dark : Brightness::Light); }

signals:
    void themeChanged();

private:
    ThemeSwitcher();
    void apply(Brightness brightness);

    Brightness m_brightness = Brightness::Light;
    Theme m_theme = getTheme(Brightness::Light);
};
