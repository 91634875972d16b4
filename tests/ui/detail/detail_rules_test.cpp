// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the detail screen that need no window: what its bar's sliders store and its value
// texts read, how a pairing row sizes and labels its families, and which pairing rows a record
// gets.
#include "catalogue/font_info.h"
#include "detail/bottom_detail_properties_bar_state.h"
#include "detail/detail_page_state.h"
#include "detail/pairing_cell_state.h"
#include "fonts/web_font_loader.h"
#include "snippets/snippet_composer.h"
#include "standard_output_capture.h"
#include "test_environment.h"
#include "util/number_format.h"

#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// The loader knows the two manifest families and the shipped ones (Roboto, Bebas Neue); its file
// server is a closed port.
const QByteArray manifestText = "Lato\tregular=/s/lato/v1/regular.ttf\n"
                                "Merriweather\tregular=/s/merriweather/v1/regular.ttf\n";

FontInfo record(const QString &name, std::optional<QStringList> pairings)
{
    FontInfo info;
    info.name = name;
    info.method = name.toLower();
    info.pairings = std::move(pairings);
    info.variants = QStringList{QStringLiteral("regular")};
    return info;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QStringList>)

class DetailRulesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_cache;
    std::unique_ptr<WebFontLoader> m_loader;

private slots:
    void init()
    {
        m_loader = std::make_unique<WebFontLoader>(
            WebFontSources{FontManifest::parse(manifestText), m_cache.path(), QStringLiteral("http://127.0.0.1:1")});
    }

    void cleanup() { m_loader.reset(); }

    void slidersStoreRoundedValues_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("stored");
        QTest::newRow("weight 449") << "weight" << 449.0 << 400.0;
        QTest::newRow("weight 450 rounds up") << "weight" << 450.0 << 500.0;
        QTest::newRow("weight 900") << "weight" << 900.0 << 900.0;
        QTest::newRow("weight 100") << "weight" << 100.0 << 100.0;
        QTest::newRow("weight 649.9") << "weight" << 649.9 << 600.0;
        QTest::newRow("spacing 0.09 cuts to 0") << "letterSpacing" << 0.09 << 0.0;
        QTest::newRow("spacing -0.01 cuts down") << "letterSpacing" << -0.01 << -0.1;
        QTest::newRow("spacing -0.05 cuts down") << "letterSpacing" << -0.05 << -0.1;
        QTest::newRow("spacing 2.37") << "letterSpacing" << 2.37 << 2.3;
        QTest::newRow("spacing -3") << "letterSpacing" << -3.0 << -3.0;
        QTest::newRow("spacing 10") << "letterSpacing" << 10.0 << 10.0;
        QTest::newRow("line spacing at its end") << "lineSpacing" << 0.5 << 0.5;
        QTest::newRow("line spacing below") << "lineSpacing" << 0.3 << 0.5;
        QTest::newRow("line spacing just above") << "lineSpacing" << 0.5000001 << 0.5000001;
        QTest::newRow("line spacing 1.37 as is") << "lineSpacing" << 1.37 << 1.37;
    }

    void slidersStoreRoundedValues()
    {
        QFETCH(QString, slider);
        QFETCH(double, position);
        QFETCH(double, stored);
        if (slider == u"weight")
            QCOMPARE(sliderWeight(position), int(stored));
        else if (slider == u"letterSpacing")
            QCOMPARE(sliderLetterSpacing(position), stored);
        else
            QCOMPARE(sliderLineSpacing(position), stored);
    }

    void letterSpacingNeverStoresNegativeZero()
    {
        const double spacing = sliderLetterSpacing(-0.0);
        QCOMPARE(spacing, 0.0);
        QVERIFY(!std::signbit(spacing));
        QCOMPARE(formatOneDecimal(spacing), QStringLiteral("0.0"));
    }

    void ratioSnapsToTheFirstCloseStep_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("onStep");
        QTest::addColumn<QString>("text");
        QTest::newRow("near 1.618") << 1.65 << 1.618 << true << "1.618";
        QTest::newRow("free") << 1.7 << 1.7 << false << "1.700";
        QTest::newRow("near the square") << 2.6 << 2.6179240000000004 << true << "2.618";
        QTest::newRow("near the cube") << 4.19 << 4.235801032000001 << true << "4.236";
        QTest::newRow("lowest") << 1.0 << 1.0 << false << "1.000";
        // The difference is computed in doubles and must be below the tolerance: positions 0.05
        // from a step in decimals do not snap where the computed difference is 0.05 or more...
        QTest::newRow("0.05 below 1.618") << 1.568 << 1.568 << false << "1.568";
        QTest::newRow("0.05 below the square") << 2.567924 << 2.567924 << false << "2.568";
        QTest::newRow("0.05 below the cube") << 4.185801032 << 4.185801032 << false << "4.186";
        // ...and do where it comes out just below (1.668 - 1.618 = 0.049999999999999822).
        QTest::newRow("0.05 above 1.618") << 1.668 << 1.618 << true << "1.618";
        QTest::newRow("beyond the tolerance") << 1.67 << 1.67 << false << "1.670";
    }

    void ratioSnapsToTheFirstCloseStep()
    {
        QFETCH(double, position);
        QFETCH(double, stored);
        QFETCH(bool, onStep);
        QFETCH(QString, text);
        const SliderRatio ratio = sliderRatio(position);
        QCOMPARE(ratio.onStep, onStep);
        QCOMPARE(ratio.ratio, stored);
        QCOMPARE(formatThreeDecimals(ratio.ratio), text);
    }

    void ratioStepsAreTheProductsInDoublePrecision()
    {
        QCOMPARE(ratioSteps[0], 1.618);
        QCOMPARE(ratioSteps[1], 2.6179240000000004);
        QCOMPARE(ratioSteps[2], 4.235801032000001);
        QVERIFY(isRatioStep(1.618) && isRatioStep(2.6179240000000004) && isRatioStep(4.235801032000001));
        QVERIFY(!isRatioStep(2.618) && !isRatioStep(1.62));
    }

    void valueTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("weight") << weightValueText(400) << "w400";
        QTest::newRow("unset line height") << lineHeightValueText(0.5, 20) << "null";
        QTest::newRow("title line height") << lineHeightValueText(1.0, 20 * 1.618) << "32.4";
        QTest::newRow("body line height") << lineHeightValueText(1.5, 20) << "30.0";
        QTest::newRow("line height at a fractional size") << lineHeightValueText(0.6, 10) << "6.0";
        QTest::newRow("three decimals, exact half away from zero") << formatThreeDecimals(0.0625) << "0.063";
        QTest::newRow("three decimals, negative half") << formatThreeDecimals(-0.0625) << "-0.063";
        QTest::newRow("three decimals, not a real half") << formatThreeDecimals(1.0005) << "1.000";
        QTest::newRow("whole, half away from zero") << formatWhole(32.5) << "33";
        QTest::newRow("whole, small negative") << formatWhole(-0.4) << "0";
    }

    void valueTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void pairingLabelWritesTheSizesItDraws_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("integerSizes");
        QTest::addColumn<double>("titleSize");
        QTest::addColumn<double>("bodySize");
        QTest::addColumn<QString>("label");
        QTest::newRow("one decimal") << 20.0 << 1.618 << false << 20 * 1.618 << 20.0
                                     << "Merriweather (32.4) - Lato (20.0)";
        QTest::newRow("whole sizes") << 20.0 << 1.618 << true << 32.0 << 20.0 << "Merriweather (32) - Lato (20)";
        QTest::newRow("whole sizes from fractions")
            << 20.4 << 1.618 << true << 33.0 << 20.0 << "Merriweather (33) - Lato (20)";
        QTest::newRow("fractions kept") << 20.4 << 1.618 << false << 20.4 * 1.618 << 20.4
                                        << "Merriweather (33.0) - Lato (20.4)";
        QTest::newRow("body half rounds up") << 20.5 << 1.0 << true << 21.0 << 21.0 << "Merriweather (21) - Lato (21)";
    }

    void pairingLabelWritesTheSizesItDraws()
    {
        QFETCH(double, size);
        QFETCH(double, ratio);
        QFETCH(bool, integerSizes);
        QFETCH(double, titleSize);
        QFETCH(double, bodySize);
        QFETCH(QString, label);
        const PairingSizes sizes = pairingSizes(size, ratio, integerSizes);
        QCOMPARE(sizes.title, titleSize);
        QCOMPARE(sizes.body, bodySize);
        QCOMPARE(pairingLabel(QStringLiteral("Merriweather"), sizes.titleText, QStringLiteral("Lato"), sizes.bodyText),
                 label);
    }

    void pairingSnippetKeepsUnroundedSizesWhileTheLabelRounds()
    {
        // 20.4 × 1.618 = 33.0072: the row shows 33 with whole sizes, the code line 33.0 and 20.4.
        SnippetSettings settings;
        settings.fontSize = 20.4;
        QCOMPARE(pairingSizes(20.4, 1.618, true).titleText, QStringLiteral("33"));
        QCOMPARE(pairingSnippet(QStringLiteral("lato"), QStringLiteral("merriweather"), false, settings),
                 QStringLiteral("final titleStyle = GoogleFonts.merriweather(fontSize: 33.0);\n"
                                "final textStyle = GoogleFonts.lato(fontSize: 20.4);"));
    }

    void pairingRows_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<std::optional<QStringList>>("pairings");
        QTest::addColumn<QString>("baseFamily");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("lines");
        const auto list = [](std::initializer_list<const char *> names) {
            QStringList result;
            for (const char *name : names)
                result.append(QString::fromLatin1(name));
            return std::optional<QStringList>(result);
        };
        const QString robotoLine = QStringLiteral("font = Roboto regular, ready from shipped");
        QTest::newRow("no list: nothing, not even the base family")
            << "Lato" << std::optional<QStringList>() << "Roboto" << QStringList() << QStringList();
        QTest::newRow("empty list: the base family")
            << "Lato" << list({}) << "Roboto" << QStringList{"Roboto"} << QStringList{robotoLine};
        QTest::newRow("base family appended last")
            << "Lato" << list({"Merriweather", "Bebas Neue"}) << "Roboto"
            << QStringList{"Merriweather", "Bebas Neue", "Roboto"} << QStringList{robotoLine};
        QTest::newRow("base family listed: once, in its place")
            << "Lato" << list({"Roboto", "Merriweather"}) << "Roboto" << QStringList{"Roboto", "Merriweather"}
            << QStringList();
        QTest::newRow("the base family's own screen")
            << "Roboto" << list({"Lato"}) << "Roboto" << QStringList{"Lato"} << QStringList();
        QTest::newRow("unknown partners left out")
            << "Lato" << list({"Nowhere Sans", "Merriweather", "Gone Serif"}) << "Roboto"
            << QStringList{"Merriweather", "Roboto"}
            << QStringList{"getFont failed: Nowhere Sans", "getFont failed: Gone Serif", robotoLine};
        QTest::newRow("unknown base family") << "Lato" << list({"Merriweather"}) << "Nowhere Sans"
                                             << QStringList{"Merriweather"} << QStringList{"getFont failed: basefont"};
        QTest::newRow("listed but unknown base family: left out, not appended")
            << "Lato" << list({"Nowhere Sans", "Merriweather"}) << "Nowhere Sans" << QStringList{"Merriweather"}
            << QStringList{"getFont failed: Nowhere Sans"};
        QTest::newRow("names compared exactly") << "Lato" << list({"roboto"}) << "Roboto" << QStringList{"Roboto"}
                                                << QStringList{"getFont failed: roboto", robotoLine};
    }

    void pairingRows()
    {
        QFETCH(QString, family);
        QFETCH(std::optional<QStringList>, pairings);
        QFETCH(QString, baseFamily);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, lines);
        StandardOutputCapture output;
        const QStringList built = buildPairings(record(family, pairings), baseFamily, *m_loader);
        output.stop();
        QStringList written;
        for (const QByteArray &line : output.lines())
            written.append(QString::fromUtf8(line));
        QCOMPARE(built, rows);
        QCOMPARE(written, lines);
    }
};

LETTERWELL_TEST_MAIN(DetailRulesTest)
#include "detail_rules_test.moc"
