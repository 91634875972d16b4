// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The detail screen's state objects without a window, each made on the parts of a fresh
// application: the bar (what each control stores and shows, its caption flags and resets), a
// pairing row (labels, swaps) and the screen's rows.
#include "catalogue/font_info.h"
#include "controls/size_slider.h"
#include "described_rows.h"
#include "detail/bottom_detail_properties_bar_state.h"
#include "detail/detail_page_state.h"
#include "detail/detail_rows_part.h"
#include "detail/pairing_cell_state.h"
#include "letterwell_application.h"
#include "snippets/snippets.h"
#include "state/base_font.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/swap_table.h"
#include "test_application.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>

#include <memory>

namespace {

// Builds just enough of a catalogue record for these tests; fields not set here keep the defaults
// of FontInfo. The method string is the lower-cased name, so "Lato" gives "lato". An absent
// pairings list and an empty one are different inputs, which is why the parameter is optional:
// detailRows expects no pairing rows for the first and the base family for the second.
FontInfo record(const QString &name, std::optional<QStringList> pairings, QStringList variants)
{
    FontInfo info;
    info.name = name;
    info.method = name.toLower();
    info.pairings = std::move(pairings);
    info.variants = std::move(variants);
    return info;
}

} // namespace

// addColumn and QFETCH pass values through Qt's meta-type system, so the optional list is
// registered for the pairings column of detailRows. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<QStringList>)

class DetailStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApplication> m_fixture;
    // Built on the properties and settings of the application in m_fixture, so it must go before
    // the fixture does. Declaring it second gives that order on destruction too.
    std::unique_ptr<SizeSlider> m_sizeSlider;

    // Valid only between init() and cleanup(), since it reaches through the fixture of the current
    // test.
    FontProperties &properties() const { return m_fixture->application().fontProperties(); }

    // The bar reads its starting flags when it is made, so a test that wants other starting values
    // must set the properties first. Tests hold the result in a local, which ends before cleanup()
    // takes away the slider and properties it refers to.
    std::unique_ptr<BottomDetailPropertiesBarState> makeBar() const
    {
        return std::make_unique<BottomDetailPropertiesBarState>(properties(), *m_sizeSlider);
    }

    // Makes a row for the family of the record paired with the given family. The view is built
    // from the record's address, so callers keep the record in a local declared before the row and
    // never pass a temporary.
    std::unique_ptr<PairingCellState> makePairingRow(const FontInfo &info, const QString &pairingFamily) const
    {
        auto row = std::make_unique<PairingCellState>(properties(), *m_sizeSlider, m_fixture->application().snippets(),
                                                      m_fixture->application().swapTable(),
                                                      m_fixture->application().catalogue());
        row->setInfo(FontInfoView(&info));
        row->setPairingFamily(pairingFamily);
        return row;
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so stored
    // properties, settings and swaps do not carry over. If the fixture cannot be opened, QVERIFY
    // returns before the slider dereferences it, and Qt Test skips the test function.
    void init()
    {
        m_fixture = TestApplication::open();
        QVERIFY(m_fixture);
        m_sizeSlider = std::make_unique<SizeSlider>(properties(), m_fixture->application().settings());
    }

    // The slider refers to objects of the application, so it is released first.
    void cleanup()
    {
        m_sizeSlider.reset();
        m_fixture.reset();
    }

    // The positions are chosen to show the rounding. Weights go to the nearest hundred (449 to
    // 400, 650 up to 700), letter spacing goes down to a tenth, and line spacing is shown as a
    // height: the factor times the size of the role, so 1.5 at size 20 reads 30.0.
    void barControlsStoreTheirRolesValue_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        // At the default size 20 and ratio 1.618: the title's line is 32.36 units.
        QTest::newRow("body weight") << false << "weight" << 449.0 << "fontWeight" << 400.0 << "w400";
        QTest::newRow("title weight") << true << "weight" << 650.0 << "fontWeight2" << 700.0 << "w700";
        QTest::newRow("body letter spacing") << false << "letterSpacing" << 2.37 << "letterSpacing" << 2.3 << "2.3";
        // Rounding down, not towards zero: -0.01 becomes -0.1, where truncation would give 0.
        QTest::newRow("title letter spacing") << true << "letterSpacing" << -0.01 << "letterSpacing2" << -0.1 << "-0.1";
        QTest::newRow("body line spacing") << false << "lineSpacing" << 1.5 << "lineSpacing" << 1.5 << "30.0";
        QTest::newRow("title line spacing") << true << "lineSpacing" << 1.0 << "lineSpacing2" << 1.0 << "32.4";
        // A position under the lower end is stored as 0.5, and the text is then "null" instead of
        // a height, as it is after a reset.
        QTest::newRow("title line spacing below its end")
            << true << "lineSpacing" << 0.3 << "lineSpacing2" << 0.5 << "null";
    }

    // Moves one control of one role, then checks the text shown, the property stored and that the
    // other role did not change.
    void barControlsStoreTheirRolesValue()
    {
        QFETCH(bool, title);
        QFETCH(QString, control);
        QFETCH(double, position);
        QFETCH(QString, property);
        QFETCH(double, stored);
        QFETCH(QString, text);
        const auto bar = makeBar();
        DetailBarRole &role = title ? *bar->title() : *bar->body();
        DetailBarRole &other = title ? *bar->body() : *bar->title();
        // The three texts are joined so that one comparison at the end covers all the controls of
        // the other role.
        const QString otherText = other.weightText() + other.letterSpacingText() + other.lineHeightText();

        // Any control name other than the first two falls through to line spacing, so a new kind
        // of control needs its own branch here.
        if (control == u"weight") {
            role.moveWeight(position);
            QCOMPARE(role.weightText(), text);
        } else if (control == u"letterSpacing") {
            role.moveLetterSpacing(position);
            QCOMPARE(role.letterSpacingText(), text);
        } else {
            role.moveLineSpacing(position);
            QCOMPARE(role.lineHeightText(), text);
        }
        // The property is read by name, because the name comes from the data row. An unknown name
        // yields an invalid variant that converts to 0, which no row expects, so a misspelt name
        // fails the test.
        QCOMPARE(properties().property(property.toLatin1().constData()).toDouble(), stored);
        // The other role keeps what it had.
        QCOMPARE(other.weightText() + other.letterSpacingText() + other.lineHeightText(), otherText);
    }

    // The flags are read from the properties once, at construction, and afterwards change only
    // through the bar's own moves and resets.
    void barFlagsStartFromThePropertiesAndFollowOnlyTheBar()
    {
        properties().setLetterSpacing2(1.0);
        properties().setLineSpacing(1.2);
        properties().setRatio(2.0);
        // Made after the three setters on purpose: each changed value must show as not default
        // from the start, while the two untouched ones show as default.
        const auto bar = makeBar();
        QVERIFY(bar->body()->letterSpacingIsDefault());
        QVERIFY(!bar->body()->lineSpacingIsDefault());
        QVERIFY(!bar->title()->letterSpacingIsDefault());
        QVERIFY(bar->title()->lineSpacingIsDefault());
        QVERIFY(!bar->ratioOnStep());

        // A reset by something else leaves the flags as they were.
        properties().setLetterSpacing2(0.0);
        properties().setRatio(FontProperties::defaultRatio);
        QVERIFY(!bar->title()->letterSpacingIsDefault());
        QVERIFY(!bar->ratioOnStep());

        // 0.05 rounds down to 0.0, which the property already holds after the direct reset above.
        // The flag must therefore be updated by the move itself and cannot wait for a change of
        // the value.
        bar->title()->moveLetterSpacing(0.05);
        QVERIFY(bar->title()->letterSpacingIsDefault());
        bar->body()->resetLineSpacing();
        QVERIFY(bar->body()->lineSpacingIsDefault());
        QCOMPARE(properties().lineSpacing(), FontProperties::unsetLineSpacing);
    }

    // Positions close to a step are pulled onto it (1.65 to 1.618), while 1.7 is far enough away
    // to stay as it is.
    void barRatioSnapsAndResets_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("onStep");
        QTest::addColumn<QString>("text");
        QTest::newRow("near the first step") << 1.65 << 1.618 << true << "1.618";
        QTest::newRow("free") << 1.7 << 1.7 << false << "1.700";
        // The expected ratio is taken from the step table because QCOMPARE allows doubles only a
        // tiny relative difference; the text shows just three decimals.
        QTest::newRow("near the square") << 2.6 << ratioSteps[1] << true << "2.618";
    }

    void barRatioSnapsAndResets()
    {
        QFETCH(double, position);
        QFETCH(double, ratio);
        QFETCH(bool, onStep);
        QFETCH(QString, text);
        const auto bar = makeBar();
        bar->moveRatio(position);
        QCOMPARE(properties().ratio(), ratio);
        QCOMPARE(bar->ratioOnStep(), onStep);
        QCOMPARE(bar->ratioText(), text);
        // After the free position this also checks that a reset puts the on-step flag back to
        // true.
        bar->resetRatio();
        QCOMPARE(properties().ratio(), FontProperties::defaultRatio);
        QVERIFY(bar->ratioOnStep());
    }

    void barResetsRestoreEachRolesDefaults()
    {
        const auto bar = makeBar();
        // Both roles are moved off their defaults, so that resetting only the title shows whether
        // a reset reaches into the body.
        for (DetailBarRole *role : {bar->body(), bar->title()}) {
            role->moveWeight(800);
            role->moveLetterSpacing(3.0);
            role->moveLineSpacing(2.0);
            role->setItalic(true);
        }
        QVERIFY(properties().italic() && properties().italic2());
        bar->title()->resetWeight();
        bar->title()->resetLetterSpacing();
        bar->title()->resetLineSpacing();
        QCOMPARE(properties().fontWeight2(), FontProperties::defaultWeight);
        // Compared with 0.0, QCOMPARE has no tolerance left, so the reset has to store exactly
        // zero.
        QCOMPARE(properties().letterSpacing2(), 0.0);
        QCOMPARE(properties().lineSpacing2(), FontProperties::unsetLineSpacing);
        QCOMPARE(bar->title()->lineHeightText(), QStringLiteral("null"));
        // The body keeps its settings, and a reset leaves the italics alone.
        QCOMPARE(properties().fontWeight(), 800);
        QCOMPARE(properties().letterSpacing(), 3.0);
        QCOMPARE(properties().lineSpacing(), 2.0);
        QVERIFY(properties().italic2());
    }

    // 20.5 tells the rounding rules apart: half away from zero gives 21, half to even would give
    // 20.
    void barSizeFollowsTheIntegerSizePreference_data()
    {
        QTest::addColumn<bool>("integerSizes");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("fractions") << false << 20.5 << "20.5";
        QTest::newRow("whole sizes, half away from zero") << true << 21.0 << "21.0";
    }

    void barSizeFollowsTheIntegerSizePreference()
    {
        QFETCH(bool, integerSizes);
        QFETCH(double, stored);
        QFETCH(QString, text);
        const auto bar = makeBar();
        // Set after the bar is made, so the preference has to be in force at the time of the move
        // and not only at construction.
        m_fixture->application().settings().setIntFontSize(integerSizes);
        bar->moveSize(20.5);
        QCOMPARE(properties().fontSize(), stored);
        QCOMPARE(bar->sizeText(), text);
    }

    // The title comes first in a label, at 20 × 1.618 = 32.36, shown as 32.4 or as 32 with whole
    // sizes. A swap exchanges the families, while the sizes stay with the title and body places.
    void pairingRowLabelsAndSwaps_data()
    {
        QTest::addColumn<bool>("integerSizes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("swappedLabel");
        QTest::newRow("one decimal") << false << "Merriweather (32.4) - Lato (20.0)"
                                     << "Lato (32.4) - Merriweather (20.0)";
        QTest::newRow("whole sizes") << true << "Merriweather (32) - Lato (20)"
                                     << "Lato (32) - Merriweather (20)";
    }

    void pairingRowLabelsAndSwaps()
    {
        QFETCH(bool, integerSizes);
        QFETCH(QString, label);
        QFETCH(QString, swappedLabel);
        m_fixture->application().settings().setIntFontSize(integerSizes);
        const FontInfo lato = record(QStringLiteral("Lato"), QStringList{QStringLiteral("Merriweather")}, {});
        // Before a swap the pairing family is the title and the family of the record is the body.
        const auto row = makePairingRow(lato, QStringLiteral("Merriweather"));
        QVERIFY(!row->swapped());
        QCOMPARE(row->label(), label);

        row->swap();
        QVERIFY(row->swapped());
        QCOMPARE(row->titleFamily(), QStringLiteral("Lato"));
        QCOMPARE(row->bodyFamily(), QStringLiteral("Merriweather"));
        QCOMPARE(row->label(), swappedLabel);
        // The key is the family of the record, then the pairing family, and it keeps that order
        // after the swap. Comparing with a filled optional also fails when no entry was stored at
        // all.
        QCOMPARE(m_fixture->application().swapTable().find(QStringLiteral("Lato-Merriweather")),
                 std::optional<bool>(true));

        // A row made again for the same two families starts swapped; another family's screen does not.
        QVERIFY(makePairingRow(lato, QStringLiteral("Merriweather"))->swapped());
        // Shares the pairing family but has another first half of the key, so the stored swap must
        // not apply to it.
        const FontInfo lora = record(QStringLiteral("Lora"), QStringList{QStringLiteral("Merriweather")}, {});
        QVERIFY(!makePairingRow(lora, QStringLiteral("Merriweather"))->swapped());
    }

    // The row is made before the properties change, so it has to give current values: the title
    // size is 10 × 2 = 20, and setting the title weight leaves the body at 400.
    void pairingRowFollowsTheSizeAndWeights()
    {
        const FontInfo lato = record(QStringLiteral("Lato"), QStringList{QStringLiteral("Merriweather")}, {});
        const auto row = makePairingRow(lato, QStringLiteral("Merriweather"));
        properties().setFontSize(10.0);
        properties().setRatio(2.0);
        properties().setFontWeight2(700);
        QCOMPARE(row->titleSize(), 20.0);
        QCOMPARE(row->bodySize(), 10.0);
        QCOMPARE(row->titleWeight(), 700);
        QCOMPARE(row->bodyWeight(), 400);
        QCOMPARE(row->label(), QStringLiteral("Merriweather (20.0) - Lato (10.0)"));
    }

    // Each expected row is written as its kind, a colon and its text. The cases separate a missing
    // record, a missing pairings list, an empty list and a list that already names the base
    // family, Roboto here, which must not appear twice.
    void detailRows_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<std::optional<QStringList>>("pairings");
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<QStringList>("rows");
        const QStringList styles{QStringLiteral("regular"), QStringLiteral("700italic")};
        // The styles are filled in although none may appear, since without a record the view is
        // null and the list has to stay empty.
        QTest::newRow("no record: no rows") << false << std::optional<QStringList>() << styles << QStringList();
        QTest::newRow("no pairings list: styles only")
            << true << std::optional<QStringList>() << styles
            << QStringList{"header:STYLES", "style:regular", "style:700italic",
                           "features:",     "divider:",      "header:FONT PAIRINGS"};
        QTest::newRow("empty pairings list: the base family")
            << true << std::optional<QStringList>(QStringList()) << styles
            << QStringList{"header:STYLES", "style:regular",        "style:700italic", "features:",
                           "divider:",      "header:FONT PAIRINGS", "pairing:Roboto"};
        QTest::newRow("no styles, listed base family once")
            << true << std::optional<QStringList>(QStringList{QStringLiteral("Roboto")}) << QStringList()
            << QStringList{"header:STYLES", "features:", "divider:", "header:FONT PAIRINGS", "pairing:Roboto"};
    }

    void detailRows()
    {
        QFETCH(bool, hasRecord);
        QFETCH(std::optional<QStringList>, pairings);
        QFETCH(QStringList, variants);
        QFETCH(QStringList, rows);
        const FontInfo lato = record(QStringLiteral("Lato"), pairings, variants);
        DetailPageState state(properties(), m_fixture->application().baseFont(), m_fixture->application().webFonts());
        // Attached before setInfo so that the model's change signals are checked as the rows
        // arrive; its findings are reported as test failures.
        QAbstractItemModelTester tester(state.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.setInfo(hasRecord ? FontInfoView(&lato) : FontInfoView());
        QCOMPARE(describedRows(*state.rows()), rows);
    }

    // The second list is what the same part shows after the family is replaced. The features row
    // belongs to the styles part, and the divider appears only when all rows are shown.
    void detailRowsParts_data()
    {
        QTest::addColumn<DetailRowsPart::Part>("part");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("rowsOfTheNextFamily");
        QTest::newRow("all")
            << DetailRowsPart::All
            << QStringList{"header:STYLES", "style:regular",        "style:700italic",      "features:",
                           "divider:",      "header:FONT PAIRINGS", "pairing:Merriweather", "pairing:Roboto"}
            << QStringList{
                   "header:STYLES", "style:300", "features:", "divider:", "header:FONT PAIRINGS", "pairing:Roboto"};
        QTest::newRow("styles") << DetailRowsPart::Styles
                                << QStringList{"header:STYLES", "style:regular", "style:700italic", "features:"}
                                << QStringList{"header:STYLES", "style:300", "features:"};
        QTest::newRow("pairings") << DetailRowsPart::Pairings
                                  << QStringList{"header:FONT PAIRINGS", "pairing:Merriweather", "pairing:Roboto"}
                                  << QStringList{"header:FONT PAIRINGS", "pairing:Roboto"};
    }

    // A part of the rows follows its part and the screen's rows, which the detail screen replaces
    // all at once for another family.
    void detailRowsParts()
    {
        QFETCH(DetailRowsPart::Part, part);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, rowsOfTheNextFamily);
        const FontInfo lato = record(QStringLiteral("Lato"), QStringList{QStringLiteral("Merriweather")},
                                     {QStringLiteral("regular"), QStringLiteral("700italic")});
        // Its empty pairings list leads to the base family as the only pairing, and its single
        // style makes the row count differ from that of the first family.
        const FontInfo oswald = record(QStringLiteral("Oswald"), QStringList(), {QStringLiteral("300")});
        DetailPageState state(properties(), m_fixture->application().baseFont(), m_fixture->application().webFonts());
        DetailRowsPart shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Connected while the screen still has no rows; the part is chosen after they arrive. The
        // test thus covers a change of part over existing rows and, with the second setInfo, a
        // replacement of rows under a fixed part.
        shown.setRows(state.rows());
        state.setInfo(FontInfoView(&lato));
        shown.setPart(part);
        QCOMPARE(describedRows(shown), rows);
        state.setInfo(FontInfoView(&oswald));
        QCOMPARE(describedRows(shown), rowsOfTheNextFamily);
    }

    // The header size is the preview size times the ratio twice: 10 × 1.618 × 1.618 is about
    // 26.18. The size is set after the state is made, so the value must follow the property.
    void detailHeaderSizeFollowsThePreviewSize()
    {
        DetailPageState state(properties(), m_fixture->application().baseFont(), m_fixture->application().webFonts());
        properties().setFontSize(10.0);
        QCOMPARE(state.headerSize(), 10.0 * 1.618 * 1.618);
    }
};

// The class has Q_OBJECT in a source file, so the moc output is included below, after the class
// definition. Qt Test finds the test functions, as private slots, through that meta-object.
LETTERWELL_TEST_MAIN(DetailStateTest)
#include "detail_state_test.moc"
