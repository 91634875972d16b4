// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qml_singletons.h"

#include "catalogue/language_table.h"
#include "letterwell_application.h"
#include "platform/platform_services.h"
#include "state/settings.h"

#include <QJSEngine>

namespace {

template<typename T>
T *handOut(T &part)
{
    QJSEngine::setObjectOwnership(&part, QJSEngine::CppOwnership);
    return &part;
}

} // namespace

Catalogue *CatalogueSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).catalogue());
}

FontProperties *FontPropertiesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).fontProperties());
}

Favorites *FavoritesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).favorites());
}

BaseFont *BaseFontSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).baseFont());
}

SwapTable *SwapTableSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).swapTable());
}

FeatureChoices *FeatureChoicesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).featureChoices());
}

AxisChoices *AxisChoicesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).axisChoices());
}

UpdateCheck *UpdateCheckSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).updateCheck());
}

PreferencesStore *PreferencesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).services().preferences());
}

ThemeSwitcher *ThemeSwitcherSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).themeSwitcher());
}

WebFontLoader *WebFontsSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).webFonts());
}

Snippets *SnippetsSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).snippets());
}

FamilyFiles *FamilyFilesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).familyFiles());
}

BrowsingChoices *BrowsingChoicesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).browsingChoices());
}

Links *LinksSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Stateless: one per engine, owned by it.
    return new Links(LetterwellApplication::of(engine).services().linkOpener());
}

SizeSlider *SizeSliderSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Stateless: one per engine, owned by it.
    LetterwellApplication &application = LetterwellApplication::of(engine);
    return new SizeSlider(application.fontProperties(), application.settings());
}

StyleKeys *StyleKeysSingleton::create(QQmlEngine *, QJSEngine *) { return new StyleKeys; }

Vocabularies *VocabulariesSingleton::create(QQmlEngine *, QJSEngine *) { return new Vocabularies; }

ExampleTextEditor *ExampleTextEditorSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Stateless: one per engine, owned by it.
    LetterwellApplication &application = LetterwellApplication::of(engine);
    return new ExampleTextEditor(application.settings(), application.fontProperties());
}

AccessibleNames *AccessibleNamesSingleton::create(QQmlEngine *, QJSEngine *) { return new AccessibleNames; }

SettingsSources *SettingsSourcesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Stateless: one per engine, owned by it.
    LetterwellApplication &application = LetterwellApplication::of(engine);
    return new SettingsSources(application.settings(), application.otherApps(), application.services().versionQuery(),
                               application.makerSite());
}

ChosenLanguages *ChosenLanguagesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).chosenLanguages());
}

LanguageSupport *LanguageSupportSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).languageSupport());
}

LanguageSamples *LanguageSamplesSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Stateless: one per engine, owned by it.
    LetterwellApplication &application = LetterwellApplication::of(engine);
    return new LanguageSamples(application.settings(), application.fontProperties(), LanguageTable::shipped());
}

Shortlists *ShortlistsSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return handOut(LetterwellApplication::of(engine).shortlists());
}
