// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The previews draw sizes and line heights as the chosen toolkit's code does, measured in the ink
// of ExampleText on the real window: fractional sizes unrounded (whole ones as crisp as a plain
// Text), and the first line where each toolkit places it in a line height.
#include "app_screen.h"
#include "ink_bounds.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "snippets/snippets.h"
#include "test_environment.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRawFont>

#include <cmath>
#include <memory>

class PreviewDrawingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;
    std::unique_ptr<QQuickItem> m_stage;

    // A white stage over the window with one text on it, in Roboto (shipped, so drawn at once).
    QQuickItem *show(const QString &element)
    {
        QQmlComponent component(m_app->window().engine());
        component.setData(QStringLiteral("import QtQuick\nimport Letterwell\n"
                                         "Rectangle { color: \"white\"; width: 900; height: 400; z: 1000\n%1\n}")
                              .arg(element)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/stage.qml")));
        m_stage.reset(qobject_cast<QQuickItem *>(component.create(qmlContext(m_app->root()))));
        if (!m_stage) {
            qWarning() << component.errors();
            return nullptr;
        }
        m_stage->setParentItem(m_app->window().contentItem());
        return m_stage->childItems().value(0);
    }

    // The ink of an ExampleText of Roboto in black on the stage.
    QRect ink(double size, double lineHeightFactor = 0, const QString &text = QStringLiteral("The quick brown fox"))
    {
        QQuickItem *shown = show(QStringLiteral("ExampleText { x: 10; y: 10; width: 880; family: \"Roboto\"; "
                                                "color: \"black\"; size: %1; lineHeightFactor: %2; text: \"%3\" }")
                                     .arg(size)
                                     .arg(lineHeightFactor)
                                     .arg(text));
        if (!shown)
            return {};
        return inkOfStage();
    }

    QRect inkOfStage()
    {
        QTest::qWait(50);
        m_app->window().update();
        return inkBounds(m_app->window().grabWindow().copy(0, 0, 900, 400).convertToFormat(QImage::Format_RGB32));
    }

    void chooseToolkit(const char *name) { m_app->application().snippets().setCodeFor(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
        m_app->window().resize(900, 600);
    }

    void cleanup()
    {
        m_stage.reset();
        m_app.reset();
    }

    // Qt makes fonts at whole sizes only; a preview scales by the rest, so that 30.9, 31.5 and
    // 32.1 differ as the code's sizes do, while a whole size draws exactly as a plain Text does.
    void fractionalSizesAreDrawnUnrounded()
    {
        const QRect at32 = ink(32.0);
        QVERIFY(at32.width() > 200);
        int previous = 0;
        for (double size : {30.9, 31.5, 32.1}) {
            const QRect drawn = ink(size);
            QVERIFY2(drawn.width() > previous, qPrintable(QString::number(size)));
            QVERIFY2(std::abs(drawn.width() - at32.width() * size / 32.0) <= 1.5, qPrintable(QString::number(size)));
            previous = drawn.width();
        }
        show(QStringLiteral("PlainText { x: 10; y: 10; font.family: \"Roboto\"; font.pixelSize: 32; color: \"black\"; "
                            "text: \"The quick brown fox\" }"));
        QCOMPARE(inkOfStage(), at32);

        // QML's code can name whole pixel sizes only, and its previews draw them.
        chooseToolkit("qml");
        QCOMPARE(ink(31.5).width(), at32.width());
        QCOMPARE(ink(31.4).width(), ink(31.0).width());
    }

    // The first line's ink in a line height of 3 × 20 px and 0.8 × 20 px, against the same text in
    // the font's own line height, whose baseline lies Qt's ascent down: each toolkit's baseline
    // from the font's ascent A and descent D, in a line L high.
    void firstLineSitsWhereTheToolkitPutsIt_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<double>("factor");
        for (const char *toolkit : {"flutter", "css", "qml", "compose"}) {
            QTest::addRow("%s, 3.0", toolkit) << QString::fromLatin1(toolkit) << 3.0;
            QTest::addRow("%s, 0.8", toolkit) << QString::fromLatin1(toolkit) << 0.8;
        }
    }
    void firstLineSitsWhereTheToolkitPutsIt()
    {
        QFETCH(QString, toolkit);
        QFETCH(double, factor);
        m_app->application().snippets().setCodeFor(toolkit);
        const double size = 20;
        QQuickItem *natural = show(QStringLiteral("ExampleText { family: \"Roboto\"; size: 20 }"));
        QVERIFY(natural);
        const QFont roboto = natural->property("font").value<QFont>();
        // The others lay lines out with the file's hhea heights (Roboto asks for no typographic
        // ones), Qt with its own ascent.
        const QRawFont raw = QRawFont::fromFont(roboto);
        const QByteArray hhea = raw.fontTable("hhea");
        const auto height = [&](int offset) {
            return qint16(quint8(hhea[offset]) << 8 | quint8(hhea[offset + 1])) * size / raw.unitsPerEm();
        };
        const double a = height(4);
        const double d = -height(6);
        const double qtAscent = QFontMetricsF(roboto).ascent();
        const double l = factor * size;
        double baseline = qtAscent; // Qt Quick's fixed height: the extra space under the glyphs
        if (toolkit == u"flutter")
            baseline = a * l / (a + d);
        else if (toolkit == u"css")
            baseline = (l - std::round(a) - std::round(d)) / 2 + std::round(a);
        else if (toolkit == u"compose")
            baseline = std::max(a * l / (a + d), a);

        const QRect own = ink(size);
        const QRect placed = ink(size, factor);
        QVERIFY(!own.isEmpty() && !placed.isEmpty());
        QVERIFY2(
            std::abs(placed.top() - own.top() - (baseline - qtAscent)) <= 1.0,
            qPrintable(QStringLiteral("moved %1, expected %2").arg(placed.top() - own.top()).arg(baseline - qtAscent)));
        // Two lines lie one line height apart.
        const QRect twoLines = ink(size, factor, QStringLiteral("Hxg\\nHxg"));
        const QRect oneLine = ink(size, factor, QStringLiteral("Hxg"));
        QVERIFY(std::abs(twoLines.bottom() - oneLine.bottom() - l) <= 1.0);
    }
};

LETTERWELL_TEST_MAIN(PreviewDrawingTest)
#include "preview_drawing_test.moc"
