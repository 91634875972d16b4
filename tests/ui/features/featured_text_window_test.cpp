// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own text item on the real window (xcb, where the scene graph draws glyphs; ctest
// runs it with OpenGL and with the software renderer): it takes a Text's place exactly (size,
// lines, pixels) when no feature changes the glyphs, and draws the file's other glyphs when one
// does.
#include "app_screen.h"
#include "features/featured_text.h"
#include "font_fixtures.h"
#include "glyph_run_nodes.h"
#include "main_window.h"
#include "test_environment.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>

namespace {

const QString pangram = QStringLiteral("The quick brown fox jumps over the lazy dog.");

// How many pixels of two pictures of dark text on white differ by more than the rounding of the
// antialiased edges (a few levels of grey where the scene graph places a glyph a hair apart).
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x)
            differing += std::abs(qGray(left.pixel(x, y)) - qGray(right.pixel(x, y))) > 8;
    }
    return differing;
}

} // namespace

class FeaturedTextWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;
    std::unique_ptr<QQuickItem> m_stage;
    QString m_family;

    // A Text and a FeaturedText of the same text in the same font, one above the other on white.
    bool stage(const QString &text, double width, double lineHeight, const QStringList &features)
    {
        QQmlComponent component(m_app->window().engine());
        component.setData(QStringLiteral(R"(import QtQuick
import Letterwell
Rectangle {
    property string shown
    property real lineWidth
    property real fixedHeight
    property list<string> switched
    color: "white"; width: 900; height: 600; z: 1000
    PlainText {
        objectName: "text"; x: 10; y: 10; width: parent.lineWidth; color: "black"
        font.family: "%1"; font.pixelSize: 20; text: parent.shown; wrapMode: Text.Wrap
        lineHeightMode: parent.fixedHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: parent.fixedHeight > 0 ? parent.fixedHeight : 1
    }
    FeaturedText {
        objectName: "featured"; x: 10; y: 310; width: parent.lineWidth; color: "black"
        font.family: "%1"; font.pixelSize: 20; text: parent.shown; features: parent.switched
        lineHeight: parent.fixedHeight
    }
})")
                              .arg(m_family)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/stage.qml")));
        m_stage.reset(qobject_cast<QQuickItem *>(component.create(qmlContext(m_app->root()))));
        if (!m_stage)
            return false;
        m_stage->setProperty("shown", text);
        m_stage->setProperty("lineWidth", width);
        m_stage->setProperty("fixedHeight", lineHeight);
        m_stage->setProperty("switched", features);
        m_stage->setParentItem(m_app->window().contentItem());
        return true;
    }

    QQuickItem *staged(const char *name) const { return m_app->find(QString::fromLatin1(name), m_stage.get()); }

    QImage picture(const char *name) const
    {
        const QImage window = m_app->window().grabWindow();
        const QRectF area = staged(name)->mapRectToScene(QRectF(0, 0, 880, 290));
        return window.copy(area.toAlignedRect());
    }

private slots:
    void initTestCase()
    {
        const int id = QFontDatabase::addApplicationFontFromData(montserratRegular());
        QVERIFY(id >= 0);
        m_family = QFontDatabase::applicationFontFamilies(id).value(0);
    }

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

    // Without a feature that changes the glyphs, the same size, lines and pixels as the Text.
    void takesATextsPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("lineHeight");
        QTest::addColumn<QStringList>("features");
        QTest::newRow("no feature, one line") << pangram << 880.0 << 0.0 << QStringList();
        QTest::newRow("no feature, wrapped") << pangram << 200.0 << 0.0 << QStringList();
        QTest::newRow("fixed line height") << pangram << 200.0 << 33.0 << QStringList();
        QTest::newRow("line breaks") << u"One\n\ntwo three"_qs << 880.0 << 0.0 << QStringList();
        QTest::newRow("a feature for other glyphs") << pangram << 200.0 << 0.0 << QStringList{u"tnum"_qs};
        QTest::newRow("empty") << QString() << 880.0 << 0.0 << QStringList{u"ss01"_qs};
    }
    void takesATextsPlace()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, lineHeight);
        QFETCH(QStringList, features);
        QVERIFY(stage(text, width, lineHeight, features));
        QQuickItem *plain = staged("text");
        QQuickItem *featured = staged("featured");
        QCOMPARE(featured->property("lineCount"), plain->property("lineCount"));
        QCOMPARE(featured->implicitHeight(), plain->implicitHeight());
        // (A Text's implicit width with line breaks counts more than its widest line.)
        if (!text.contains(u'\n')) {
            QVERIFY2(
                std::abs(featured->implicitWidth() - plain->implicitWidth()) < 0.5,
                qPrintable(QStringLiteral("%1, Text %2").arg(featured->implicitWidth()).arg(plain->implicitWidth())));
        }
        // The scene graph's own glyph nodes draw the runs, as they draw every Text.
        if (!GlyphRunNodes::drawnAsText())
            QSKIP(
                "the featured text is painted on this Qt, not drawn as Qt Quick draws text: port glyph_run_nodes.cpp");
        QTest::qWait(50);
        QCOMPARE(differingPixels(picture("featured"), picture("text")), 0);
    }

    // A preview with a feature switched on draws in the Text's place, at the same fractional size
    // and line height.
    void aPreviewWithFeaturesKeepsItsPlace()
    {
        QQmlComponent component(m_app->window().engine());
        component.setData(QByteArrayLiteral(R"(import QtQuick
import Letterwell
Rectangle {
    color: "white"; width: 900; height: 600; z: 1000
    ExampleText {
        objectName: "plain"; x: 10; y: 10; width: 420; family: "Roboto"; color: "black"
        size: 31.5; lineHeightFactor: 1.4; text: "The quick brown fox jumps over the lazy dog."
    }
    ExampleText {
        objectName: "featured"; x: 460; y: 10; width: 420; family: "Roboto"; color: "black"
        size: 31.5; lineHeightFactor: 1.4; text: "The quick brown fox jumps over the lazy dog."
        features: ["tnum"]
    }
})"),
                          QUrl(QStringLiteral("qrc:/stage.qml")));
        m_stage.reset(qobject_cast<QQuickItem *>(component.create(qmlContext(m_app->root()))));
        QVERIFY(m_stage);
        m_stage->setParentItem(m_app->window().contentItem());
        QQuickItem *plain = staged("plain");
        QQuickItem *featured = staged("featured");
        QTRY_VERIFY(featured->property("featured").toBool());
        QCOMPARE(featured->implicitHeight(), plain->implicitHeight());
        QTest::qWait(50);
        const QImage window = m_app->window().grabWindow();
        const QImage left = window.copy(QRect(10, 10, 420, 300));
        const QImage right = window.copy(QRect(460, 10, 420, 300));
        QCOMPARE(differingPixels(right, left), 0);
    }

    // A stylistic set draws other letters.
    void aStylisticSetDrawsOtherGlyphs()
    {
        QVERIFY(stage(pangram, 880, 0, {u"ss01"_qs}));
        QTest::qWait(50);
        QVERIFY(differingPixels(picture("featured"), picture("text")) > 50);
    }
};

LETTERWELL_TEST_MAIN(FeaturedTextWindowTest)
#include "featured_text_window_test.moc"
