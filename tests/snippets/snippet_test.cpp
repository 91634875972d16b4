// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/font_info.h"
#include "snippets/flutter_package_note.h"
#include "snippets/snippet_composer.h"
#include "test_environment.h"
#include "util/number_format.h"

// Lets a SnippetSettings travel in a QVariant, which is how Qt Test stores the "settings" column
// of pairingLines_data() and hands it back to QFETCH.
Q_DECLARE_METATYPE(SnippetSettings)

// The exact clipboard texts for a family, a style and a pairing.
class SnippetTest : public QObject {
    Q_OBJECT

private slots:
    void numbersHaveOneDecimalRoundedHalfAwayFromZero_data()
    {
        // Each row gives a number and its exact text. The literals streamed into the QString
        // column are converted by Qt Test.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 20.0 << "20.0";
        QTest::newRow("rounds down") << 32.36 << "32.4";
        // Noise from binary arithmetic must not reach the text: 24.0 * 0.8 gives this value, and
        // it has to print as 19.2.
        QTest::newRow("float noise") << 19.200000000000003 << "19.2";
        QTest::newRow("product noise") << 6.000000000000001 << "6.0";
        // 0.25 and 0.75 are exact in binary, so they are true ties. Rounding half to even would
        // give 0.2 for the first but 0.8 for the second, so the first row is the one that tells
        // the two rules apart.
        QTest::newRow("exact half up") << 0.25 << "0.3";
        QTest::newRow("exact half 0.75") << 0.75 << "0.8";
        // Away from zero means downwards here; adding a half and taking the floor would give -0.2
        // instead.
        QTest::newRow("exact half negative") << -0.25 << "-0.3";
        // 0.35 is stored as 0.34999999999999997...: the nearest text to that value is 0.3.
        QTest::newRow("not a real half") << 0.35 << "0.3";
        QTest::newRow("negative") << -2.3 << "-2.3";
        // The title is 1.618 times the body size: 20 gives 32.36, printed as 32.4, the title size
        // in the pairing rows further down.
        QTest::newRow("title size") << 20 * 1.618 << "32.4";
        QTest::newRow("ratio product") << 20.4 * 1.618 << "33.0";
    }

    void numbersHaveOneDecimalRoundedHalfAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // Scaling by ten and then rounding is not enough to pass: 0.35 * 10 comes out as exactly
        // 3.5 in double arithmetic and would round to 0.4, where the row asks for 0.3.
        QCOMPARE(formatOneDecimal(value), text);
    }

    void singleFamilyLines_data()
    {
        // A letter spacing of 0.0 and a line spacing of 0.5 are the neutral values: rows that have
        // them expect no letterSpacing and no height in the text.
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("letterSpacing");
        QTest::addColumn<double>("lineSpacing");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("text");
        // An empty variant and "regular" both write fontWeight: null, while "400" below names the
        // weight.
        QTest::newRow("card") << "openSans" << 20.0 << 0.0 << 0.5 << ""
                              << "GoogleFonts.openSans(fontSize: 20.0, fontWeight: null);";
        QTest::newRow("regular") << "roboto" << 20.0 << 0.0 << 0.5 << "regular"
                                 << "GoogleFonts.roboto(fontSize: 20.0, fontWeight: null);";
        // Italic without a number leaves the weight at null and adds just the font style.
        QTest::newRow("italic") << "roboto" << 20.0 << 0.0 << 0.5 << "italic"
                                << "GoogleFonts.roboto(fontSize: 20.0, fontWeight: null, fontStyle: FontStyle.italic);";
        // The height is written as a quotient, line height over font size: 24.0 * 0.8 = 19.2, so
        // 19.2/24.0. Both parts have one decimal.
        QTest::newRow("700italic spaced")
            << "roboto" << 24.0 << 1.5 << 0.8 << "700italic"
            << "GoogleFonts.roboto(fontSize: 24.0, fontWeight: FontWeight.w700, fontStyle: FontStyle.italic, "
               "letterSpacing: 1.5, height: 19.2/24.0);";
        QTest::newRow("400 has a weight") << "roboto" << 20.0 << 0.0 << 0.5 << "400"
                                          << "GoogleFonts.roboto(fontSize: 20.0, fontWeight: FontWeight.w400);";
        // The sign must survive, and a negative spacing must not be dropped as if it were unset.
        QTest::newRow("negative spacing") << "lato" << 20.0 << -0.1 << 0.5 << ""
                                          << "GoogleFonts.lato(fontSize: 20.0, fontWeight: null, letterSpacing: -0.1);";
        QTest::newRow("height product") << "lato" << 10.0 << 0.0 << 0.6 << ""
                                        << "GoogleFonts.lato(fontSize: 10.0, fontWeight: null, height: 6.0/10.0);";
        // The size itself is rounded too, from 20.55 to 20.6.
        QTest::newRow("fractional size") << "lato" << 20.55 << 0.0 << 0.5 << ""
                                         << "GoogleFonts.lato(fontSize: 20.6, fontWeight: null);";
    }

    void singleFamilyLines()
    {
        QFETCH(QString, method);
        QFETCH(double, size);
        QFETCH(double, letterSpacing);
        QFETCH(double, lineSpacing);
        QFETCH(QString, variant);
        QFETCH(QString, text);
        // Just the size comes from the settings; the spacings and the variant are passed as
        // arguments of their own, so the other fields keep their defaults.
        SnippetSettings settings;
        settings.fontSize = size;
        QCOMPARE(singleFamilySnippet(method, settings, letterSpacing, lineSpacing, variant), text);
    }

    void pairingLines_data()
    {
        QTest::addColumn<SnippetSettings>("settings");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("text");

        // Fields ending in 2 belong to the title and those without to the body. So the weight 700
        // lands in titleStyle, and the line spacing 1.0 gives textStyle a height of 20.0/20.0.
        SnippetSettings example;
        example.fontWeight2 = 700;
        example.lineSpacing = 1.0;
        QTest::newRow("unswapped")
            << example << false
            << "final titleStyle = GoogleFonts.merriweather(fontSize: 32.4, fontWeight: FontWeight.w700);\n"
               "final textStyle = GoogleFonts.lato(fontSize: 20.0, height: 20.0/20.0);";
        // Swapping exchanges the families and nothing else: sizes, weight and line height stay
        // with their roles.
        QTest::newRow("swapped")
            << example << true
            << "final titleStyle = GoogleFonts.lato(fontSize: 32.4, fontWeight: FontWeight.w700);\n"
               "final textStyle = GoogleFonts.merriweather(fontSize: 20.0, height: 20.0/20.0);";

        // A pairing leaves fontWeight out when the style is plain, where the single-family line
        // writes null.
        QTest::newRow("plain styles have no weight") << SnippetSettings() << false
                                                     << "final titleStyle = GoogleFonts.merriweather(fontSize: 32.4);\n"
                                                        "final textStyle = GoogleFonts.lato(fontSize: 20.0);";
        // Once the title is italic its weight is written as well, even at the regular 400.
        SnippetSettings titleItalic;
        titleItalic.italic2 = true;
        QTest::newRow("title italic only") << titleItalic << false
                                           << "final titleStyle = GoogleFonts.merriweather(fontSize: 32.4, fontWeight: "
                                              "FontWeight.w400, fontStyle: FontStyle.italic);\n"
                                              "final textStyle = GoogleFonts.lato(fontSize: 20.0);";
        // The line height follows the title's size, not the body's: 20.4 * 1.618 = 33.0072, times
        // 1.5 is 49.5108, so 49.5/33.0. Taken from the body size it would be 30.6.
        SnippetSettings spaced;
        spaced.fontSize = 20.4;
        spaced.letterSpacing2 = 2.0;
        spaced.lineSpacing2 = 1.5;
        QTest::newRow("title spacing uses the title size")
            << spaced << false
            << "final titleStyle = GoogleFonts.merriweather(fontSize: 33.0, letterSpacing: 2.0, height: 49.5/33.0);\n"
               "final textStyle = GoogleFonts.lato(fontSize: 20.4);";
    }

    void pairingLines()
    {
        QFETCH(SnippetSettings, settings);
        QFETCH(bool, swapped);
        QFETCH(QString, text);
        // The first family is the body and the second the title unless `swapped` is true, hence
        // Merriweather in titleStyle for the unswapped rows.
        QCOMPARE(pairingSnippet(QStringLiteral("lato"), QStringLiteral("merriweather"), swapped, settings), text);
    }

    // The lines stay as they are for a family the Flutter package lacks; the note tells what to do.
    void notesOnFamiliesTheFlutterPackageLacks()
    {
        // inFlutterPackage is left at its default, which has to count as offered: the empty notes
        // expected below depend on it.
        FontInfo offered;
        offered.name = QStringLiteral("Lato");
        FontInfo removed;
        removed.name = QStringLiteral("Roboto Condensed");
        removed.inFlutterPackage = false;
        removed.flutterPackageRemovedIn = QStringLiteral("7.0.0");
        // No removal version is set, so the note must leave out the "since" part instead of
        // printing it with nothing after it.
        FontInfo missing;
        missing.name = QStringLiteral("Newcomer Sans");
        missing.inFlutterPackage = false;

        // An empty text stands for "nothing to say" and is what a family in the package gives.
        QCOMPARE(flutterPackageNote(offered), QString());
        QCOMPARE(flutterPackageNote(removed),
                 QStringLiteral("Not in the Flutter google_fonts package since 7.0.0: use the family's files"));
        QCOMPARE(flutterPackageNote(missing),
                 QStringLiteral("Not in the Flutter google_fonts package: use the family's files"));

        // The pairing takes pointers, and a role without a family may be null; it adds nothing to
        // the note.
        QCOMPARE(flutterPairingNote(&offered, &offered), QString());
        QCOMPARE(flutterPairingNote(&offered, nullptr), QString());
        QCOMPARE(flutterPairingNote(&offered, &removed),
                 QStringLiteral("Roboto Condensed is not in the Flutter google_fonts package since 7.0.0: "
                                "use the family's files"));
        // With two families lacking, each has its own line, in argument order, with a line break
        // between them and none at the end. The lines begin with the family name, as the reader
        // could not tell them apart otherwise.
        QCOMPARE(flutterPairingNote(&removed, &missing),
                 QStringLiteral("Roboto Condensed is not in the Flutter google_fonts package since 7.0.0: "
                                "use the family's files\n"
                                "Newcomer Sans is not in the Flutter google_fonts package: use the family's files"));
    }
};

LETTERWELL_TEST_MAIN(SnippetTest)
#include "snippet_test.moc"
