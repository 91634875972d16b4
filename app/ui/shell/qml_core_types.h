// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The types of the layers below the screens, under the names QML knows them by. Those layers are
// plain C++ and know no QML module; the screens' module registers their types here.

#include "catalogue/font_info_view.h"
#include "coverage/character_coverage.h"
#include "coverage/text_coverage.h"
#include "features/file_features.h"
#include "fonts/character_maps.h"
#include "fonts/fonts_ahead.h"
#include "fonts/web_font_style.h"
#include "languages/language_coverage.h"
#include "languages/language_view.h"
#include "platform/portal_folder_chooser.h"
#include "state/theme.h"

#include <QtQml/qqml.h>

struct FontInfoViewValueType {
    Q_GADGET
    QML_FOREIGN(FontInfoView)
    QML_VALUE_TYPE(fontInfo)
};

struct ThemeValueType {
    Q_GADGET
    QML_FOREIGN(Theme)
    QML_VALUE_TYPE(theme)
};

struct WebFontElement {
    Q_GADGET
    QML_FOREIGN(WebFontStyle)
    QML_NAMED_ELEMENT(WebFont)
};

struct FontsAheadElement {
    Q_GADGET
    QML_FOREIGN(FontsAhead)
    QML_NAMED_ELEMENT(FontsAhead)
};

struct LanguageViewValueType {
    Q_GADGET
    QML_FOREIGN(LanguageView)
    QML_VALUE_TYPE(languageView)
};

struct CharacterCoverageType {
    Q_GADGET
    QML_FOREIGN(CharacterCoverage)
    QML_NAMED_ELEMENT(CharacterCoverage)
    QML_UNCREATABLE("What TextCoverage and LanguageCoverage have in common")
};

struct LanguageCoverageElement {
    Q_GADGET
    QML_FOREIGN(LanguageCoverage)
    QML_NAMED_ELEMENT(LanguageCoverage)
};

struct TextCoverageElement {
    Q_GADGET
    QML_FOREIGN(TextCoverage)
    QML_NAMED_ELEMENT(TextCoverage)
};

struct CharacterMapsType {
    Q_GADGET
    QML_FOREIGN(CharacterMaps)
    QML_NAMED_ELEMENT(CharacterMaps)
    QML_UNCREATABLE("The web-font loader's")
};

struct PortalFolderChooserElement {
    Q_GADGET
    QML_FOREIGN(PortalFolderChooser)
    QML_NAMED_ELEMENT(PortalFolderChooser)
};

struct FileFeaturesType {
    Q_GADGET
    QML_FOREIGN(FileFeatures)
    QML_NAMED_ELEMENT(FileFeatures)
    QML_UNCREATABLE("The web-font loader's")
};
