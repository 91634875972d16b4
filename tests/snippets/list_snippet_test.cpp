// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The code for a shortlist's families, in every toolkit: exact texts for a table of lists, and a
// list of one family written as that family's own snippet (or, at its type tester's axis values,
// as the tester's), under its name.

#include "snippets/toolkit_snippet.h"
#include "test_environment.h"

namespace {

// Builds a family from style keys such as "700italic", keeping their order. Each key must be one
// that parseStyleKey accepts, because its result is dereferenced without a check.
SnippetFamily makeFamily(const QString &method, const QString &name, const QString &category, const QStringList &keys)
{
    SnippetFamily family{method, name, category, {}};
    for (const QString &key : keys)
        family.offered.append(*parseStyleKey(key));
    return family;
}

// The missing 600 italic matters: the test of a list of one asks for it to reach the case where
// another style is used instead.
const SnippetFamily lato = makeFamily("lato", "Lato", "Sans Serif", {"300", "regular", "italic", "700", "700italic"});
const SnippetFamily openSans = makeFamily("openSans", "Open Sans", "Sans Serif", {"300", "regular", "italic", "700"});
// A family without a regular style: its code has to name weight 300 explicitly in every toolkit.
const SnippetFamily buda = makeFamily("buda", "Buda", "Display", {"300"});
// Offers italics only, so the listed style has the normal weight but still needs its slant
// requested: ital@1 in the CSS import, with no weight beside it.
const SnippetFamily lora = makeFamily("lora", "Lora", "Serif", {"italic", "700italic"});
const SnippetFamily flex = makeFamily("robotoFlex", "Roboto Flex", "Sans Serif", {"regular"});

// Roboto Flex with its width and weight moved, drawn from two files.
VariableStyle movedFlex()
{
    VariableStyle style;
    // Each entry pairs an axis (tag, lowest value, highest value, default) with the value set.
    // Weight 560 and width 75.5 are moved, while opsz stays at its default of 14, so the code has
    // to cope with both kinds.
    style.settings = {{{"wght", 100, 1000, 400, 1}, 560},
                      {{"wdth", 25, 151, 100, 0.1}, 75.5},
                      {{"opsz", 8, 144, 14, 0.1}, 14}};
    style.files = {"RobotoFlex[opsz,wdth,wght]-latin.ttf", "RobotoFlex[opsz,wdth,wght]-latin-ext.ttf"};
    return style;
}

// Row names are looked up here with value(), which returns a default-constructed Toolkit for an
// unknown key. A misspelt name would therefore not fail by itself but compose the code of
// whichever toolkit has the value zero.
const QMap<QString, Toolkit> toolkits = {{"flutter", Toolkit::Flutter},
                                         {"css", Toolkit::Css},
                                         {"qml", Toolkit::QtQuick},
                                         {"compose", Toolkit::Compose}};

// The lists of the table. "three styles": families whose best styles are the regular, a weight and
// an italic, at a size and spacings of their own, one with features switched on.
QString compose(Toolkit toolkit, const QString &list)
{
    SnippetSettings settings;
    // Returns before the settings are changed, so this list is written at the default size and
    // without spacings.
    if (list == u"two regulars")
        return composeList(toolkit, {{lato, "regular", {}}, {openSans, "regular", {}}}, settings);
    // Reached for every list name other than "two regulars". The line height follows from these
    // values: 24 × 1.2 = 28.8, written as 28.8/24.0 in Flutter, as a plain 1.2 in CSS and as 28.8
    // in Qt Quick and Compose.
    settings.fontSize = 24;
    settings.letterSpacing = 1.5;
    settings.lineSpacing = 1.2;
    // The title's settings are not the list's.
    settings.fontWeight2 = 900;
    // Unlike the letter spacing above, this value must not turn up in a text: a 3 or a weight of
    // 900 in the output would mean that the list had read the title's settings.
    settings.letterSpacing2 = 3;
    // Features are given per entry, so tnum belongs to Open Sans alone. The order of the entries
    // is the order of the imports, loaders and styles in the expected texts.
    return composeList(toolkit, {{openSans, "regular", {"tnum"}}, {buda, "300", {}}, {lora, "italic", {}}}, settings);
}

} // namespace

// Checks lists in two ways. The first test compares with literal texts; the other two derive the
// expected text from the single-family or the tester's composer and change just the name of the
// style. A change to those composers' wording therefore has to be repeated here in the literal
// table only.
class ListSnippetTest : public QObject {
    Q_OBJECT

private slots:
    void exactTexts_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        // A regular style is written as fontWeight: null, and the variable takes the camel-case
        // method name with "Style" added: openSans becomes openSansStyle.
        QTest::newRow("flutter two regulars")
            << "flutter"
            << "two regulars"
            << "final latoStyle = GoogleFonts.lato(fontSize: 20.0, fontWeight: null);\n"
               "final openSansStyle = GoogleFonts.openSans(fontSize: 20.0, fontWeight: null);";
        // Shows the order of the arguments when several are present: weight, slant, letter
        // spacing, height, features. Lora, at normal weight, keeps its null weight beside the
        // italic.
        QTest::newRow("flutter three styles")
            << "flutter"
            << "three styles"
            << "final openSansStyle = GoogleFonts.openSans(fontSize: 24.0, fontWeight: null, letterSpacing: 1.5, "
               "height: 28.8/24.0, fontFeatures: [FontFeature.tabularFigures()]);\n"
               "final budaStyle = GoogleFonts.buda(fontSize: 24.0, fontWeight: FontWeight.w300, letterSpacing: 1.5, "
               "height: 28.8/24.0);\n"
               "final loraStyle = GoogleFonts.lora(fontSize: 24.0, fontWeight: null, fontStyle: FontStyle.italic, "
               "letterSpacing: 1.5, height: 28.8/24.0);";
        // Both families share one import, joined by &family=, and the regular style needs no axis
        // list. The class name is the family name in lower case with a hyphen, unlike the
        // camel-case names of the other toolkits.
        QTest::newRow("css two regulars")
            << "css"
            << "two regulars"
            << "@import url('https://fonts.googleapis.com/css2?family=Lato&family=Open+Sans&display=swap');\n"
               "\n"
               ".lato {\n"
               "  font-family: 'Lato', sans-serif;\n"
               "  font-size: 20px;\n"
               "  font-weight: 400;\n"
               "  font-style: normal;\n"
               "}\n"
               "\n"
               ".open-sans {\n"
               "  font-family: 'Open Sans', sans-serif;\n"
               "  font-size: 20px;\n"
               "  font-weight: 400;\n"
               "  font-style: normal;\n"
               "}";
        // Each family asks for just the style it uses: nothing for a regular, wght@300 for Buda,
        // ital@1 for Lora. The generic fallback comes from the category: Serif gives serif, while
        // Display gives sans-serif like Sans Serif.
        QTest::newRow("css three styles")
            << "css"
            << "three styles"
            << "@import url('https://fonts.googleapis.com/css2?"
               "family=Open+Sans&family=Buda:wght@300&family=Lora:ital@1&display=swap');\n"
               "\n"
               ".open-sans {\n"
               "  font-family: 'Open Sans', sans-serif;\n"
               "  font-size: 24px;\n"
               "  font-weight: 400;\n"
               "  font-style: normal;\n"
               "  letter-spacing: 1.5px;\n"
               "  line-height: 1.2;\n"
               "  font-variant-numeric: tabular-nums;\n"
               "}\n"
               "\n"
               ".buda {\n"
               "  font-family: 'Buda', sans-serif;\n"
               "  font-size: 24px;\n"
               "  font-weight: 300;\n"
               "  font-style: normal;\n"
               "  letter-spacing: 1.5px;\n"
               "  line-height: 1.2;\n"
               "}\n"
               "\n"
               ".lora {\n"
               "  font-family: 'Lora', serif;\n"
               "  font-size: 24px;\n"
               "  font-weight: 400;\n"
               "  font-style: italic;\n"
               "  letter-spacing: 1.5px;\n"
               "  line-height: 1.2;\n"
               "}";
        // One loader is written per style, and its id joins family and style, which keeps it
        // distinct from the id of the Text that uses it. Only Buda sets font.weight and only Lora
        // font.italic; values that match the defaults are left out.
        QTest::newRow("qml three styles")
            << "qml"
            << "three styles"
            << "import QtQuick\n"
               "\n"
               "Column {\n"
               "    FontLoader { id: openSansRegular; source: \"fonts/OpenSans-Regular.ttf\" }\n"
               "    FontLoader { id: budaLight; source: \"fonts/Buda-Light.ttf\" }\n"
               "    FontLoader { id: loraItalic; source: \"fonts/Lora-Italic.ttf\" }\n"
               "\n"
               "    Text {\n"
               "        id: openSansText\n"
               "        font.family: openSansRegular.name\n"
               "        font.pixelSize: 24\n"
               "        font.letterSpacing: 1.5\n"
               "        lineHeightMode: Text.FixedHeight\n"
               "        lineHeight: 28.8\n"
               "        // font.features needs Qt 6.6 or later.\n"
               "        font.features: { \"tnum\": 1 }\n"
               "    }\n"
               "\n"
               "    Text {\n"
               "        id: budaText\n"
               "        font.family: budaLight.name\n"
               "        font.pixelSize: 24\n"
               "        font.weight: Font.Light\n"
               "        font.letterSpacing: 1.5\n"
               "        lineHeightMode: Text.FixedHeight\n"
               "        lineHeight: 28.8\n"
               "    }\n"
               "\n"
               "    Text {\n"
               "        id: loraText\n"
               "        font.family: loraItalic.name\n"
               "        font.pixelSize: 24\n"
               "        font.italic: true\n"
               "        font.letterSpacing: 1.5\n"
               "        lineHeightMode: Text.FixedHeight\n"
               "        lineHeight: 28.8\n"
               "    }\n"
               "}";
        // Imports and provider are written once for the whole list, and the imports are the union
        // of what the styles need: FontWeight is there for Buda, FontStyle for Lora. In the first
        // style the features follow lineHeightStyle, so its closing bracket takes a comma that the
        // other two styles lack.
        QTest::newRow("compose three styles")
            << "compose"
            << "three styles"
            << "import androidx.compose.ui.text.TextStyle\n"
               "import androidx.compose.ui.text.font.FontFamily\n"
               "import androidx.compose.ui.text.font.FontStyle\n"
               "import androidx.compose.ui.text.font.FontWeight\n"
               "import androidx.compose.ui.text.googlefonts.Font\n"
               "import androidx.compose.ui.text.googlefonts.GoogleFont\n"
               "import androidx.compose.ui.text.style.LineHeightStyle\n"
               "import androidx.compose.ui.unit.sp\n"
               "\n"
               "// Needs the dependency androidx.compose.ui:ui-text-google-fonts, and the certificates of\n"
               "// Android's downloadable fonts as res/values/font_certs.xml (R is your app's).\n"
               "val provider = GoogleFont.Provider(\n"
               "    providerAuthority = \"com.google.android.gms.fonts\",\n"
               "    providerPackage = \"com.google.android.gms\",\n"
               "    certificates = R.array.com_google_android_gms_fonts_certs\n"
               ")\n"
               "\n"
               "val openSansStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Open Sans\"), fontProvider = provider)),\n"
               "    fontSize = 24.sp,\n"
               "    letterSpacing = 1.5.sp,\n"
               "    lineHeight = 28.8.sp,\n"
               "    lineHeightStyle = LineHeightStyle(\n"
               "        alignment = LineHeightStyle.Alignment.Proportional,\n"
               "        trim = LineHeightStyle.Trim.None\n"
               "    ),\n"
               "    fontFeatureSettings = \"tnum\"\n"
               ")\n"
               "\n"
               "val budaStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Buda\"), fontProvider = provider, weight = "
               "FontWeight.W300)),\n"
               "    fontWeight = FontWeight.W300,\n"
               "    fontSize = 24.sp,\n"
               "    letterSpacing = 1.5.sp,\n"
               "    lineHeight = 28.8.sp,\n"
               "    lineHeightStyle = LineHeightStyle(\n"
               "        alignment = LineHeightStyle.Alignment.Proportional,\n"
               "        trim = LineHeightStyle.Trim.None\n"
               "    )\n"
               ")\n"
               "\n"
               "val loraStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Lora\"), fontProvider = provider, style = "
               "FontStyle.Italic)),\n"
               "    fontStyle = FontStyle.Italic,\n"
               "    fontSize = 24.sp,\n"
               "    letterSpacing = 1.5.sp,\n"
               "    lineHeight = 28.8.sp,\n"
               "    lineHeightStyle = LineHeightStyle(\n"
               "        alignment = LineHeightStyle.Alignment.Proportional,\n"
               "        trim = LineHeightStyle.Trim.None\n"
               "    )\n"
               ")";
    }
    void exactTexts()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, list);
        QFETCH(QString, text);
        // Compares the whole string, so blank lines, indentation and the absence of a final line
        // break count as well.
        QCOMPARE(compose(toolkits.value(toolkit), list), text);
    }

    // The code of a list of one family is the family's own code in that style, its text named
    // after the family: the single-family snippets' rules and comments, written once.
    void aListOfOneIsTheFamilysOwnCode_data()
    {
        // The column "own" is the piece of the single-family text that gets replaced, and "listed"
        // is what stands there in a list.
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("listed");
        // Flutter's own line is a bare expression with nothing to replace; an empty "own" tells
        // the test to put the declaration in front.
        QTest::newRow("flutter") << "flutter"
                                 << ""
                                 << "final latoStyle = ";
        QTest::newRow("css") << "css"
                             << ".text {"
                             << ".lato {";
        // A single Text has no id, so the list's version adds a line to it. The indentation is
        // part of the pattern, which ties the match to the Text element.
        QTest::newRow("qml") << "qml"
                             << "    Text {\n"
                             << "    Text {\n        id: latoText\n";
        QTest::newRow("compose") << "compose"
                                 << "val textStyle"
                                 << "val latoStyle";
    }
    void aListOfOneIsTheFamilysOwnCode()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, own);
        QFETCH(QString, listed);
        // A fractional size, a negative letter spacing and a line spacing of its own make every
        // optional part appear, so the two composers are also compared in how they write and round
        // numbers.
        SnippetSettings settings;
        settings.fontSize = 31.5;
        settings.letterSpacing = -0.5;
        settings.lineSpacing = 1.4;
        // Read by composeSingle. The list takes its features from the entry, which is why the same
        // tag is given again in the call of composeList.
        settings.features = {"smcp"};
        // 600 italic is no style of Lato's: the code says which one it uses instead.
        for (const QString &variant : {u"700italic"_qs, u"600italic"_qs}) {
            // The spacings are separate arguments here, whereas composeList reads them from the
            // settings; passing the settings' own values keeps the two texts comparable.
            const QString single = composeSingle(toolkits.value(toolkit), lato, settings, settings.letterSpacing,
                                                 settings.lineSpacing, variant);
            QString expected = single;
            // The empty case needs its own branch: QString::replace with an empty pattern would
            // insert the new text around every character.
            if (own.isEmpty())
                expected.prepend(listed);
            else
                expected.replace(own, listed);
            // For Flutter the declaration has to be the very start of the text, also for 600
            // italic, so no remark may precede the statement.
            QCOMPARE(composeList(toolkits.value(toolkit), {{lato, variant, {"smcp"}}}, settings), expected);
        }
    }

    // A family listed at its type tester's axis values is written as the tester's code, its text
    // named after the family; beside a static family, CSS asks for each in the one import, the
    // variable one with its axes.
    void aVariableFamilyIsListedAsItsTesterWritesIt_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("listed");
        QTest::newRow("flutter") << "flutter"
                                 << ""
                                 << "final robotoFlexStyle = ";
        QTest::newRow("css") << "css"
                             << ".text {"
                             << ".roboto-flex {";
        QTest::newRow("qml") << "qml"
                             << "    Text {\n"
                             << "    Text {\n        id: robotoFlexText\n";
        QTest::newRow("compose") << "compose"
                                 << "val textStyle"
                                 << "val robotoFlexStyle";
    }
    // Takes the tester's code as the standard for a list of one, then, for CSS, checks how a
    // variable and a static family share the import.
    void aVariableFamilyIsListedAsItsTesterWritesIt()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, own);
        QFETCH(QString, listed);
        SnippetSettings settings;
        settings.fontSize = 24;
        settings.letterSpacing = 1.5;
        settings.features = {"tnum"};
        const Toolkit chosen = toolkits.value(toolkit);
        QString expected = composeVariable(chosen, flex, settings, movedFlex());
        // Makes sure the pattern is there before it is replaced, since replace on a text without
        // it would quietly change nothing. An empty pattern counts as contained, so Flutter's row
        // passes.
        QVERIFY(expected.contains(own));
        if (own.isEmpty())
            expected.prepend(listed);
        else
            expected.replace(own, listed);
        // The optional fourth member of the entry carries the axis values; with it the entry is
        // expected to be written from the axes, although its style key still says "regular".
        QCOMPARE(composeList(chosen, {{flex, "regular", {"tnum"}, movedFlex()}}, settings), expected);

        // The rest concerns the import line, which of the four toolkits only CSS has. The other
        // rows end here.
        if (chosen != Toolkit::Css)
            return;
        // Section 0 to 0 of the text split at line breaks is its first line, the import.
        const QString flexImport = expected.section(u'\n', 0, 0);
        QString both = flexImport;
        // The second family goes before the display parameter, which stays last. The expected
        // import is thus the tester's own with &family=Lato added.
        both.replace("&display=swap", "&family=Lato&display=swap");
        QCOMPARE(composeList(chosen, {{flex, "regular", {}, movedFlex()}, {lato, "regular", {}}}, settings)
                     .section(u'\n', 0, 0),
                 both);
        // The colon after the name begins the axis list. Without this check the comparison above
        // would also hold if both imports asked for the family without its axes.
        QVERIFY(flexImport.contains("family=Roboto+Flex:"));
    }
};

LETTERWELL_TEST_MAIN(ListSnippetTest)
#include "list_snippet_test.moc"
