// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// OpenType features in the copied code of every toolkit: each in its documented form, only in the
// text of the family whose screen copies, and nothing at all while none is switched on.

#include "snippets/feature_code.h"
#include "snippets/snippet_composer.h"
#include "snippets/toolkit_snippet.h"
#include "test_environment.h"

namespace {

// The fourth member lists the offered styles, and {{}} puts one default-constructed style in it.
// The expected texts below treat that style as the regular one: weight 400, normal, loaded from
// Lato-Regular.ttf.
const SnippetFamily lato{QStringLiteral("lato"), QStringLiteral("Lato"), QStringLiteral("Sans Serif"), {{}}};
const SnippetFamily merriweather{QStringLiteral("merriweather"),
                                 QStringLiteral("Merriweather"),
                                 QStringLiteral("Serif"),
                                 {{}}};

// Changes nothing but the features, so the expected texts also depend on the defaults of
// SnippetSettings: a body of 20 and a title of 32.4, which is 20 × 1.618 = 32.36 with one decimal.
SnippetSettings withFeatures(const QStringList &features)
{
    SnippetSettings settings;
    settings.features = features;
    return settings;
}

} // namespace

// Tests the features from the inside out: first the two functions that turn tags into a Flutter
// list or CSS declarations, then the composers that place the result in a line or document. A
// failure in the first two tests usually explains one in the later ones.
class FeatureSnippetTest : public QObject {
    Q_OBJECT

private slots:
    void flutterFeatures_data()
    {
        // Values are streamed into a row by position, so their order must match the columns, and
        // the types must be those the test fetches.
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("list");
        QTest::newRow("named") << QStringList{"tnum", "zero", "frac", "case"}
                               << "[FontFeature.tabularFigures(), FontFeature.slashedZero(), FontFeature.fractions(), "
                                  "FontFeature.caseSensitiveForms()]";
        // The number in the tag becomes the argument without its leading zero: ss01 gives 1, cv05
        // gives 5, and ss12 keeps both digits.
        QTest::newRow("numbered") << QStringList{"ss01", "ss12", "cv05"}
                                  << "[FontFeature.stylisticSet(1), FontFeature.stylisticSet(12), "
                                     "FontFeature.characterVariant(5)]";
        // Tags without a named constructor fall back to FontFeature.enable, which takes the tag
        // itself, so they are still written.
        QTest::newRow("without a constructor")
            << QStringList{"smcp", "dlig"} << "[FontFeature.enable('smcp'), FontFeature.enable('dlig')]";
    }
    void flutterFeatures()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, list);
        QCOMPARE(flutterFontFeatures(tags), list);
    }

    void cssFeatures_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("declarations");
        // No tags must give an empty string, not an empty declaration, or a rule without features
        // would gain a stray line.
        QTest::newRow("none") << QStringList() << "";
        // Keywords of one property have to share a declaration: in CSS a second
        // font-variant-numeric in the same rule would override the first.
        QTest::newRow("numeric keywords together")
            << QStringList{"tnum", "zero", "frac"}
            << "  font-variant-numeric: tabular-nums slashed-zero diagonal-fractions;\n";
        QTest::newRow("keywords of several properties")
            << QStringList{"onum", "smcp", "dlig", "sups"}
            << "  font-variant-numeric: oldstyle-nums;\n  font-variant-caps: small-caps;\n"
               "  font-variant-ligatures: discretionary-ligatures;\n  font-variant-position: super;\n";
        // The tags keep the order in which they were given, so case stays between the two
        // stylistic sets.
        QTest::newRow("sets and others by tag")
            << QStringList{"ss01", "case", "ss02"} << "  font-feature-settings: \"ss01\", \"case\", \"ss02\";\n";
        // tabular-nums and proportional-nums together are no valid value: the second goes by tag.
        QTest::newRow("excluding keywords")
            << QStringList{"tnum", "pnum", "smcp", "unic"}
            << "  font-variant-numeric: tabular-nums;\n  font-variant-caps: small-caps;\n"
               "  font-feature-settings: \"pnum\", \"unic\";\n";
    }
    void cssFeatures()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, declarations);
        QCOMPARE(cssFeatureDeclarations(tags), declarations);
    }

    // The features go into the screen family's line, after every other argument; with none the
    // lines are exactly as before.
    void flutterLines_data()
    {
        QTest::addColumn<QStringList>("features");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("pairing");
        QTest::newRow("none") << QStringList() << false
                              << "GoogleFonts.lato(fontSize: 20.0, fontWeight: FontWeight.w700, letterSpacing: 1.5);"
                              << "final titleStyle = GoogleFonts.merriweather(fontSize: 32.4);\n"
                                 "final textStyle = GoogleFonts.lato(fontSize: 20.0);";
        // Unswapped, Lato is the text and Merriweather the title, so the list appears in the
        // second line only and follows fontSize there.
        QTest::newRow("body") << QStringList{"tnum", "ss01"} << false
                              << "GoogleFonts.lato(fontSize: 20.0, fontWeight: FontWeight.w700, letterSpacing: 1.5, "
                                 "fontFeatures: [FontFeature.tabularFigures(), FontFeature.stylisticSet(1)]);"
                              << "final titleStyle = GoogleFonts.merriweather(fontSize: 32.4);\n"
                                 "final textStyle = GoogleFonts.lato(fontSize: 20.0, fontFeatures: "
                                 "[FontFeature.tabularFigures(), FontFeature.stylisticSet(1)]);";
        // Swapping moves Lato to the title, and the features go with the family, not with the
        // role: the Merriweather text has none.
        QTest::newRow("swapped: the title") << QStringList{"frac"} << true
                                            << "GoogleFonts.lato(fontSize: 20.0, fontWeight: FontWeight.w700, "
                                               "letterSpacing: 1.5, fontFeatures: [FontFeature.fractions()]);"
                                            << "final titleStyle = GoogleFonts.lato(fontSize: 32.4, fontFeatures: "
                                               "[FontFeature.fractions()]);\n"
                                               "final textStyle = GoogleFonts.merriweather(fontSize: 20.0);";
    }
    void flutterLines()
    {
        QFETCH(QStringList, features);
        QFETCH(bool, swapped);
        QFETCH(QString, single);
        QFETCH(QString, pairing);
        // Letter spacing 1.5 is passed here as an argument and not through the settings, which is
        // why the pairing lines show none. With line spacing 0.5 the expected line has no height.
        QCOMPARE(singleFamilySnippet(u"lato"_qs, withFeatures(features), 1.5, 0.5, u"700"_qs), single);
        QCOMPARE(pairingSnippet(u"lato"_qs, u"merriweather"_qs, swapped, withFeatures(features)), pairing);
    }

    // The other toolkits' documents: each rule or element of the screen's family carries them.
    void otherToolkits_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("text");
        // Of the two tags, tnum has a keyword and ss01 does not, so this rule shows both kinds of
        // declaration, with font-feature-settings last.
        QTest::newRow("css") << "css"
                             << "@import url('https://fonts.googleapis.com/css2?family=Lato&display=swap');\n"
                                "\n"
                                ".text {\n"
                                "  font-family: 'Lato', sans-serif;\n"
                                "  font-size: 20px;\n"
                                "  font-weight: 400;\n"
                                "  font-style: normal;\n"
                                "  font-variant-numeric: tabular-nums;\n"
                                "  font-feature-settings: \"ss01\";\n"
                                "}";
        QTest::newRow("qml") << "qml"
                             << "import QtQuick\n"
                                "\n"
                                "Column {\n"
                                "    FontLoader { id: latoRegular; source: \"fonts/Lato-Regular.ttf\" }\n"
                                "\n"
                                "    Text {\n"
                                "        font.family: latoRegular.name\n"
                                "        font.pixelSize: 20\n"
                                "        // font.features needs Qt 6.6 or later.\n"
                                "        font.features: { \"tnum\": 1, \"ss01\": 1 }\n"
                                "    }\n"
                                "}";
        // Just the end of the document is given, since the features are the last argument of the
        // style; the preceding fontSize line shows that the comma between them is right.
        QTest::newRow("compose") << "compose"
                                 << "    fontSize = 20.sp,\n"
                                    "    fontFeatureSettings = \"tnum, ss01\"\n"
                                    ")";
    }
    void otherToolkits()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, text);
        const QString code = composeSingle(toolkitChoices().named(toolkit), lato,
                                           withFeatures({u"tnum"_qs, u"ss01"_qs}), 0.0, 0.5, QString());
        // Compose is compared by its ending and the other toolkits in full. The whole code is the
        // failure message, as a bare false would not show where the texts differ.
        QVERIFY2(toolkit == u"compose" ? code.endsWith(text) : code == text, qPrintable(code));
    }

    // In a pairing, only the screen family's text: the partner's rule has none.
    void aPairingsPartnerHasNone()
    {
        const QString css = composePairing(Toolkit::Css, lato, merriweather, false, withFeatures({u"smcp"_qs}));
        const qsizetype title = css.indexOf(u".title"_qs);
        const qsizetype body = css.indexOf(u".text"_qs);
        // indexOf returns -1 for a missing rule, and the slices below need the title's rule to
        // come first. Without this check a missing rule could let the negative test pass on the
        // wrong text.
        QVERIFY(title >= 0 && body > title);
        // The slice runs from the title's selector up to the text's, so it holds Merriweather's
        // rule alone.
        QVERIFY(!css.mid(title, body - title).contains(u"font-variant"_qs));
        QVERIFY(css.mid(body).contains(u"font-variant-caps: small-caps;"_qs));
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// after it; without that include its meta-object code would be missing at link time.
LETTERWELL_TEST_MAIN(FeatureSnippetTest)
#include "feature_snippet_test.moc"
