// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterwell_application.h"

#include "catalogue/catalogue.h"
#include "catalogue/language_table.h"
#include "controls/app_icons.h"
#include "family_files/family_files.h"
#include "features/feature_choices.h"
#include "fonts/web_font_loader.h"
#include "languages/chosen_languages.h"
#include "languages/language_support.h"
#include "maker/maker_server.h"
#include "maker/other_apps_feed.h"
#include "maker/update_check.h"
#include "network/image_network.h"
#include "platform/desktop_colour_scheme.h"
#include "platform/platform_services.h"
#include "scene_glyph_caches.h"
#include "shell/qml_warnings.h"
#include "shortlists/shortlists.h"
#include "snippets/snippets.h"
#include "state/base_font.h"
#include "state/browsing_choices.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/swap_table.h"
#include "state/theme_switcher.h"
#include "variable_fonts/axis_choices.h"

#include <QDir>
#include <QQmlEngine>

namespace {

// The engine's dynamic property that holds its application.
constexpr char engineProperty[] = "letterwellApplication";

} // namespace

LetterwellApplication::LetterwellApplication(PlatformServices &services, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_catalogue(std::make_unique<Catalogue>(services.paths().catalogueFile())),
      m_settings(std::make_unique<Settings>(services.preferences())),
      m_fontProperties(std::make_unique<FontProperties>(*m_settings)),
      m_baseFont(std::make_unique<BaseFont>(*m_settings)),
      m_desktopColourScheme(std::make_unique<DesktopColourScheme>(QDBusConnection::sessionBus())),
      m_themeSwitcher(std::make_unique<ThemeSwitcher>(services.preferences(), m_desktopColourScheme.get())),
      m_glyphCaches(std::make_unique<SceneGlyphCaches>()),
      m_webFonts(std::make_unique<WebFontLoader>(WebFontSources::standard(services.paths()))),
      m_snippets(std::make_unique<Snippets>(*m_fontProperties, *m_settings)),
      m_familyFiles(std::make_unique<FamilyFiles>(
          *m_webFonts, services.linkOpener(), services.paths().userFontsDirectory(),
          services.paths().downloadsDirectory(),
          FamilyFiles::Settings{
              .unfinishedFoldersFile =
                  QDir(services.paths().cacheDirectory()).filePath(QStringLiteral("unfinished-folders"))})),
      m_browsingChoices(std::make_unique<BrowsingChoices>(*m_settings)),
      m_chosenLanguages(std::make_unique<ChosenLanguages>(*m_settings, &LanguageTable::shipped)),
      m_shortlists(std::make_unique<Shortlists>(*m_settings)),
      m_languageSupport(std::make_unique<LanguageSupport>(m_webFonts->characterMaps())),
      m_makerSite(MakerSite::configured()),
      m_makerServer(std::make_unique<MakerServer>(m_makerSite)),
      m_updateCheck(std::make_unique<UpdateCheck>(*m_makerServer, services.versionQuery())),
      m_otherApps(std::make_unique<OtherAppsFeed>(*m_makerServer, *m_settings)),
      m_imageNetwork(std::make_unique<ImageNetworkFactory>(
          QDir(services.paths().cacheDirectory()).filePath(QStringLiteral("images")))),
      m_swapTable(std::make_unique<SwapTable>()),
      m_featureChoices(std::make_unique<FeatureChoices>()),
      m_axisChoices(std::make_unique<AxisChoices>())
{
    // A font leaves Qt's font list once the windows dropped their glyph caches of it.
    m_webFonts->setGlyphCacheRelease([this](const QStringList &families) { return m_glyphCaches->release(families); });
    connect(m_glyphCaches.get(), &SceneGlyphCaches::released, m_webFonts.get(), &WebFontLoader::glyphCachesReleased);
    // The previews draw what the chosen toolkit's code will draw.
    const auto followToolkit = [this] { m_webFonts->setDrawingRules(drawingRules(m_snippets->toolkit())); };
    followToolkit();
    connect(m_snippets.get(), &Snippets::codeForChanged, this, followToolkit);
    // The families are checked against the languages chosen.
    const auto followLanguages = [this] { m_languageSupport->setLanguages(m_chosenLanguages->languages()); };
    followLanguages();
    connect(m_chosenLanguages.get(), &ChosenLanguages::changed, this, followLanguages);
}

LetterwellApplication::~LetterwellApplication() = default;

Favorites &LetterwellApplication::favorites()
{
    if (!m_favorites)
        m_favorites = std::make_unique<Favorites>(*m_settings);
    return *m_favorites;
}

void LetterwellApplication::attachTo(QQmlEngine &engine)
{
    engine.setProperty(engineProperty, QVariant::fromValue(this));
    engine.setNetworkAccessManagerFactory(m_imageNetwork.get());
    engine.addImageProvider(QStringLiteral("appicon"), new AppIconProvider(*m_imageNetwork));
    quietNetworkImageFailures(engine);
}

LetterwellApplication &LetterwellApplication::of(QQmlEngine *engine)
{
    auto *application = engine ? engine->property(engineProperty).value<LetterwellApplication *>() : nullptr;
    if (!application)
        qFatal("the QML engine has no application attached");
    return *application;
}
