// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "family_files/family_files.h"

#include <QObject>
#include <QString>

// What a screen reader says for the program's controls, list entries and messages: plain text in
// the program's language, made here and nowhere else, so that every screen names the same thing
// the same way. The screens' visible texts are not made here; a control whose visible text says
// what it does keeps that text as its name.
class AccessibleNames : public QObject {
    Q_OBJECT

    // Controls whose name never changes.
    Q_PROPERTY(QString openMenu READ openMenu CONSTANT)
    Q_PROPERTY(QString menu READ menu CONSTANT)
    Q_PROPERTY(QString categoriesAndScripts READ categoriesAndScripts CONSTANT)
    Q_PROPERTY(QString searchFamilies READ searchFamilies CONSTANT)
    Q_PROPERTY(QString closeSearch READ closeSearch CONSTANT)
    Q_PROPERTY(QString searchField READ searchField CONSTANT)
    Q_PROPERTY(QString clearSearch READ clearSearch CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString families READ families CONSTANT)
    Q_PROPERTY(QString compare READ compare CONSTANT)
    Q_PROPERTY(QString swap READ swap CONSTANT)
    Q_PROPERTY(QString save READ save CONSTANT)
    Q_PROPERTY(QString exampleTexts READ exampleTexts CONSTANT)
    Q_PROPERTY(QString resetExampleText READ resetExampleText CONSTANT)
    Q_PROPERTY(QString resetPairingTexts READ resetPairingTexts CONSTANT)
    Q_PROPERTY(QString loadImageAgain READ loadImageAgain CONSTANT)
    Q_PROPERTY(QString flutterLegend READ flutterLegend CONSTANT)
    Q_PROPERTY(QString languages READ languages CONSTANT)
    Q_PROPERTY(QString searchLanguages READ searchLanguages CONSTANT)
    Q_PROPERTY(QString clearLanguages READ clearLanguages CONSTANT)

public:
    QString openMenu() const { return QStringLiteral("Open the menu"); }
    QString menu() const { return QStringLiteral("Menu"); }
    QString categoriesAndScripts() const { return QStringLiteral("Categories and scripts"); }
    QString searchFamilies() const { return QStringLiteral("Search families"); }
    QString closeSearch() const { return QStringLiteral("Close the search"); }
    QString searchField() const { return QStringLiteral("Family name"); }
    QString clearSearch() const { return QStringLiteral("Clear the search"); }
    QString back() const { return QStringLiteral("Back"); }
    QString families() const { return QStringLiteral("Families"); }
    QString compare() const { return QStringLiteral("Compare with the base family"); }
    QString swap() const { return QStringLiteral("Swap title and body"); }
    QString save() const { return QStringLiteral("Save"); }
    QString exampleTexts() const { return QStringLiteral("Example texts"); }
    QString resetExampleText() const { return QStringLiteral("Reset the example text"); }
    QString resetPairingTexts() const { return QStringLiteral("Reset the pairing texts"); }
    QString loadImageAgain() const { return QStringLiteral("Load the image again"); }
    QString flutterLegend() const { return QStringLiteral("Marks in light blue: made with Flutter"); }
    QString languages() const { return QStringLiteral("Languages"); }
    QString searchLanguages() const { return QStringLiteral("Language name"); }
    QString clearLanguages() const { return QStringLiteral("Clear the chosen languages"); }

    // A family card: "ABeeZee, Sans Serif", and ", base family" when it is the base family.
    Q_INVOKABLE QString familyCard(const QString &family, const QString &category, bool isBase) const;
    // A family's information sheet.
    Q_INVOKABLE QString familySheet(const QString &family) const;
    // A style key in words: "regular", "italic", "700", "700 italic".
    Q_INVOKABLE QString styleName(const QString &styleKey) const;
    // A style row of the detail screen: "ABeeZee, 700 italic".
    Q_INVOKABLE QString styleRow(const QString &family, const QString &styleKey) const;
    // A pairing row, its label said in words: "Title Lato 32.4, body Roboto 20.0".
    Q_INVOKABLE QString pairingRow(const QString &titleFamily, const QString &titleSize, const QString &bodyFamily,
                                   const QString &bodySize) const;
    // The detail screen's list.
    Q_INVOKABLE QString stylesAndPairings(const QString &family) const;

    // "Add ABeeZee to favorites" or "Remove ABeeZee from favorites": what pressing the heart does.
    Q_INVOKABLE QString favoriteButton(const QString &family, bool isFavorite) const;
    // What a press on the heart did: "ABeeZee added to favorites", "ABeeZee removed from favorites".
    Q_INVOKABLE QString favoriteChanged(const QString &family, bool isFavorite) const;
    // "Copy code for ABeeZee".
    Q_INVOKABLE QString copyFamily(const QString &family) const;
    // "Copy code for the regular style", described as "Copies the code line for ABeeZee regular".
    Q_INVOKABLE QString copyStyle(const QString &styleKey) const;
    Q_INVOKABLE QString copyStyleDescription(const QString &family, const QString &styleKey) const;
    // A description and then a note on what it describes ("Copies the code line for Aclonica
    // regular. Not in the Flutter google_fonts package…"); the description alone without a note.
    Q_INVOKABLE QString withNote(const QString &description, const QString &note) const;
    // "Copy code for Lato with Roboto": the pairing's title family first.
    // The type tester's row ("Roboto Flex type tester, Weight 450, Width 75.5"), its copy button,
    // an axis's slider ("Width axis, 75.5, default 100.0") and its cell ("Reset Width to its
    // default").
    Q_INVOKABLE QString typeTester(const QString &family, const QString &movedAxes) const;
    Q_INVOKABLE QString copyTester(const QString &family) const;
    Q_INVOKABLE QString axisSlider(const QString &axis, const QString &value, const QString &defaultValue) const;
    Q_INVOKABLE QString resetAxis(const QString &axis) const;
    Q_INVOKABLE QString copyPairing(const QString &titleFamily, const QString &bodyFamily) const;
    // What the swap button of a pairing row now gives: "Title in Lato, body in Roboto".
    Q_INVOKABLE QString swapDescription(const QString &titleFamily, const QString &bodyFamily) const;
    // The information sheet's button to the detail screen.
    Q_INVOKABLE QString openDetail(const QString &family) const;
    // What the compare button does while held, with the base family.
    Q_INVOKABLE QString compareDescription(const QString &baseFamily) const;
    // The arrow that shows or hides the detail bar's settings.
    Q_INVOKABLE QString expandBar(bool expanded) const;

    // Where the sheet's links go.
    Q_INVOKABLE QString designerFamilies(const QString &designer) const;
    // What "Use this language's sample as the example text" did: "The example texts are now the
    // Polish sample".
    Q_INVOKABLE QString sampleUsed(const QString &language) const;
    Q_INVOKABLE QString webPage(const QString &family) const;
    // What a category chip or a script chip shows.
    Q_INVOKABLE QString categoryFamilies(const QString &category) const;
    Q_INVOKABLE QString scriptFamilies(const QString &script) const;
    // "Shows the variable families", or with an axis's name "Shows the families with a Width axis".
    Q_INVOKABLE QString variableFamilies(const QString &axis) const;
    // The "More axes" chip of the drawer, by whether the other axes are shown.
    Q_INVOKABLE QString moreAxes(bool shown) const;

    // The settings of the bars, by key: "size" (the preview size), "weight", "italic",
    // "letterSpacing", "lineSpacing" (the body's), the same keys ending in 2 (the title's) and
    // "ratio". A setting alone ("Title weight"), with the value the bar shows ("Title weight, 700"
    // for "w700", "Title line height, not set" for "null"), and the tap that restores its default
    // ("Reset title weight").
    Q_INVOKABLE QString setting(const QString &key) const;
    Q_INVOKABLE QString settingWithValue(const QString &key, const QString &value) const;
    Q_INVOKABLE QString resetSetting(const QString &key) const;

    // The strip that offers a newer version.
    Q_INVOKABLE QString downloadUpdate(const QString &version) const;
    // A settings row's value on one line (values may break lines after a slash).
    Q_INVOKABLE QString oneLine(const QString &text) const;
    // One of the maker's other apps, and the store page one of its marks opens ("android" or
    // "apple").
    Q_INVOKABLE QString otherApp(const QString &title, const QString &description) const;
    Q_INVOKABLE QString storePage(const QString &title, const QString &platform) const;

    // The button that stops the writing of a family's files: "Cancel the download of Lato",
    // "Cancel the installation of Lato".
    QString cancelFamilyFiles(const QString &family, FamilyFiles::Action action) const;

    // A shortlist in the drawer: "Headings, 3 families"; the menu of its actions.
    Q_INVOKABLE QString shortlistEntry(const QString &list, int families) const;
    Q_INVOKABLE QString shortlistMenu(const QString &list) const;
    // What a choice of the shortlists did: "Lato added to Headings", "Lato removed from Headings".
    Q_INVOKABLE QString shortlistChanged(const QString &family, const QString &list, bool added) const;
    // A column of a shortlist's comparison: "Lato, regular, 2 of 4", or "Lato, not available, 2 of
    // 4" for a family the catalogue does not have; its buttons; and where a move took it: "Lato
    // moved to place 3 of 4".
    Q_INVOKABLE QString shortlistColumn(const QString &family, const QString &styleKey, int place, int count) const;
    Q_INVOKABLE QString moveColumn(const QString &family, bool later) const;
    Q_INVOKABLE QString removeColumn(const QString &family, const QString &list) const;
    Q_INVOKABLE QString columnMoved(const QString &family, int place, int count) const;
    // "Copy code for every family of Headings".
    Q_INVOKABLE QString copyShortlist(const QString &list) const;

    // The announcement of a copy: "Copied to clipboard: GoogleFonts.lato()".
    Q_INVOKABLE QString copied(const QString &snippet) const;
    // The example-text editor's fields, by their header and the part of it they hold (none,
    // "title" or "body").
    Q_INVOKABLE QString editorField(const QString &header, const QString &part = {}) const;
};
