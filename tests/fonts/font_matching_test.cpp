// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Style keys, the nearest-style rules of CSS font matching and the google_fonts package's rule.
#include "fonts/font_style.h"
#include "test_environment.h"

namespace {

// Turns a list of style keys into styles in the same order, so that a row can offer its styles in
// a chosen order. Each key must be one that parseStyleKey accepts: the result is dereferenced
// unchecked, and an empty optional here is undefined behaviour, not a failed test.
QList<FontStyle> styles(const QStringList &keys)
{
    QList<FontStyle> result;
    for (const QString &key : keys)
        result.append(*parseStyleKey(key));
    return result;
}

} // namespace

// Tests the parsing and writing of style keys and the two ways of picking the nearest offered
// style. Qt Test pairs each slot with the "_data" slot of the same name, which fills a table
// first; the test slot then runs once per row. Styles are written as keys in the tables and turned
// back into keys for the comparison, so a failure prints something readable.
class FontMatchingTest : public QObject {
    Q_OBJECT
private slots:
    void styleKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::newRow("regular") << "regular" << true << 400 << false;
        QTest::newRow("italic") << "italic" << true << 400 << true;
        QTest::newRow("100") << "100" << true << 100 << false;
        QTest::newRow("900italic") << "900italic" << true << 900 << true;
        QTest::newRow("400 spelled as a number") << "400" << true << 400 << false;
        // In the rows that are not valid, the weight and slant are fillers: the test returns
        // before it fetches them.
        QTest::newRow("not a step of 100") << "450" << false << 0 << false;
        QTest::newRow("beyond 900") << "1000" << false << 0 << false;
        // "000" and "1000" are both whole hundreds, so these two rows test the range and not the
        // step.
        QTest::newRow("zero") << "000" << false << 0 << false;
        QTest::newRow("case differs") << "Regular" << false << 0 << false;
        QTest::newRow("italic before weight") << "italic700" << false << 0 << false;
        QTest::newRow("empty") << "" << false << 0 << false;
    }
    void styleKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        const auto style = parseStyleKey(key);
        QCOMPARE(style.has_value(), valid);
        // Leaves before the dereferences below, which need a parsed style.
        if (!valid)
            return;
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QCOMPARE(style->weight, weight);
        QCOMPARE(style->italic, italic);
        // "400" and "regular" parse to the same style, and styleKey writes it as "regular". The
        // other valid keys come back unchanged.
        const QString canonical = key == u"400" ? QStringLiteral("regular") : key;
        QCOMPARE(styleKey(*style), canonical);
    }

    void nearestStyle_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        const QStringList full = {"100", "200", "300", "regular", "500", "600", "700", "800", "900"};
        QTest::newRow("offered exactly") << full << "600"
                                         << "600";
        // 300 and 500 are equally far from 400, so distance alone could not decide this row.
        QTest::newRow("400 takes 500 before lighter ones") << QStringList{"300", "500", "700"} << "regular"
                                                           << "500";
        QTest::newRow("400 without 500 goes lighter first") << QStringList{"300", "700"} << "regular"
                                                            << "300";
        QTest::newRow("500 takes 400 before heavier ones") << QStringList{"regular", "700"} << "500"
                                                           << "regular";
        // The direction counts before the distance: 100 is two steps from 300 and regular only
        // one, yet 100 wins.
        QTest::newRow("below 400 goes lighter first") << QStringList{"100", "regular"} << "300"
                                                      << "100";
        QTest::newRow("below 400 goes heavier when nothing is lighter") << QStringList{"regular", "700"} << "200"
                                                                        << "regular";
        // Again the farther one wins: 900 is three steps from 600, regular two.
        QTest::newRow("above 500 goes heavier first") << QStringList{"regular", "900"} << "600"
                                                      << "900";
        QTest::newRow("above 500 goes lighter when nothing is heavier") << QStringList{"300", "regular"} << "800"
                                                                        << "regular";
        // Slant is settled before weight: 300italic beats an upright 700 of exactly the weight
        // asked for.
        QTest::newRow("italic preferred when asked") << QStringList{"700", "300italic"} << "700italic"
                                                     << "300italic";
        QTest::newRow("italic falls back to upright") << QStringList{"regular", "700"} << "700italic"
                                                      << "700";
        QTest::newRow("upright preferred when asked") << QStringList{"italic", "300"} << "regular"
                                                      << "300";
        // With no upright on offer, the weight rule runs among the italics: above 500 it looks
        // heavier first, so 600 gives 700italic.
        QTest::newRow("upright falls back to italic") << QStringList{"italic", "700italic"} << "600"
                                                      << "700italic";
        QTest::newRow("single style") << QStringList{"regular"} << "900italic"
                                      << "regular";
    }
    void nearestStyle()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        // The leading :: is needed, since inside the class the plain name finds this test slot and
        // not the function under test.
        QCOMPARE(styleKey(::nearestStyle(styles(offered), *parseStyleKey(wanted))), expected);
    }

    // Where Flutter's package and CSS part ways, and its ties. The offered lists are given out of
    // the package's order, so a tie must not follow the catalogue's.
    void googleFontsPackageStyle_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("css");
        const QStringList lato = {"100",    "100italic", "300",       "300italic", "regular",
                                  "italic", "700",       "700italic", "900",       "900italic"};
        // 700 and 900 are both one step from 800. The package's rule takes the lighter, CSS the
        // heavier.
        QTest::newRow("tie between weights: the lighter") << lato << "800"
                                                          << "700"
                                                          << "900";
        // Counted in hundreds from 700italic: italic is 3 away, 700 is 0 plus 2 for the slant,
        // regular 3 plus 2. So 700 wins with 2, while CSS stays with the italic.
        QTest::newRow("slant costs two hundreds") << QStringList{"regular", "italic", "700"} << "700italic"
                                                  << "700"
                                                  << "italic";
        // Both cost 2: 300italic by weight, 500 by slant. The upright wins though it is heavier
        // and listed second, so this row catches a tie broken by weight or by list order.
        QTest::newRow("tie between slants: upright first") << QStringList{"300italic", "500"} << "500italic"
                                                           << "500"
                                                           << "300italic";
        QTest::newRow("400 between 300 and 500: the lighter") << QStringList{"300", "500"} << "regular"
                                                              << "300"
                                                              << "500";
        QTest::newRow("offered exactly") << lato << "300italic"
                                         << "300italic"
                                         << "300italic";
    }
    void googleFontsPackageStyle()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        QFETCH(QString, css);
        const FontStyle asked = *parseStyleKey(wanted);
        // The same offer and wish go through both rules, so each row shows where they differ or,
        // offered exactly, agree.
        QCOMPARE(styleKey(matchStyle(styles(offered), asked, StyleMatching::GoogleFontsPackage)), expected);
        QCOMPARE(styleKey(matchStyle(styles(offered), asked, StyleMatching::Css)), css);
    }
};

LETTERWELL_TEST_MAIN(FontMatchingTest)
#include "font_matching_test.moc"
