// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/theme.h"
#include "test_environment.h"

// The light and the dark theme, role by role.
class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void everyRoleOfBothThemes_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        const auto argb = [](QRgb value) { return QColor::fromRgba(value); };
        const QColor white(Qt::white);
        const QColor black(Qt::black);
        QTest::newRow("primary") << "primaryColor" << argb(0xFF2196F3) << argb(0xFF212121);
        QTest::newRow("accent") << "accentColor" << argb(0xFF40C4FF) << argb(0xFFF48FB1);
        QTest::newRow("background") << "backgroundColor" << white << argb(0xFF424242);
        QTest::newRow("app bar") << "appBarColor" << argb(0xFF2196F3) << argb(0xFF616161);
        QTest::newRow("app bar foreground") << "appBarForegroundColor" << white << white;
        QTest::newRow("bottom bar") << "bottomBarColor" << white << argb(0xFF424242);
        QTest::newRow("body text") << "bodyTextColor" << black << white;
        QTest::newRow("large body text") << "largeBodyTextColor" << argb(0x78000000) << argb(0x78FFFFFF);
        QTest::newRow("slider active") << "sliderActiveColor" << argb(0xFF40C4FF) << argb(0xFF2196F3);
        QTest::newRow("slider inactive") << "sliderInactiveColor" << argb(0x5440C4FF) << argb(0x642196F3);
        QTest::newRow("switch thumb") << "switchThumbColor" << argb(0xFF757575) << QColor();
        QTest::newRow("switch track") << "switchTrackColor" << argb(0xFFBBDEFB) << QColor();
        // The dark theme's value texts depart from the app bar's shadow colour to stay readable.
        QTest::newRow("value text") << "valueTextColor" << black << white;
    }

    void everyRoleOfBothThemes()
    {
        QFETCH(QString, role);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        const auto roleOf = [&](const Theme &theme) {
            return Theme::staticMetaObject.property(Theme::staticMetaObject.indexOfProperty(qPrintable(role)))
                .readOnGadget(&theme)
                .value<QColor>();
        };
        QCOMPARE(roleOf(getTheme(Brightness::Light)), light);
        QCOMPARE(roleOf(getTheme(Brightness::Dark)), dark);
    }

    void textSizesAndBrightness()
    {
        for (const Theme &theme : {lightThemeWithSize(), darkThemeWithSize()}) {
            QCOMPARE(theme.titleTextSize, 14);
            QCOMPARE(theme.bodyTextSize, 14);
            QCOMPARE(theme.largeBodyTextSize, 14);
        }
        QVERIFY(!getTheme(Brightness::Light).dark);
        QVERIFY(getTheme(Brightness::Dark).dark);
        QCOMPARE(getTheme(Brightness::Dark), darkThemeWithSize());
    }

    void valueTextsAreReadableOnTheBottomBars()
    {
        // WCAG contrast ratio of two opaque colours.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        for (const Theme &theme : {lightThemeWithSize(), darkThemeWithSize()}) {
            const double a = luminance(theme.valueTextColor) + 0.05;
            const double b = luminance(theme.bottomBarColor) + 0.05;
            QVERIFY2(std::max(a, b) / std::min(a, b) >= 4.5, theme.dark ? "dark" : "light");
        }
    }
};

LETTERWELL_TEST_MAIN(ThemeTest)
#include "theme_test.moc"
