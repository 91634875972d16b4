// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "maker/maker_site.h"

#include <QObject>

#include <memory>

class BaseFont;
class BrowsingChoices;
class Catalogue;
class ChosenLanguages;
class DesktopColourScheme;
class LanguageSupport;
class ImageNetworkFactory;
class MakerServer;
class OtherAppsFeed;
class UpdateCheck;
class FamilyFiles;
class Favorites;
class FontProperties;
class PlatformServices;
class SceneGlyphCaches;
class Shortlists;
class QQmlEngine;
class Settings;
class Snippets;
class SwapTable;
class FeatureChoices;
class AxisChoices;
class ThemeSwitcher;
class WebFontLoader;

// The root of the application's object graph: everything with state that lives for the whole
// run, made once the preferences store is open, each part given what it needs. The screens reach
// the parts through QML singletons (ui/shell/qml_singletons.h) that hand out this object's members, or
// make stateless helpers from them.
class LetterwellApplication : public QObject {
    Q_OBJECT

public:
    // `services` must outlive this object, and its preferences store must be open.
    explicit LetterwellApplication(PlatformServices &services, QObject *parent = nullptr);
    ~LetterwellApplication() override;

    // Makes this object the source of the engine's singletons; call before loading any QML.
    void attachTo(QQmlEngine &engine);
    // The object attached to the engine.
    static LetterwellApplication &of(QQmlEngine *engine);

    PlatformServices &services() const { return m_services; }
    // The run's catalogue, read once, at its first use.
    Catalogue &catalogue() const { return *m_catalogue; }
    Settings &settings() const { return *m_settings; }
    FontProperties &fontProperties() const { return *m_fontProperties; }
    // Made at its first use, when it reads and reports the stored favourites.
    Favorites &favorites();
    BaseFont &baseFont() const { return *m_baseFont; }
    ThemeSwitcher &themeSwitcher() const { return *m_themeSwitcher; }
    WebFontLoader &webFonts() const { return *m_webFonts; }
    Snippets &snippets() const { return *m_snippets; }
    // The order and narrowing of every browsing list.
    BrowsingChoices &browsingChoices() const { return *m_browsingChoices; }
    // The languages every browsing list's families must be able to set, and which can.
    ChosenLanguages &chosenLanguages() const { return *m_chosenLanguages; }
    Shortlists &shortlists() const { return *m_shortlists; }
    LanguageSupport &languageSupport() const { return *m_languageSupport; }
    // A family's files, downloaded or installed for the user.
    FamilyFiles &familyFiles() const { return *m_familyFiles; }
    // The maker's server and mail address, from the build settings and the environment. They can
    // be changed for the rest of the run (tests do); the clients read them at each request.
    const MakerSite &makerSite() const { return m_makerSite; }
    void setMakerSite(MakerSite site) { m_makerSite = std::move(site); }
    MakerServer &makerServer() const { return *m_makerServer; }
    UpdateCheck &updateCheck() const { return *m_updateCheck; }
    OtherAppsFeed &otherApps() const { return *m_otherApps; }
    // The swap states of the pairing rows of every detail screen, for the whole run.
    SwapTable &swapTable() const { return *m_swapTable; }
    // The OpenType features switched on for each family's detail screen, for the whole run.
    FeatureChoices &featureChoices() const { return *m_featureChoices; }
    AxisChoices &axisChoices() const { return *m_axisChoices; }

private:
    PlatformServices &m_services;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FontProperties> m_fontProperties;
    std::unique_ptr<Favorites> m_favorites;
    std::unique_ptr<BaseFont> m_baseFont;
    // The desktop's dark mode, which the theme follows until the user chooses.
    std::unique_ptr<DesktopColourScheme> m_desktopColourScheme;
    std::unique_ptr<ThemeSwitcher> m_themeSwitcher;
    // Made before the loader and gone after it, which hands it the fonts it lets go.
    std::unique_ptr<SceneGlyphCaches> m_glyphCaches;
    std::unique_ptr<WebFontLoader> m_webFonts;
    std::unique_ptr<Snippets> m_snippets;
    std::unique_ptr<FamilyFiles> m_familyFiles;
    std::unique_ptr<BrowsingChoices> m_browsingChoices;
    std::unique_ptr<ChosenLanguages> m_chosenLanguages;
    std::unique_ptr<Shortlists> m_shortlists;
    std::unique_ptr<LanguageSupport> m_languageSupport;
    MakerSite m_makerSite;
    std::unique_ptr<MakerServer> m_makerServer;
    std::unique_ptr<UpdateCheck> m_updateCheck;
    std::unique_ptr<OtherAppsFeed> m_otherApps;
    // The engine's network access (images of web addresses); kept here, as the engine does not
    // own it and this object outlives the engine's QML.
    std::unique_ptr<ImageNetworkFactory> m_imageNetwork;
    std::unique_ptr<SwapTable> m_swapTable;
    std::unique_ptr<FeatureChoices> m_featureChoices;
    std::unique_ptr<AxisChoices> m_axisChoices;
};
