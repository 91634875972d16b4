// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of the application that the screens reach by name, as QML singletons. Each hands out
// the member of the LetterwellApplication attached to the engine (it keeps ownership), so all
// screens of a window share the same objects; stateless helpers are made from those members. The
// composition root defines the makers (app/qml_singletons.cpp): the screens' module declares
// them, and never sees the root itself.

#include "catalogue/catalogue.h"
#include "controls/size_slider.h"
#include "editor/example_text_editor.h"
#include "family_files/family_files.h"
#include "features/feature_choices.h"
#include "fonts/web_font_loader.h"
#include "languages/chosen_languages.h"
#include "languages/language_samples.h"
#include "languages/language_support.h"
#include "maker/update_check.h"
#include "platform/preferences_store.h"
#include "settings/settings_sources.h"
#include "shell/accessible_names.h"
#include "shell/links.h"
#include "shell/style_keys.h"
#include "shell/vocabularies.h"
#include "shortlists/shortlists.h"
#include "snippets/snippets.h"
#include "state/base_font.h"
#include "state/browsing_choices.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "state/swap_table.h"
#include "state/theme_switcher.h"
#include "variable_fonts/axis_choices.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

struct CatalogueSingleton {
    Q_GADGET
    QML_FOREIGN(Catalogue)
    QML_NAMED_ELEMENT(Catalogue)
    QML_SINGLETON
public:
    static Catalogue *create(QQmlEngine *engine, QJSEngine *);
};

struct FontPropertiesSingleton {
    Q_GADGET
    QML_FOREIGN(FontProperties)
    QML_NAMED_ELEMENT(FontProperties)
    QML_SINGLETON
public:
    static FontProperties *create(QQmlEngine *engine, QJSEngine *);
};

struct FavoritesSingleton {
    Q_GADGET
    QML_FOREIGN(Favorites)
    QML_NAMED_ELEMENT(Favorites)
    QML_SINGLETON
public:
    static Favorites *create(QQmlEngine *engine, QJSEngine *);
};

struct BaseFontSingleton {
    Q_GADGET
    QML_FOREIGN(BaseFont)
    QML_NAMED_ELEMENT(BaseFont)
    QML_SINGLETON
public:
    static BaseFont *create(QQmlEngine *engine, QJSEngine *);
};

struct SwapTableSingleton {
    Q_GADGET
    QML_FOREIGN(SwapTable)
    QML_NAMED_ELEMENT(SwapTable)
    QML_SINGLETON
public:
    static SwapTable *create(QQmlEngine *engine, QJSEngine *);
};

struct FeatureChoicesSingleton {
    Q_GADGET
    QML_FOREIGN(FeatureChoices)
    QML_NAMED_ELEMENT(FeatureChoices)
    QML_SINGLETON
public:
    static FeatureChoices *create(QQmlEngine *engine, QJSEngine *);
};

struct AxisChoicesSingleton {
    Q_GADGET
    QML_FOREIGN(AxisChoices)
    QML_NAMED_ELEMENT(AxisChoices)
    QML_SINGLETON
public:
    static AxisChoices *create(QQmlEngine *engine, QJSEngine *);
};

struct UpdateCheckSingleton {
    Q_GADGET
    QML_FOREIGN(UpdateCheck)
    QML_NAMED_ELEMENT(UpdateCheck)
    QML_SINGLETON
public:
    static UpdateCheck *create(QQmlEngine *engine, QJSEngine *);
};

struct ThemeSwitcherSingleton {
    Q_GADGET
    QML_FOREIGN(ThemeSwitcher)
    QML_NAMED_ELEMENT(ThemeSwitcher)
    QML_SINGLETON
public:
    static ThemeSwitcher *create(QQmlEngine *engine, QJSEngine *);
};

struct WebFontsSingleton {
    Q_GADGET
    QML_FOREIGN(WebFontLoader)
    QML_NAMED_ELEMENT(WebFonts)
    QML_SINGLETON
public:
    static WebFontLoader *create(QQmlEngine *engine, QJSEngine *);
};

struct SnippetsSingleton {
    Q_GADGET
    QML_FOREIGN(Snippets)
    QML_NAMED_ELEMENT(Snippets)
    QML_SINGLETON
public:
    static Snippets *create(QQmlEngine *engine, QJSEngine *);
};

struct FamilyFilesSingleton {
    Q_GADGET
    QML_FOREIGN(FamilyFiles)
    QML_NAMED_ELEMENT(FamilyFiles)
    QML_SINGLETON
public:
    static FamilyFiles *create(QQmlEngine *engine, QJSEngine *);
};

struct BrowsingChoicesSingleton {
    Q_GADGET
    QML_FOREIGN(BrowsingChoices)
    QML_NAMED_ELEMENT(BrowsingChoices)
    QML_SINGLETON
public:
    static BrowsingChoices *create(QQmlEngine *engine, QJSEngine *);
};

struct LinksSingleton {
    Q_GADGET
    QML_FOREIGN(Links)
    QML_NAMED_ELEMENT(Links)
    QML_SINGLETON
public:
    static Links *create(QQmlEngine *engine, QJSEngine *);
};

struct SizeSliderSingleton {
    Q_GADGET
    QML_FOREIGN(SizeSlider)
    QML_NAMED_ELEMENT(SizeSlider)
    QML_SINGLETON
public:
    static SizeSlider *create(QQmlEngine *engine, QJSEngine *);
};

struct StyleKeysSingleton {
    Q_GADGET
    QML_FOREIGN(StyleKeys)
    QML_NAMED_ELEMENT(StyleKeys)
    QML_SINGLETON
public:
    static StyleKeys *create(QQmlEngine *, QJSEngine *);
};

struct VocabulariesSingleton {
    Q_GADGET
    QML_FOREIGN(Vocabularies)
    QML_NAMED_ELEMENT(Vocabularies)
    QML_SINGLETON
public:
    static Vocabularies *create(QQmlEngine *, QJSEngine *);
};

struct PreferencesSingleton {
    Q_GADGET
    QML_FOREIGN(PreferencesStore)
    QML_NAMED_ELEMENT(Preferences)
    QML_SINGLETON
public:
    static PreferencesStore *create(QQmlEngine *engine, QJSEngine *);
};

struct ExampleTextEditorSingleton {
    Q_GADGET
    QML_FOREIGN(ExampleTextEditor)
    QML_NAMED_ELEMENT(ExampleTextEditor)
    QML_SINGLETON
public:
    static ExampleTextEditor *create(QQmlEngine *engine, QJSEngine *);
};

struct AccessibleNamesSingleton {
    Q_GADGET
    QML_FOREIGN(AccessibleNames)
    QML_NAMED_ELEMENT(AccessibleNames)
    QML_SINGLETON
public:
    static AccessibleNames *create(QQmlEngine *, QJSEngine *);
};

struct SettingsSourcesSingleton {
    Q_GADGET
    QML_FOREIGN(SettingsSources)
    QML_NAMED_ELEMENT(SettingsSources)
    QML_SINGLETON
public:
    static SettingsSources *create(QQmlEngine *engine, QJSEngine *);
};

struct ChosenLanguagesSingleton {
    Q_GADGET
    QML_FOREIGN(ChosenLanguages)
    QML_NAMED_ELEMENT(ChosenLanguages)
    QML_SINGLETON
public:
    static ChosenLanguages *create(QQmlEngine *engine, QJSEngine *);
};

struct LanguageSupportSingleton {
    Q_GADGET
    QML_FOREIGN(LanguageSupport)
    QML_NAMED_ELEMENT(LanguageSupport)
    QML_SINGLETON
public:
    static LanguageSupport *create(QQmlEngine *engine, QJSEngine *);
};

struct LanguageSamplesSingleton {
    Q_GADGET
    QML_FOREIGN(LanguageSamples)
    QML_NAMED_ELEMENT(LanguageSamples)
    QML_SINGLETON
public:
    static LanguageSamples *create(QQmlEngine *engine, QJSEngine *);
};

struct ShortlistsSingleton {
    Q_GADGET
    QML_FOREIGN(Shortlists)
    QML_NAMED_ELEMENT(Shortlists)
    QML_SINGLETON
public:
    static Shortlists *create(QQmlEngine *engine, QJSEngine *);
};
