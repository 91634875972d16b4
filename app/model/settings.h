#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PreferencesStore;

// Static accessors for every preference the program keeps between runs. Reads answer from the
// opened store's snapshot and fall back to the defaults below; writes are never awaited.
class Settings {
public:
    static constexpr auto kFavorites = "favorites";
    static constexpr auto kExampleText = "exampleText";
    static constexpr auto kPairingExampleTitleText = "pairingExampleTitleText";
    static constexpr auto kPairingExampleSubText = "pairingExampleSubText";
    static constexpr auto kBaseFontName = "baseFontName";
    static constexpr auto kIntFontSize = "intFontSize";
    static constexpr auto kOtherApps = "otherApps";
    // Owned by the theme switcher; listed here so that every key is in one place.
    static constexpr auto kIsDark = "isDark";

    static const QString defaultExampleText;
    static const QString defaultPairingExampleTitleText;
    static const QString defaultPairingExampleSubText;
    static const QString defaultBaseFontName;
    static QString defaultOtherApps();

    // Opens the preferences store and keeps it in sharedPref; calls done(errorText) when finished,
    // with an empty errorText on success.
    static void loadSettings(std::function<void(const QString &errorText)> done);
    static PreferencesStore *sharedPref;

    static QStringList getFavorites();
    static void saveFavorites(const QStringList &methodNames);

    static QString exampleText();
    static void setExampleText(const QString &text);
    static QString pairingExampleTitleText();
    static void setPairingExampleTitleText(const QString &text);
    static QString pairingExampleSubText();
    static void setPairingExampleSubText(const QString &text);
    static QString baseFontName();
    static void setBaseFontName(const QString &name);

    static bool intFontSize();
    static void setIntFontSize(bool on);

    static QString otherApps();
    static void setOtherApps(const QString &json);
};
