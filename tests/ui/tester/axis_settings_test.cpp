// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the axes' sliders of the detail bar store for a position and show, and their model; how the
// screens write axis numbers and ranges.
#include "catalogue/axis_numbers.h"
#include "test_environment.h"
#include "tester/axis_settings_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

const FontAxis weight{QStringLiteral("wght"), 100, 1000, 400, 1};
const FontAxis width{QStringLiteral("wdth"), 25, 151, 100, 0.1};
const FontAxis cursive{QStringLiteral("CRSV"), 0, 1, 0.5, 0.01};
const FontAxis slant{QStringLiteral("slnt"), -10, 0, 0, 1};

} // namespace

class AxisSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // A position is kept to the axis's step and range, with the step's decimals, so that the
    // default compares equal however the slider reached it; arrow keys move by a step, or by ten
    // or a hundred where the range holds more than 200 of them.
    void positionsFollowTheStep_data()
    {
        QTest::addColumn<FontAxis>("axis");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("keyStep");
        QTest::newRow("weight, rounded") << weight << 450.6 << 451.0 << "451" << 10.0;
        QTest::newRow("weight beyond the range") << weight << 1200.0 << 1000.0 << "1000" << 10.0;
        QTest::newRow("width, tenths") << width << 75.46 << 75.5 << "75.5" << 1.0;
        QTest::newRow("width's default reached from below") << width << 99.99 << 100.0 << "100.0" << 1.0;
        QTest::newRow("hundredths") << cursive << 0.555 << 0.56 << "0.56" << 0.01;
        QTest::newRow("negative slant") << slant << -4.6 << -5.0 << u"\u22125"_qs << 1.0;
        QTest::newRow("slant just below zero") << slant << -0.2 << 0.0 << "0" << 1.0;
    }

    void positionsFollowTheStep()
    {
        QFETCH(FontAxis, axis);
        QFETCH(double, position);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(double, keyStep);
        const double value = axisValueFor(axis, position);
        QCOMPARE(value, stored);
        QCOMPARE(axisValueText(axis, value), shown);
        QCOMPARE(axisSliderRange(axis).step, keyStep);
    }

    // A range is written with an en dash between whole or decimal numbers, and with "to" and minus
    // signs where an end is negative, never with a hyphen; a line never breaks within it.
    void rangesAreWrittenAsInPrint_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole numbers") << 100.0 << 1000.0 << u"100\u2013\u20601000"_qs;
        QTest::newRow("decimals, each end its own") << 0.5 << 1.25 << u"0.5\u2013\u20601.25"_qs;
        QTest::newRow("both ends negative") << -305.0 << -98.0 << u"\u2212305\u00a0to\u00a0\u221298"_qs;
        QTest::newRow("negative to zero") << -10.0 << 0.0 << u"\u221210\u00a0to\u00a00"_qs;
        QTest::newRow("across zero") << -0.5 << 150.0 << u"\u22120.5\u00a0to\u00a0150"_qs;
        QTest::newRow("a negative that rounds to zero") << -0.001 << 1.0 << u"0\u2013\u20601"_qs;
    }

    void rangesAreWrittenAsInPrint()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, shown);
        QCOMPARE(axisRangeText(min, max), shown);
    }

    // The model holds a value per axis from its default; a move, or a reset, changes one row.
    void modelHoldsAValuePerAxis()
    {
        AxisSettingsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setAxes({weight, width});
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(!model.anyMoved());
        QCOMPARE(model.data(model.index(1), AxisSettingsModel::NameRole).toString(), QStringLiteral("Width"));
        QCOMPARE(model.data(model.index(1), AxisSettingsModel::DefaultPositionRole).toDouble(), 75.0 / 126.0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.move(1, 75));
        QVERIFY(!model.move(1, 75.01)); // the same value once stepped
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.values(), (AxisValues{{QStringLiteral("wght"), 400}, {QStringLiteral("wdth"), 75}}));
        QVERIFY(model.anyMoved());
        QCOMPARE(model.data(model.index(1), AxisSettingsModel::IsDefaultRole).toBool(), false);
        QVERIFY(model.reset(1));
        QVERIFY(!model.anyMoved());
        QVERIFY(!model.move(5, 1));
    }
};

LETTERWELL_TEST_MAIN(AxisSettingsTest)
#include "axis_settings_test.moc"
