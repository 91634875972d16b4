// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PreferencesStore;

// Every preference the program keeps between runs, on the opened preferences store. Reads answer
// from the store's snapshot and fall back to the defaults below; writes are never awaited.
// "isDark" is the theme switcher's, which works on the same store.
class Settings {
public:
    static constexpr auto kFavorites = "favorites";
    static constexpr auto kExampleText = "exampleText";
    static constexpr auto kPairingExampleTitleText = "pairingExampleTitleText";
    static constexpr auto kPairingExampleSubText = "pairingExampleSubText";
    static constexpr auto kBaseFontName = "baseFontName";
    static constexpr auto kIntFontSize = "intFontSize";
    static constexpr auto kOtherApps = "otherApps";
    static constexpr auto kCodeFor = "codeFor";
    static constexpr auto kSortOrder = "sortOrder";
    static constexpr auto kOnlyDrawableFamilies = "onlyDrawableFamilies";
    static constexpr auto kChosenLanguages = "chosenLanguages";
    static constexpr auto kHasFeature = "hasFeature";
    static constexpr auto kShortlists = "shortlists";
    // Owned by the theme switcher; listed here so that every key is in one place.
    static constexpr auto kIsDark = "isDark";

    static const QString defaultExampleText;
    static const QString defaultPairingExampleTitleText;
    static const QString defaultPairingExampleSubText;
    static const QString defaultBaseFontName;
    // The toolkit the copy buttons write code for (see snippets/toolkit.h).
    static const QString defaultCodeFor;
    // The other-apps list while nothing is stored: the entry the build names, or an empty list
    // when it names none.
    static QString defaultOtherApps();
    // A one-entry list in the feed's format, or the empty list for an entry without a title.
    struct BuiltInOtherApp {
        QString title, desc, image, iosUrl, androidUrl;
    };
    static QString builtInOtherApps(const BuiltInOtherApp &app);

    // Opens the preferences store; calls done(errorText) when finished, with an empty errorText
    // once the store is open. Nothing may read or write preferences before that.
    static void loadSettings(PreferencesStore &store, std::function<void(const QString &errorText)> done);

    // `sharedPref` must be open.
    explicit Settings(PreferencesStore &sharedPref);

    QStringList getFavorites() const;
    void saveFavorites(const QStringList &methodNames);

    QString exampleText() const;
    void setExampleText(const QString &text);
    QString pairingExampleTitleText() const;
    void setPairingExampleTitleText(const QString &text);
    QString pairingExampleSubText() const;
    void setPairingExampleSubText(const QString &text);
    QString baseFontName() const;
    void setBaseFontName(const QString &name);

    bool intFontSize() const;
    void setIntFontSize(bool on);

    QString otherApps() const;
    void setOtherApps(const QString &json);

    // The stored toolkit name as written; a name the program does not know is read as the
    // default by the snippets (so a file from a later version loads unchanged).
    QString codeFor() const;
    void setCodeFor(const QString &toolkit);

    // The order of the browsing lists as stored ("name" when nothing is); the lists read a name
    // they do not know as "name".
    QString sortOrder() const;
    void setSortOrder(const QString &order);
    // Whether the browsing lists keep only the families that can draw the example text.
    bool onlyDrawableFamilies() const;
    void setOnlyDrawableFamilies(bool on);
    // The codes of the languages every browsing list's families must be able to set, in the order
    // they were chosen, stored joined with "," ("pl,el,tr"); none when nothing is stored.
    QStringList chosenLanguages() const;
    void setChosenLanguages(const QStringList &codes);
    // The OpenType feature every browsing list's families must have, by the name of the drawer's
    // filter ("tnum", "ss"; see features/feature_vocabulary.h); empty, none, when nothing is stored.
    QString hasFeature() const;
    void setHasFeature(const QString &filter);
    // The user's shortlists as stored: a JSON array of {"name", "families"} objects in a text (see
    // shortlists/shortlists.h, which reads and writes it); empty, none, when nothing is stored. An
    // entry that is no text is given as its JSON.
    QString shortlists() const;
    void setShortlists(const QString &json);
    // Keeps a stored entry of the shortlists that could not be read whole in a file of its own
    // beside the preferences (`preferences.json.shortlists-<time>`) before it is replaced; false,
    // and the entry must stay, when the file cannot be written.
    bool setAsideShortlists(const QString &stored) const;

private:
    QString textOr(const char *key, const QString &fallback) const;
    // An example text as stored, cut to the most an example text holds; one stored longer (by hand,
    // or by another program) is stored cut at once, so that later writes do not carry it along.
    QString exampleTextOr(const char *key, const QString &fallback) const;
    void setText(const char *key, const QString &text);

    PreferencesStore &m_sharedPref;
};
