// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/font_info.h"
#include "catalogue_records.h"
#include "fonts/web_font_loader.h"
#include "letterwell_application.h"
#include "snippets/snippets.h"
#include "snippets/toolkit_snippet.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "test_application.h"
#include "test_environment.h"

#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// Turns readable style keys into the parsed styles a family offers. A key that parseStyleKey does
// not accept must not be passed, as the result is dereferenced unchecked.
SnippetFamily makeFamily(const QString &method, const QString &name, const QString &category, const QStringList &keys)
{
    SnippetFamily family{method, name, category, {}};
    for (const QString &key : keys)
        family.offered.append(*parseStyleKey(key));
    return family;
}

// Weights 500, 600 and 800 are missing on purpose of the cases below: a style asked for at one of
// them has to be replaced by another.
const QStringList latoStyles = {"100",    "100italic", "300",       "300italic", "regular",
                                "italic", "700",       "700italic", "900",       "900italic"};
const SnippetFamily lato = makeFamily("lato", "Lato", "Sans Serif", latoStyles);
// Has no 600 italic, which the "nearest style" situation asks for. The closest italic is 700, a
// distance of 100, against 200 to the italic at 400.
const SnippetFamily merriweather =
    makeFamily("merriweather", "Merriweather", "Serif",
               {"300", "300italic", "regular", "italic", "700", "700italic", "900", "900italic"});
const SnippetFamily openSans = makeFamily("openSans", "Open Sans", "Sans Serif", {"300", "regular", "italic", "700"});
// Offers weight 300 and nothing else, so even a card that names no style cannot get the regular
// one.
const SnippetFamily buda = makeFamily("buda", "Buda", "Display", {"300"});

// The situations of the table: a card, a style row with weight, italic and both spacings, a
// swapped pairing, and the cases where code must name a style other than the one asked for.
QString compose(Toolkit toolkit, const QString &situation)
{
    // Each situation starts from default settings and changes what it needs, so a text that shows
    // a size of 20 or 32.4 gets it from the defaults. Fields ending in 2 belong to the title, the
    // others to the text.
    SnippetSettings settings;
    // An empty variant asks for the regular style, and the spacings 0.0 and 0.5 leave no trace in
    // the expected code: no letter spacing and no line height.
    if (situation == u"card")
        return composeSingle(toolkit, openSans, settings, 0.0, 0.5, QString());
    if (situation == u"card without a regular style")
        return composeSingle(toolkit, buda, settings, 0.0, 0.5, QString());
    // Gives the line height 24 × 0.8 = 19.2, which Qt Quick and Compose write as a length, while
    // CSS keeps the factor 0.8.
    if (situation == u"style row") {
        settings.fontSize = 24.0;
        return composeSingle(toolkit, lato, settings, 1.5, 0.8, QStringLiteral("700italic"));
    }
    // Swapped, Lato becomes the title and takes the weight 700; the line spacing of 1.0 falls to
    // Merriweather as the text. Even a factor of exactly 1 is written out: 20.0/20.0 in Flutter, 1
    // in CSS.
    if (situation == u"swapped pairing") {
        settings.fontWeight2 = 700;
        settings.lineSpacing = 1.0;
        return composePairing(toolkit, lato, merriweather, true, settings);
    }
    // Uses different settings for the two roles, so a value read from the wrong one shows: line
    // spacing 1.5 belongs to the title alone and letter spacing -0.1 to the text alone.
    if (situation == u"nearest style") {
        settings.fontWeight2 = 600;
        settings.italic2 = true;
        settings.lineSpacing2 = 1.5;
        settings.letterSpacing = -0.1;
        return composePairing(toolkit, lato, merriweather, false, settings);
    }
    // The last situation has no test of its own name: any name not matched above ends up here, so
    // a misspelt row would be composed as this pairing.
    settings.fontWeight2 = 700;
    settings.italic2 = true;
    return composePairing(toolkit, lato, lato, false, settings); // one family in both roles
}

// The shipped catalogue's record of a family, as a copy button hands it over.
const FontInfo &recordOf(const QString &method)
{
    // Returns a reference to the element itself, and callers pass on its address, so the records
    // have to outlive the views made from them.
    for (const FontInfo &info : shippedRecords()) {
        if (info.method == method)
            return info;
    }
    // A missing record is a mistake in the test's data, not a result to compare. qFatal ends the
    // program, which is also why no return follows the loop.
    qFatal("no record of %s in the catalogue", qPrintable(method));
}

// What every Compose snippet declares after its imports: the provider of downloadable fonts.
const QString composeProvider =
    QStringLiteral("// Needs the dependency androidx.compose.ui:ui-text-google-fonts, and the certificates of\n"
                   "// Android's downloadable fonts as res/values/font_certs.xml (R is your app's).\n"
                   "val provider = GoogleFont.Provider(\n"
                   "    providerAuthority = \"com.google.android.gms.fonts\",\n"
                   "    providerPackage = \"com.google.android.gms\",\n"
                   "    certificates = R.array.com_google_android_gms_fonts_certs\n"
                   ")\n"
                   "\n");

// A variable family with registered and own axes, as Roboto Flex has them.
const SnippetFamily flex = makeFamily("robotoFlex", "Roboto Flex", "Sans Serif", {"regular"});
// Each axis gives its tag, lowest value, highest value and default. The order matters:
// variableStyle matches values to axes by position, and Flutter, Qt Quick and Compose list the
// moved axes in this order.
const QList<FontAxis> flexAxes = {{"wght", 100, 1000, 400, 1}, {"wdth", 25, 151, 100, 0.1}, {"opsz", 8, 144, 14, 0.1},
                                  {"slnt", -10, 0, 0, 1},      {"GRAD", -200, 150, 0, 1},   {"XTRA", 323, 603, 468, 1}};
// Offers 600 italic, the style the tester's italic situation asks for, so there the static code
// needs no replacement.
const SnippetFamily inter = makeFamily("inter", "Inter", "Sans Serif", {"regular", "italic", "600italic", "700"});
const QList<FontAxis> interAxes = {{"wght", 100, 900, 400, 1}, {"opsz", 14, 32, 14, 0.1}};

// Pairs axes and values by position. Values left out at the end take the axis default, so an empty
// list means a style with nothing moved, and {450} moves only the first axis, the weight.
VariableStyle variableStyle(const QList<FontAxis> &axes, const QList<double> &values, bool italic,
                            const QStringList &files)
{
    VariableStyle style{{}, italic, files};
    // Runs over the axes, not the values, so each axis gets an entry even when it is not moved.
    // The composers are then left to decide which ones need writing.
    for (qsizetype i = 0; i < axes.size(); ++i)
        style.settings.append({axes[i], values.value(i, axes[i].defaultValue)});
    return style;
}

// The type tester's situations: every axis at its default, axes moved (with both spacings), and
// an italic with only the weight moved.
QString composeTester(Toolkit toolkit, const QString &situation)
{
    SnippetSettings settings;
    // The empty value list puts all six axes at their defaults, the case in which most toolkits
    // write no axis at all.
    if (situation == u"defaults") {
        return composeVariable(
            toolkit, flex, settings,
            variableStyle(flexAxes, {}, false, {"RobotoFlex[GRAD,XTRA,opsz,slnt,wdth,wght]-latin.ttf"}));
    }
    // Moves five of the six axes. The last value, 468, is the default of XTRA, so that axis must
    // be missing from the expected code. The line height is 20 × 1.2 = 24, and the second file
    // makes Qt Quick's code mention it.
    if (situation == u"moved") {
        settings.letterSpacing = 1.5;
        settings.lineSpacing = 1.2;
        return composeVariable(toolkit, flex, settings,
                               variableStyle(flexAxes, {450, 75.5, 36, -5, 50, 468}, false,
                                             {"RobotoFlex[GRAD,XTRA,opsz,slnt,wdth,wght]-latin.ttf",
                                              "RobotoFlex[GRAD,XTRA,opsz,slnt,wdth,wght]-latin-ext.ttf"}));
    }
    // Reached by any other name, in the table "italic weight". The single value 600 sets the
    // weight, and opsz stays at its default of 14.
    settings.fontSize = 24.0;
    return composeVariable(toolkit, inter, settings,
                           variableStyle(interAxes, {600}, true, {"Inter-Italic[opsz,wght]-latin.ttf"}));
}

} // namespace

// The exact clipboard texts of every toolkit, and the copy buttons' choice of toolkit.
class ToolkitSnippetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApplication> m_fixture;

    // Goes through the fixture at every call because init() builds a new application for each row.
    // The reference is valid only until cleanup() and must not be kept across tests.
    Snippets &snippets() const { return m_fixture->application().snippets(); }

    // Copies through the application's Snippets and returns what reached the clipboard.
    QString copied(const std::function<void()> &copy, int timeoutMs = 5000)
    {
        // The spy exists before the copy starts, so a signal emitted during the call itself is
        // recorded too.
        QSignalSpy spy(&snippets(), &Snippets::copied);
        // Emptied first, so that text left by an earlier copy cannot be taken for the new one.
        QGuiApplication::clipboard()->clear();
        copy();
        // wait() returns true only for a signal that arrives while it waits, so one already
        // recorded has to be checked for first. The fixed reply on a timeout lets a test expect
        // that nothing is copied, and such a test should pass a short timeout, since it waits for
        // all of it.
        if (spy.isEmpty() && !spy.wait(timeoutMs))
            return QStringLiteral("(nothing copied)");
        return QGuiApplication::clipboard()->text();
    }

private slots:
    // Qt Test calls this before every test function and every data row, so each starts with
    // Flutter as the chosen toolkit and with settings that no earlier row has changed.
    void init()
    {
        m_fixture = TestApplication::open();
        QVERIFY(m_fixture);
    }

    // Destroys the application before the next row opens its own; whatever was obtained through
    // snippets() ends with it.
    void cleanup() { m_fixture.reset(); }

    // Rows name a toolkit, a situation that compose() builds, and the full text expected. Not
    // every situation is repeated for every toolkit; each row is there for something its toolkit
    // writes differently.
    void exactTexts_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        // Flutter's lines stay those of the single-family and pairing composers.
        QTest::newRow("flutter card") << "flutter"
                                      << "card"
                                      << "GoogleFonts.openSans(fontSize: 20.0, fontWeight: null);";
        // The title's line comes first although Lato is the first family passed, because swapping
        // gave it that role. The text's weight was not set, so no fontWeight is written for it,
        // unlike the null of the card.
        QTest::newRow("flutter swapped pairing")
            << "flutter"
            << "swapped pairing"
            << "final titleStyle = GoogleFonts.lato(fontSize: 32.4, fontWeight: FontWeight.w700);\n"
               "final textStyle = GoogleFonts.merriweather(fontSize: 20.0, height: 20.0/20.0);";
        // The simplest document: the regular style needs no axis list in the import, the space in
        // the name becomes a plus sign in the address, and weight and style are spelt out even at
        // their normal values.
        QTest::newRow("css card") << "css"
                                  << "card"
                                  << "@import url('https://fonts.googleapis.com/css2?family=Open+Sans&display=swap');\n"
                                     "\n"
                                     ".text {\n"
                                     "  font-family: 'Open Sans', sans-serif;\n"
                                     "  font-size: 20px;\n"
                                     "  font-weight: 400;\n"
                                     "  font-style: normal;\n"
                                     "}";
        // The values after the @ follow the order of the tags before it: ital 1, then wght 700.
        // Only this one style is requested.
        QTest::newRow("css style row")
            << "css"
            << "style row"
            << "@import url('https://fonts.googleapis.com/css2?family=Lato:ital,wght@1,700&display=swap');\n"
               "\n"
               ".text {\n"
               "  font-family: 'Lato', sans-serif;\n"
               "  font-size: 24px;\n"
               "  font-weight: 700;\n"
               "  font-style: italic;\n"
               "  letter-spacing: 1.5px;\n"
               "  line-height: 0.8;\n"
               "}";
        // The import lists the families in the order of the rules, title first. The bold title
        // asks for wght@700, while the regular text asks for no axis.
        QTest::newRow("css swapped pairing")
            << "css"
            << "swapped pairing"
            << "@import "
               "url('https://fonts.googleapis.com/css2?family=Lato:wght@700&family=Merriweather&display=swap');\n"
               "\n"
               ".title {\n"
               "  font-family: 'Lato', sans-serif;\n"
               "  font-size: 32.4px;\n"
               "  font-weight: 700;\n"
               "  font-style: normal;\n"
               "}\n"
               "\n"
               ".text {\n"
               "  font-family: 'Merriweather', serif;\n"
               "  font-size: 20px;\n"
               "  font-weight: 400;\n"
               "  font-style: normal;\n"
               "  line-height: 1;\n"
               "}";
        // Import, rule and remark have to agree on the replacement: all three say 700 italic,
        // though 600 italic was asked for. The remark stands above the rule it concerns, and Lato,
        // which has the wanted style, gets none.
        QTest::newRow("css nearest style")
            << "css"
            << "nearest style"
            << "@import "
               "url('https://fonts.googleapis.com/"
               "css2?family=Merriweather:ital,wght@1,700&family=Lato&display=swap');\n"
               "\n"
               "/* Merriweather has no 600 italic: the nearest style, 700 italic, is used. */\n"
               ".title {\n"
               "  font-family: 'Merriweather', serif;\n"
               "  font-size: 32.4px;\n"
               "  font-weight: 700;\n"
               "  font-style: italic;\n"
               "  line-height: 1.5;\n"
               "}\n"
               "\n"
               ".text {\n"
               "  font-family: 'Lato', sans-serif;\n"
               "  font-size: 20px;\n"
               "  font-weight: 400;\n"
               "  font-style: normal;\n"
               "  letter-spacing: -0.1px;\n"
               "}";
        // The empty variant counts as a request for 400, so the replacement by 300 is pointed out
        // even though no style was named.
        QTest::newRow("css card without a regular style")
            << "css"
            << "card without a regular style"
            << "@import url('https://fonts.googleapis.com/css2?family=Buda:wght@300&display=swap');\n"
               "\n"
               "/* Buda has no 400: the nearest style, 300, is used. */\n"
               ".text {\n"
               "  font-family: 'Buda', sans-serif;\n"
               "  font-size: 20px;\n"
               "  font-weight: 300;\n"
               "  font-style: normal;\n"
               "}";
        // One family appears once in the import with both styles as pairs, 0,400 and 1,700. The
        // pairs are in ascending order, so the text's style comes first here although the title's
        // rule does.
        QTest::newRow("css one family in both roles")
            << "css"
            << "one family in both roles"
            << "@import url('https://fonts.googleapis.com/css2?family=Lato:ital,wght@0,400;1,700&display=swap');\n"
               "\n"
               ".title {\n"
               "  font-family: 'Lato', sans-serif;\n"
               "  font-size: 32.4px;\n"
               "  font-weight: 700;\n"
               "  font-style: italic;\n"
               "}\n"
               "\n"
               ".text {\n"
               "  font-family: 'Lato', sans-serif;\n"
               "  font-size: 20px;\n"
               "  font-weight: 400;\n"
               "  font-style: normal;\n"
               "}";
        // Properties at their normal value are left out: a regular style needs neither font.weight
        // nor font.italic. With a single Text there is no id either.
        QTest::newRow("qml card") << "qml"
                                  << "card"
                                  << "import QtQuick\n"
                                     "\n"
                                     "Column {\n"
                                     "    FontLoader { id: openSansRegular; source: \"fonts/OpenSans-Regular.ttf\" }\n"
                                     "\n"
                                     "    Text {\n"
                                     "        font.family: openSansRegular.name\n"
                                     "        font.pixelSize: 20\n"
                                     "    }\n"
                                     "}";
        // The style is in the loader's id and file name as well as in the font properties, so all
        // of them must change together. The line height of 19.2 is a length and therefore needs
        // the FixedHeight mode; QML's default mode would read it as a factor.
        QTest::newRow("qml style row")
            << "qml"
            << "style row"
            << "import QtQuick\n"
               "\n"
               "Column {\n"
               "    FontLoader { id: latoBoldItalic; source: \"fonts/Lato-BoldItalic.ttf\" }\n"
               "\n"
               "    Text {\n"
               "        font.family: latoBoldItalic.name\n"
               "        font.pixelSize: 24\n"
               "        font.weight: Font.Bold\n"
               "        font.italic: true\n"
               "        font.letterSpacing: 1.5\n"
               "        lineHeightMode: Text.FixedHeight\n"
               "        lineHeight: 19.2\n"
               "    }\n"
               "}";
        // font.pixelSize is an integer in QML, so 32.4 is written as 32 and a remark keeps the
        // exact size. Two Text elements need ids to tell them apart, which the single one above
        // does without.
        QTest::newRow("qml swapped pairing")
            << "qml"
            << "swapped pairing"
            << "import QtQuick\n"
               "\n"
               "Column {\n"
               "    FontLoader { id: latoBold; source: \"fonts/Lato-Bold.ttf\" }\n"
               "    FontLoader { id: merriweatherRegular; source: \"fonts/Merriweather-Regular.ttf\" }\n"
               "\n"
               "    Text {\n"
               "        id: titleText\n"
               "        font.family: latoBold.name\n"
               "        font.pixelSize: 32 // 32.4 px; pixelSize takes whole pixels\n"
               "        font.weight: Font.Bold\n"
               "    }\n"
               "\n"
               "    Text {\n"
               "        id: bodyText\n"
               "        font.family: merriweatherRegular.name\n"
               "        font.pixelSize: 20\n"
               "        lineHeightMode: Text.FixedHeight\n"
               "        lineHeight: 20\n"
               "    }\n"
               "}";
        // Each style is a file of its own, so one family needs two loaders here, in the order
        // title, text, and each Text refers to the loader of its style.
        QTest::newRow("qml one family in both roles")
            << "qml"
            << "one family in both roles"
            << "import QtQuick\n"
               "\n"
               "Column {\n"
               "    FontLoader { id: latoBoldItalic; source: \"fonts/Lato-BoldItalic.ttf\" }\n"
               "    FontLoader { id: latoRegular; source: \"fonts/Lato-Regular.ttf\" }\n"
               "\n"
               "    Text {\n"
               "        id: titleText\n"
               "        font.family: latoBoldItalic.name\n"
               "        font.pixelSize: 32 // 32.4 px; pixelSize takes whole pixels\n"
               "        font.weight: Font.Bold\n"
               "        font.italic: true\n"
               "    }\n"
               "\n"
               "    Text {\n"
               "        id: bodyText\n"
               "        font.family: latoRegular.name\n"
               "        font.pixelSize: 20\n"
               "    }\n"
               "}";
        // The shortest list of imports: without weight, slant or line height, the classes
        // FontWeight, FontStyle and LineHeightStyle are not imported, as they would be unused.
        QTest::newRow("compose card")
            << "compose"
            << "card"
            << "import androidx.compose.ui.text.TextStyle\n"
               "import androidx.compose.ui.text.font.FontFamily\n"
               "import androidx.compose.ui.text.googlefonts.Font\n"
               "import androidx.compose.ui.text.googlefonts.GoogleFont\n"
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
               "val textStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Open Sans\"), fontProvider = provider)),\n"
               "    fontSize = 20.sp\n"
               ")";
        // Weight and slant are written twice, once in the Font that is requested from the provider
        // and once in the TextStyle that draws with it.
        QTest::newRow("compose style row")
            << "compose"
            << "style row"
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
               "val textStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Lato\"), fontProvider = provider, weight = "
               "FontWeight.W700, style = FontStyle.Italic)),\n"
               "    fontWeight = FontWeight.W700,\n"
               "    fontStyle = FontStyle.Italic,\n"
               "    fontSize = 24.sp,\n"
               "    letterSpacing = 1.5.sp,\n"
               "    lineHeight = 19.2.sp,\n"
               "    lineHeightStyle = LineHeightStyle(\n"
               "        alignment = LineHeightStyle.Alignment.Proportional,\n"
               "        trim = LineHeightStyle.Trim.None\n"
               "    )\n"
               ")";
        // The imports cover both styles together: FontWeight comes from the title and
        // LineHeightStyle from the text, and FontStyle is missing because neither is italic.
        QTest::newRow("compose swapped pairing")
            << "compose"
            << "swapped pairing"
            << "import androidx.compose.ui.text.TextStyle\n"
               "import androidx.compose.ui.text.font.FontFamily\n"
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
               "val titleStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Lato\"), fontProvider = provider, weight = "
               "FontWeight.W700)),\n"
               "    fontWeight = FontWeight.W700,\n"
               "    fontSize = 32.4.sp\n"
               ")\n"
               "\n"
               "val textStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Merriweather\"), fontProvider = "
               "provider)),\n"
               "    fontSize = 20.sp,\n"
               "    lineHeight = 20.sp,\n"
               "    lineHeightStyle = LineHeightStyle(\n"
               "        alignment = LineHeightStyle.Alignment.Proportional,\n"
               "        trim = LineHeightStyle.Trim.None\n"
               "    )\n"
               ")";
        // The line height shows that the unrounded title size is used: 20 × 1.618 = 32.36, times
        // 1.5 is 48.54, written as 48.5. From the 32.4 in the line above it would have been 48.6.
        QTest::newRow("compose nearest style")
            << "compose"
            << "nearest style"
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
               "// Merriweather has no 600 italic: the nearest style, 700 italic, is used.\n"
               "val titleStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Merriweather\"), fontProvider = provider, "
               "weight = FontWeight.W700, style = FontStyle.Italic)),\n"
               "    fontWeight = FontWeight.W700,\n"
               "    fontStyle = FontStyle.Italic,\n"
               "    fontSize = 32.4.sp,\n"
               "    lineHeight = 48.5.sp,\n"
               "    lineHeightStyle = LineHeightStyle(\n"
               "        alignment = LineHeightStyle.Alignment.Proportional,\n"
               "        trim = LineHeightStyle.Trim.None\n"
               "    )\n"
               ")\n"
               "\n"
               "val textStyle = TextStyle(\n"
               "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Lato\"), fontProvider = provider)),\n"
               "    fontSize = 20.sp,\n"
               "    letterSpacing = -0.1.sp\n"
               ")";
    }

    // Composes directly, without the clipboard; the copy buttons have a test of their own below.
    // The name is resolved through toolkitChoices(), the same names that the stored choice uses.
    void exactTexts()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QCOMPARE(compose(toolkitChoices().named(toolkit), situation), text);
    }

    // The type tester's code in every toolkit, at the tester's axis values: each toolkit sets the
    // axes its own way (CSS asks the API for the ranges of the axes it sets and sets them through
    // their properties; Qt Quick through font.variableAxes on the variable file; Compose through
    // the provider's variation settings), and Flutter's line keeps the nearest static style, the
    // axes in a comment.
    void variableTexts_data()
    {
        // The situations are those of composeTester. Comparing "defaults" with "moved" for one
        // toolkit shows which lines exist because of the axes.
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        // With nothing moved the static line draws the same, so the remark about axes is left out.
        QTest::newRow("flutter defaults")
            << "flutter"
            << "defaults" << QStringLiteral("GoogleFonts.robotoFlex(fontSize: 20.0, fontWeight: null);");
        // Two weights appear for the 450 asked for: the line names the nearest hundred, w500,
        // while the remark says 400, the one weight this family offers. The list holds the five
        // moved axes with their exact values; XTRA is at its default and missing.
        QTest::newRow("flutter moved")
            << "flutter"
            << "moved"
            << QStringLiteral("GoogleFonts.robotoFlex(fontSize: 20.0, fontWeight: FontWeight.w500, letterSpacing: 1.5, "
                              "height: 24.0/20.0);\n"
                              "// google_fonts serves static styles only: this line draws weight 400 with every other "
                              "axis at its\n"
                              "// default. An app that bundles the variable file draws the axes with:\n"
                              "// fontVariations: [FontVariation('wght', 450.0), FontVariation('wdth', 75.5), "
                              "FontVariation('opsz', 36.0), FontVariation('slnt', -5.0), FontVariation('GRAD', 50.0)]");
        // Inter offers 600 italic, so line and remark agree on the weight. The remark is still
        // needed, because the weight axis was moved from 400; opsz, not moved, is not listed.
        QTest::newRow("flutter italic weight")
            << "flutter"
            << "italic weight"
            << QStringLiteral(
                   "GoogleFonts.inter(fontSize: 24.0, fontWeight: FontWeight.w600, fontStyle: FontStyle.italic);\n"
                   "// google_fonts serves static styles only: this line draws weight 600 with every other axis at "
                   "its\n"
                   "// default. An app that bundles the variable file draws the axes with:\n"
                   "// fontVariations: [FontVariation('wght', 600.0)]");
        // The weight range is requested even at the default, and the optical size is turned off: a
        // browser would otherwise derive opsz from the font size, and the text would differ from
        // the tester's, where that axis stays at its default.
        QTest::newRow("css defaults")
            << "css"
            << "defaults"
            << QStringLiteral(
                   "@import url('https://fonts.googleapis.com/css2?family=Roboto+Flex:wght@100..1000&display=swap');\n"
                   "\n"
                   ".text {\n"
                   "  font-family: 'Roboto Flex', sans-serif;\n"
                   "  font-size: 20px;\n"
                   "  font-weight: 400;\n"
                   "  font-style: normal;\n"
                   "  font-optical-sizing: none;\n"
                   "}");
        // The API wants the tags sorted with lower case before upper case, and the ranges after
        // the @ in the same order. Weight, width and slant have CSS properties of their own, the
        // rest go into font-variation-settings. The slant changes its sign, as slnt -5 leans the
        // way that CSS calls oblique 5deg.
        QTest::newRow("css moved") << "css"
                                   << "moved"
                                   << QStringLiteral("@import "
                                                     "url('https://fonts.googleapis.com/"
                                                     "css2?family=Roboto+Flex:opsz,slnt,wdth,wght,GRAD@8..144,-10..0,"
                                                     "25..151,100..1000,-200..150&display=swap');\n"
                                                     "\n"
                                                     ".text {\n"
                                                     "  font-family: 'Roboto Flex', sans-serif;\n"
                                                     "  font-size: 20px;\n"
                                                     "  font-weight: 450;\n"
                                                     "  font-stretch: 75.5%;\n"
                                                     "  font-style: oblique 5deg;\n"
                                                     "  font-variation-settings: 'opsz' 36, 'GRAD' 50;\n"
                                                     "  letter-spacing: 1.5px;\n"
                                                     "  line-height: 1.2;\n"
                                                     "}");
        // The italic is a fixed 1 beside the weight's range, since it is a separate file and not
        // an axis of the family. opsz is at its default, so optical sizing is switched off here
        // too.
        QTest::newRow("css italic weight")
            << "css"
            << "italic weight"
            << QStringLiteral(
                   "@import url('https://fonts.googleapis.com/css2?family=Inter:ital,wght@1,100..900&display=swap');\n"
                   "\n"
                   ".text {\n"
                   "  font-family: 'Inter', sans-serif;\n"
                   "  font-size: 24px;\n"
                   "  font-weight: 600;\n"
                   "  font-style: italic;\n"
                   "  font-optical-sizing: none;\n"
                   "}");
        // Loads the variable file but sets no axes, as it opens at its defaults. The brackets are
        // part of the file name and must reach the code unchanged.
        QTest::newRow("qml defaults")
            << "qml"
            << "defaults"
            << QStringLiteral(
                   "import QtQuick\n"
                   "\n"
                   "Column {\n"
                   "    // The variable file \"Download family…\" writes; font.variableAxes needs Qt 6.7 or later.\n"
                   "    FontLoader { id: robotoFlexVariable; source: "
                   "\"fonts/RobotoFlex[GRAD,XTRA,opsz,slnt,wdth,wght]-latin.ttf\" }\n"
                   "\n"
                   "    Text {\n"
                   "        font.family: robotoFlexVariable.name\n"
                   "        font.pixelSize: 20\n"
                   "    }\n"
                   "}");
        // A FontLoader takes one file, so the first of the list is loaded and the second mentioned
        // in a remark. The weight is set as an axis and not through font.weight, and the axes come
        // before the spacings.
        QTest::newRow("qml moved")
            << "qml"
            << "moved"
            << QStringLiteral(
                   "import QtQuick\n"
                   "\n"
                   "Column {\n"
                   "    // The variable file \"Download family…\" writes; font.variableAxes needs Qt 6.7 or later.\n"
                   "    // Characters of the text beyond this file are in "
                   "fonts/RobotoFlex[GRAD,XTRA,opsz,slnt,wdth,wght]-latin-ext.ttf.\n"
                   "    FontLoader { id: robotoFlexVariable; source: "
                   "\"fonts/RobotoFlex[GRAD,XTRA,opsz,slnt,wdth,wght]-latin.ttf\" }\n"
                   "\n"
                   "    Text {\n"
                   "        font.family: robotoFlexVariable.name\n"
                   "        font.pixelSize: 20\n"
                   "        font.variableAxes: { \"wght\": 450, \"wdth\": 75.5, \"opsz\": 36, \"slnt\": -5, \"GRAD\": "
                   "50 }\n"
                   "        font.letterSpacing: 1.5\n"
                   "        lineHeightMode: Text.FixedHeight\n"
                   "        lineHeight: 24\n"
                   "    }\n"
                   "}");
        // The italic shows in three places: the id of the loader, the file name and font.italic.
        // The weight again goes through the axes.
        QTest::newRow("qml italic weight")
            << "qml"
            << "italic weight"
            << QStringLiteral(
                   "import QtQuick\n"
                   "\n"
                   "Column {\n"
                   "    // The variable file \"Download family…\" writes; font.variableAxes needs Qt 6.7 or later.\n"
                   "    FontLoader { id: interVariableItalic; source: \"fonts/Inter-Italic[opsz,wght]-latin.ttf\" }\n"
                   "\n"
                   "    Text {\n"
                   "        font.family: interVariableItalic.name\n"
                   "        font.pixelSize: 24\n"
                   "        font.italic: true\n"
                   "        font.variableAxes: { \"wght\": 600 }\n"
                   "    }\n"
                   "}");
        // Equal to the code of a static regular style: without a moved axis neither variation
        // settings nor the remark on the library version are written.
        QTest::newRow("compose defaults")
            << "compose"
            << "defaults"
            << QStringLiteral("import androidx.compose.ui.text.TextStyle\n"
                              "import androidx.compose.ui.text.font.FontFamily\n"
                              "import androidx.compose.ui.text.googlefonts.Font\n"
                              "import androidx.compose.ui.text.googlefonts.GoogleFont\n"
                              "import androidx.compose.ui.unit.sp\n"
                              "\n")
                + composeProvider
                + QStringLiteral(
                    "val textStyle = TextStyle(\n"
                    "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Roboto Flex\"), fontProvider = "
                    "provider)),\n"
                    "    fontSize = 20.sp\n"
                    ")");
        // 450 has no named constant, so FontWeight(450) is constructed. Width and slant have
        // functions of their own, while opsz and GRAD use the general Setting with a tag.
        // FontStyle is imported for the Normal among the settings, although the text is not
        // italic.
        QTest::newRow("compose moved")
            << "compose"
            << "moved"
            << QStringLiteral("import androidx.compose.ui.text.TextStyle\n"
                              "import androidx.compose.ui.text.font.FontFamily\n"
                              "import androidx.compose.ui.text.font.FontStyle\n"
                              "import androidx.compose.ui.text.font.FontVariation\n"
                              "import androidx.compose.ui.text.font.FontWeight\n"
                              "import androidx.compose.ui.text.googlefonts.Font\n"
                              "import androidx.compose.ui.text.googlefonts.GoogleFont\n"
                              "import androidx.compose.ui.text.style.LineHeightStyle\n"
                              "import androidx.compose.ui.unit.sp\n"
                              "\n")
                + composeProvider
                + QStringLiteral(
                    "// The axes need androidx.compose.ui:ui-text-google-fonts 1.12.0 or later, which loads the\n"
                    "// variable font for them; Android applies them from API level 26.\n"
                    "val textStyle = TextStyle(\n"
                    "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Roboto Flex\"), fontProvider = "
                    "provider, weight = FontWeight(450),\n"
                    "        variationSettings = FontVariation.Settings(\n"
                    "            FontWeight(450),\n"
                    "            FontStyle.Normal,\n"
                    "            FontVariation.width(75.5f),\n"
                    "            FontVariation.Setting(\"opsz\", 36f),\n"
                    "            FontVariation.slant(-5f),\n"
                    "            FontVariation.Setting(\"GRAD\", 50f)\n"
                    "        ))),\n"
                    "    fontWeight = FontWeight(450),\n"
                    "    fontSize = 20.sp,\n"
                    "    letterSpacing = 1.5.sp,\n"
                    "    lineHeight = 24.sp,\n"
                    "    lineHeightStyle = LineHeightStyle(\n"
                    "        alignment = LineHeightStyle.Alignment.Proportional,\n"
                    "        trim = LineHeightStyle.Trim.None\n"
                    "    )\n"
                    ")");
        // With only the weight moved, and to a style the family offers, the plain weight and style
        // arguments are enough; the variation settings and their remark are left out.
        QTest::newRow("compose italic weight")
            << "compose"
            << "italic weight"
            << QStringLiteral("import androidx.compose.ui.text.TextStyle\n"
                              "import androidx.compose.ui.text.font.FontFamily\n"
                              "import androidx.compose.ui.text.font.FontStyle\n"
                              "import androidx.compose.ui.text.font.FontWeight\n"
                              "import androidx.compose.ui.text.googlefonts.Font\n"
                              "import androidx.compose.ui.text.googlefonts.GoogleFont\n"
                              "import androidx.compose.ui.unit.sp\n"
                              "\n")
                + composeProvider
                + QStringLiteral(
                    "val textStyle = TextStyle(\n"
                    "    fontFamily = FontFamily(Font(googleFont = GoogleFont(\"Inter\"), fontProvider = provider, "
                    "weight = FontWeight.W600, style = FontStyle.Italic)),\n"
                    "    fontWeight = FontWeight.W600,\n"
                    "    fontStyle = FontStyle.Italic,\n"
                    "    fontSize = 24.sp\n"
                    ")");
    }

    // Works like exactTexts, but through composeTester, which adds the axis values and the files.
    void variableTexts()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QCOMPARE(composeTester(toolkitChoices().named(toolkit), situation), text);
    }

    void theChoiceIsStoredAndOlderFilesReadAsFlutter()
    {
        // A fresh application has no stored choice yet, so this is the default.
        QCOMPARE(snippets().codeFor(), QStringLiteral("flutter"));
        // The order is part of the check, as the labels are compared as a list.
        QCOMPARE(snippets().toolkitLabels(), QStringList({"Flutter", "CSS", "Qt Quick (QML)", "Jetpack Compose"}));

        // Created before the first change, so that the count below covers both calls.
        QSignalSpy changed(&snippets(), &Snippets::codeForChanged);
        snippets().setCodeFor(QStringLiteral("compose"));
        snippets().setCodeFor(QStringLiteral("swiftui")); // not offered: nothing changes
        // One signal for two calls: the accepted name counted, the refused one did not.
        QCOMPARE(changed.count(), 1);
        // Also shows that the refused name did not replace the choice made before it.
        QCOMPARE(snippets().codeForLabel(), QStringLiteral("Jetpack Compose"));
        // The file is read directly below, so pending changes have to be written to it first.
        m_fixture->services().preferences().flush();
        QFile file(m_fixture->services().preferencesPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read from the file as JSON and not through the application, which would show just the
        // value in memory.
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("codeFor")).toString(),
                 QStringLiteral("compose"));

        // A name a later version may store reads as the default.
        m_fixture->application().settings().setCodeFor(QStringLiteral("toolkit-of-the-future"));
        // The name was set on the settings themselves, past the check that refused "swiftui"
        // above. So the fallback has to happen when the choice is read, not only when it is made.
        QCOMPARE(snippets().codeFor(), QStringLiteral("flutter"));
    }

    // Follows a copy from the shipped record to the clipboard, changing the toolkit in between to
    // show that the choice is read at the time of the copy.
    void copyButtonsWriteTheChosenToolkitsCode()
    {
        // The buttons take the size from the application's font properties; 24 instead of the
        // default 20 proves that it gets through.
        m_fixture->application().fontProperties().setFontSize(24.0);
        const QString flutterCard =
            copied([&] { snippets().copyToClipboard(FontInfoView(&recordOf(QStringLiteral("lato")))); });
        QCOMPARE(flutterCard, QStringLiteral("GoogleFonts.lato(fontSize: 24.0, fontWeight: null);"));

        snippets().setCodeFor(QStringLiteral("css"));
        // The longer call passes letter spacing, line spacing and style. With 0.0 and 0.5 no
        // spacing is written, as in the table of exact texts.
        const QString cssStyle = copied([&] {
            snippets().copyToClipboard(FontInfoView(&recordOf(QStringLiteral("lato"))), 0.0, 0.5,
                                       QStringLiteral("700italic"));
        });
        QCOMPARE(cssStyle,
                 QStringLiteral(
                     "@import url('https://fonts.googleapis.com/css2?family=Lato:ital,wght@1,700&display=swap');\n"
                     "\n"
                     ".text {\n"
                     "  font-family: 'Lato', sans-serif;\n"
                     "  font-size: 24px;\n"
                     "  font-weight: 700;\n"
                     "  font-style: italic;\n"
                     "}"));

        snippets().setCodeFor(QStringLiteral("qml"));
        // Unswapped, the second family sets the title, so Merriweather's loader is expected before
        // Lato's.
        const QString qmlPairing = copied([&] {
            snippets().copyPairingToClipboard(recordOf(QStringLiteral("lato")),
                                              recordOf(QStringLiteral("merriweather")), false);
        });
        // Comparing the start is enough to show toolkit, families and roles; the full documents
        // are covered by the table.
        QVERIFY2(qmlPairing.startsWith(QStringLiteral(
                     "import QtQuick\n\nColumn {\n"
                     "    FontLoader { id: merriweatherRegular; source: \"fonts/Merriweather-Regular.ttf\" }\n"
                     "    FontLoader { id: latoRegular; source: \"fonts/Lato-Regular.ttf\" }\n")),
                 qPrintable(qmlPairing));

        // Without a record nothing is copied rather than a guess.
        QCOMPARE(copied([&] { snippets().copyToClipboard(FontInfoView()); }, 1000), QStringLiteral("(nothing copied)"));
    }

    // The previews draw the style the chosen toolkit's code loads for one the family lacks.
    void previewsDrawTheStyleTheCodeLoads_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("flutter");
        QTest::addColumn<QString>("others");
        // 800 lies midway between 700 and 900, so the distance does not decide: Flutter's package
        // takes the lighter style and the other toolkits' code the heavier one.
        QTest::newRow("Lato 800") << "Lato"
                                  << "800"
                                  << "700"
                                  << "900";
        // The two rules give up different things: Flutter's keeps the weight and loses the slant,
        // the others keep the slant and lose the weight.
        QTest::newRow("Bona Nova 700 italic") << "Bona Nova"
                                              << "700italic"
                                              << "700"
                                              << "italic";
        // The control case: a style the family offers is drawn as asked, whatever the toolkit.
        QTest::newRow("offered") << "Lato"
                                 << "300italic"
                                 << "300italic"
                                 << "300italic";
    }
    void previewsDrawTheStyleTheCodeLoads()
    {
        QFETCH(QString, family);
        QFETCH(QString, wanted);
        QFETCH(QString, flutter);
        QFETCH(QString, others);
        WebFontLoader &loader = m_fixture->application().webFonts();
        const FontStyle asked = *parseStyleKey(wanted);
        // Sends a new request at every call, so the result follows the toolkit chosen at that
        // moment; a stored style would hide the change.
        const auto drawn = [&] { return styleKey(loader.request(family, asked.weight, asked.italic).style); };
        // No toolkit has been chosen yet, so this checks the default.
        QCOMPARE(drawn(), flutter);
        for (const char *toolkit : {"css", "qml", "compose"}) {
            snippets().setCodeFor(QString::fromLatin1(toolkit));
            QCOMPARE(drawn(), others);
        }
        // Made after the loop, so only the switch from Compose back to Flutter is counted. The
        // signal is what tells the users of the loader to ask again; without it the previews would
        // keep the style of the previous toolkit.
        QSignalSpy askedAgain(&loader, &WebFontLoader::rulesChanged);
        snippets().setCodeFor(QStringLiteral("flutter"));
        QCOMPARE(askedAgain.count(), 1);
        // The way back must restore the first answer, so nothing from the other rule may remain.
        QCOMPARE(drawn(), flutter);
    }

    // With integer sizes a pairing row draws its title at S × ratio rounded: the other toolkits'
    // code writes that size, Flutter's keeps the unrounded one.
    void wholeSizesAreWrittenAsThePairingRowDrawsThem()
    {
        // Both settings go through the application, because the rounding under test depends on its
        // integer-size option and not on an argument of the copy.
        m_fixture->application().settings().setIntFontSize(true);
        m_fixture->application().fontProperties().setFontSize(26.0); // title 42.068
        // Copies afresh at each call with the toolkit chosen at that time. Unswapped, Merriweather
        // is the title, whose size is the one of interest.
        const auto pairing = [&] {
            return copied([&] {
                snippets().copyPairingToClipboard(recordOf(QStringLiteral("lato")),
                                                  recordOf(QStringLiteral("merriweather")), false);
            });
        };
        // 26 × 1.618 = 42.068, which Flutter's code shows with one decimal as 42.1 in spite of the
        // integer setting.
        QVERIFY(pairing().startsWith(QStringLiteral("final titleStyle = GoogleFonts.merriweather(fontSize: 42.1);")));
        snippets().setCodeFor(QStringLiteral("css"));
        // The same title rounded to a whole size. The pattern starts at the title's selector, so
        // the size of the text cannot satisfy it by accident.
        QVERIFY2(
            pairing().contains(QStringLiteral(".title {\n  font-family: 'Merriweather', serif;\n  font-size: 42px;")),
            qPrintable(pairing()));
        snippets().setCodeFor(QStringLiteral("compose"));
        QVERIFY2(pairing().contains(QStringLiteral("fontSize = 42.sp")), qPrintable(pairing()));
    }

    // The notes on Flutter's code: a family the package lacks, and a style a family lacks, which
    // the package replaces by its own rule. The other toolkits' code says so itself.
    void notesBelongToFluttersCode()
    {
        // Made by hand, because the test needs two gaps at once: the family is not in the package,
        // and it has no style but the regular one.
        FontInfo removed;
        removed.name = QStringLiteral("Roboto Condensed");
        removed.inFlutterPackage = false;
        removed.variants = QStringList{"regular"};
        // Has an italic and a 700 but not both together, the combination the title asks for below.
        FontInfo bona;
        bona.name = QStringLiteral("Bona Nova");
        bona.variants = QStringList{"regular", "italic", "700"};
        const QString flutter = QStringLiteral("flutter");
        const QString css = QStringLiteral("css");

        // Without a style argument the only thing to report is the missing family. The note need
        // not name it, as a single family is copied; the pairing's note below does.
        QCOMPARE(snippets().copyNote(FontInfoView(&removed), flutter),
                 QStringLiteral("Not in the Flutter google_fonts package: use the family's files"));
        QCOMPARE(snippets().copyNote(FontInfoView(&removed), css), QString());
        // The family is in the package and offers 700, so there is nothing to say and the note is
        // empty.
        QCOMPARE(snippets().copyNote(FontInfoView(&bona), flutter, QStringLiteral("700")), QString());

        FontProperties &properties = m_fixture->application().fontProperties();
        // These are the title's settings, so the family in that role is asked for 700 italic,
        // while the other stays regular and gets no note about its style.
        properties.setFontWeight2(700);
        properties.setItalic2(true);
        // Unswapped, the partner sets the title: 700 italic, which the package loads upright.
        QCOMPARE(snippets().pairingCopyNote(&removed, &bona, false),
                 QStringLiteral("Roboto Condensed is not in the Flutter google_fonts package: use the family's files\n"
                                "Bona Nova has no 700 italic: the google_fonts package loads 700"));
        // With the families exchanged, both remarks fall on the same one: it is not in the
        // package, and as the title it has no 700 italic. Its single style is the regular one,
        // hence the 400. Bona Nova, now the text, is not mentioned.
        QCOMPARE(snippets().pairingCopyNote(&bona, &removed, false),
                 QStringLiteral("Roboto Condensed is not in the Flutter google_fonts package: use the family's files\n"
                                "Roboto Condensed has no 700 italic: the google_fonts package loads 400"));

        // The tester's line names the nearest hundred of its weight, which the package replaces by
        // a style the family has: the note names the weight drawn, as the line's comment does.
        FontInfo flexInfo;
        flexInfo.name = QStringLiteral("Roboto Flex");
        flexInfo.variants = QStringList{"regular"};
        // The notes for pairings and for the tester take no toolkit argument but follow the chosen
        // one, so the choice is set explicitly before they are read.
        snippets().setCodeFor(flutter);
        // Weight 450 becomes 500 as the nearest hundred, and 500 becomes 400 as the one style
        // there is, so the note has a line for the replaced style and one for the axes. The files
        // are left empty, as the expected note mentions none.
        QCOMPARE(snippets().variableCopyNote(flexInfo, variableStyle(flexAxes, {450}, false, {})),
                 QStringLiteral("Roboto Flex has no 500: the google_fonts package loads 400\n"
                                "google_fonts serves static styles: the code draws weight 400, and its comment sets "
                                "the axes for an app that bundles the variable file"));
        // With every axis at its default the static line already draws the wanted text, so no note
        // appears even in Flutter.
        QCOMPARE(snippets().variableCopyNote(flexInfo, variableStyle(flexAxes, {}, false, {})), QString());

        // Repeats two of the cases that had notes above with nothing changed but the toolkit, so
        // the empty results can come only from that choice.
        snippets().setCodeFor(css);
        QCOMPARE(snippets().pairingCopyNote(&removed, &bona, false), QString());
        QCOMPARE(snippets().variableCopyNote(flexInfo, variableStyle(flexAxes, {450}, false, {})), QString());
    }
};

LETTERWELL_TEST_MAIN(ToolkitSnippetTest)
#include "toolkit_snippet_test.moc"
