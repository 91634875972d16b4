// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The type tester of a variable family's detail screen on the real window, against a font server on
// 127.0.0.1 that serves the committed Open Sans fixture as the family's variable Latin file (and
// its default instance as the static regular style): the tester draws as the regular style at the
// axes' defaults, narrower when the Width slider moves (by the mouse or the keys), and releases each
// instance once the next one replaces it; it draws and copies the family's OpenType features. The
// values it is left at stay for the run: a shortlist's column draws and copies the family at them,
// and the detail screen opened again starts at them.
#include "app_screen.h"
#include "font_fixtures.h"
#include "fonts/font_sanitizer.h"
#include "fonts/glyph_drawing_check.h"
#include "ink_bounds.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "shortlists/shortlists.h"
#include "test_environment.h"
#include "tester/type_tester_state.h"
#include "variable_fonts/instance_check.h"
#include "variable_fonts/variable_file_manifest.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString family = QStringLiteral("Open Sans");

// The fixture as the sanitizer writes it, and its default instance: what the service's static
// regular style of a variable family is.
QByteArray defaultInstance()
{
    QTemporaryFile file;
    if (!file.open() || file.write(openSansVariableLatin()) <= 0 || !file.flush())
        qFatal("cannot write the fixture");
    const FontSanitizer sanitizer(FontSanitizer::installedProgram());
    const QByteArray variable = sanitizer.sanitize(file.fileName(), 16 << 20).data;
    const GlyphDrawingCheck drawing(GlyphDrawingCheck::installedProgram());
    return checkMadeFont(makeStaticInstance(variable, {}), {sanitizer, drawing}, 16 << 20).font;
}

// The font files the process has registered with Qt at the moment (see FontRegistry).
int registeredFiles()
{
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const QString own = QStringLiteral("letterwell-fonts-%1").arg(QCoreApplication::applicationPid());
    return int(QDir(runtime.filePath(own)).entryList(QDir::Files).size());
}

} // namespace

class TypeTesterWindowTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }
    TypeTesterState *tester() const
    {
        return m_app->currentPage()->findChild<TypeTesterState *>(QStringLiteral("typeTesterState"));
    }

    // The ink of a text item of the screen, in the window's pixels.
    QRect inkOf(QQuickItem *text)
    {
        QTest::qWait(100); // a frame with the newest font
        const QRectF area = text->mapRectToScene(text->boundingRect()).adjusted(-4, -4, 4, 4);
        return inkBounds(m_app->window().grabWindow().copy(area.toAlignedRect()).convertToFormat(QImage::Format_RGB32));
    }

    // Waits for the tester to draw instances made at a width.
    bool drawnAtWidth(double width)
    {
        return QTest::qWaitFor([&] {
            const AxisValues drawn = tester()->drawnValues();
            return std::any_of(drawn.begin(), drawn.end(),
                               [&](const AxisValue &value) { return value.tag == u"wdth" && value.value == width; });
        });
    }

    void openDetail()
    {
        m_app->click(find(QStringLiteral("searchButton")));
        QTRY_VERIFY(find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(family);
        QTRY_COMPARE(m_app->shownNames(), QStringList{family});
        QTRY_VERIFY(find(QStringLiteral("fontCell_openSans")));
        m_app->click(find(QStringLiteral("fontCell_openSans")));
        m_app->click(find(QStringLiteral("sheetOpenButton"), find(QStringLiteral("fontBottomSheet"))));
        QVERIFY(m_app->waitForPageCount(2));
        QVERIFY(m_app->waitUntilStill(m_app->currentPage()));
        QTRY_VERIFY(tester() && tester()->ready());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.serve(shippedAddress(family), LoopbackHttpServer::ok(defaultInstance()));
        const auto files = VariableFileManifest::shipped().files(family, false);
        const auto latin = std::find_if(files.begin(), files.end(), [](const auto &f) { return f.subset == u"latin"; });
        QVERIFY(latin != files.end());
        m_server.serve(latin->address, LoopbackHttpServer::ok(openSansVariableLatin(), "font/woff2"));
    }

    void init()
    {
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->startActive());
        openDetail();
    }

    void cleanup()
    {
        m_app.reset();
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }

    // At the axes' defaults the tester draws the regular style's text exactly; the Width slider
    // moved to its narrow end draws it narrower, and the keys move it by its step; a tap on the
    // axis's cell brings the default back. Each instance is released once the next one is drawn.
    void widthSliderNarrowsTheTesterAndTheDefaultsDrawTheRegularStyle()
    {
        QQuickItem *testerText = find(QStringLiteral("testerText"));
        QQuickItem *regular = find(QStringLiteral("variantText"), find(QStringLiteral("variantCell_regular")));
        QTRY_VERIFY(regular->property("webFont").value<QObject *>()->property("ready").toBool());
        const QRect atDefaults = inkOf(testerText);
        QVERIFY(atDefaults.width() > 200);
        // The same glyphs, at a row's own place (which may fall on another fraction of a pixel).
        const QRect regularInk = inkOf(regular);
        QCOMPARE(atDefaults.width(), regularInk.width());
        QVERIFY(qAbs(atDefaults.height() - regularInk.height()) <= 1);
        QCOMPARE(find(QStringLiteral("testerCaption"))->property("text").toString(), QStringLiteral("Type tester"));

        m_app->click(find(QStringLiteral("expandArrow")));
        QQuickItem *slider = find(QStringLiteral("axisSlider_wdth"));
        QVERIFY(slider && m_app->waitUntilStill(slider));
        const int filesBefore = registeredFiles();
        m_app->click(slider, Qt::LeftButton, {slider->property("leftPadding").toReal() + 1, slider->height() / 2});
        QVERIFY(drawnAtWidth(75));
        const QRect narrow = inkOf(testerText);
        QVERIFY2(narrow.width() < atDefaults.width() * 0.9, qPrintable(QString::number(narrow.width())));
        QVERIFY(qAbs(narrow.height() - atDefaults.height()) <= 1);
        QCOMPARE(find(QStringLiteral("testerCaption"))->property("text").toString(),
                 QStringLiteral("Type tester · Width 75.0"));

        slider->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&m_app->window(), Qt::Key_Right);
        QVERIFY(drawnAtWidth(80));
        QTRY_COMPARE(registeredFiles(), filesBefore);
        QVERIFY(inkOf(testerText).width() > narrow.width());

        m_app->click(find(QStringLiteral("axisCell_wdth")));
        QVERIFY(drawnAtWidth(100));
        QCOMPARE(inkOf(testerText), atDefaults);
        QTRY_COMPARE(registeredFiles(), filesBefore);
    }

    // On a low window the expanded bar scrolls its rows: Tab (here backwards, from the bar's arrow
    // past the size slider) onto an axis's slider scrolled out of view brings it into view.
    void tabBringsAnAxisSliderIntoView()
    {
        m_app->window().resize(480, 560);
        m_app->click(find(QStringLiteral("expandArrow")));
        QQuickItem *rows = find(QStringLiteral("detailBarScroll"));
        QTRY_VERIFY(rows->property("interactive").toBool());
        QVERIFY(m_app->waitUntilStill(rows));
        QCOMPARE(rows->property("contentY").toReal(), 0.0);
        QQuickItem *slider = find(QStringLiteral("axisSlider_wdth"));
        const auto inView = [&] {
            const QRectF shown = slider->mapRectToItem(rows, slider->boundingRect());
            return shown.top() >= 0 && shown.bottom() <= rows->height();
        };
        QVERIFY(!inView());

        find(QStringLiteral("expandArrow"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_app->window(), Qt::Key_Backtab);
        QTRY_VERIFY(find(QStringLiteral("detailSizeSlider"))->hasActiveFocus());
        QTest::keyClick(&m_app->window(), Qt::Key_Backtab);
        QTRY_VERIFY(slider->hasActiveFocus());
        QTRY_VERIFY(inView());
    }

    // A character that no subset of the family has is marked missing beside the caption, from the
    // files the tester draws; one that the Latin file has is not.
    void aCharacterNoSubsetHasIsMarkedMissing()
    {
        QQuickItem *marker = find(QStringLiteral("coverageMarker"), find(QStringLiteral("typeTester")));
        QVERIFY(marker);
        FontProperties &properties = m_app->application().fontProperties();
        const QString original = properties.exampleText();
        properties.setExampleText(QStringLiteral("Hello \u65E5"));
        QTRY_COMPARE(marker->property("missingCount").toInt(), 1);
        QVERIFY(marker->isVisible());
        properties.setExampleText(QStringLiteral("Hello"));
        QTRY_COMPARE(marker->property("missingCount").toInt(), 0);
        QVERIFY(!marker->isVisible());
        properties.setExampleText(original);
    }

    // The tester's copy button writes the tester's values in the chosen toolkit's code.
    void copyButtonWritesTheTestersAxes()
    {
        m_app->application().snippets().setCodeFor(QStringLiteral("css"));
        tester()->moveAxis(1, 87.5); // Width
        QVERIFY(drawnAtWidth(87.5));
        QGuiApplication::clipboard()->clear();
        m_app->click(find(QStringLiteral("testerCopyButton")));
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(u"font-stretch: 87.5%;"));
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"family=Open+Sans:wdth,wght@75..100,300..800"));
    }

    // A feature switched on draws the tester's text with it, from the instance at the axes' values,
    // and goes into the tester's code beside the axes.
    void aFeatureSwitchedOnDrawsTheTesterAndGoesIntoItsCode()
    {
        m_app->application().fontProperties().setExampleText(QStringLiteral("1/2 3/4"));
        QQuickItem *testerText = find(QStringLiteral("testerText"));
        QTRY_COMPARE(testerText->property("text").toString(), QStringLiteral("1/2 3/4"));
        const QRect plain = inkOf(testerText);
        QObject *features = m_app->currentPage()->findChild<QObject *>(QStringLiteral("familyFeatures"));
        QTRY_VERIFY(features->property("known").toBool());
        QVERIFY(QMetaObject::invokeMethod(features, "setOn", Q_ARG(QString, u"frac"_qs), Q_ARG(bool, true)));
        QTRY_VERIFY(testerText->property("featured").toBool());
        // Fractions set each pair of figures as one narrower glyph.
        const QRect fractions = inkOf(testerText);
        QVERIFY2(fractions.width() < plain.width() * 0.9,
                 qPrintable(QStringLiteral("%1, without %2").arg(fractions.width()).arg(plain.width())));

        tester()->moveAxis(1, 75); // Width
        QVERIFY(drawnAtWidth(75));
        QTRY_COMPARE(
            testerText->property("featuredItem").value<QQuickItem *>()->property("font").value<QFont>().family(),
            tester()->font().family());
        QVERIFY(inkOf(testerText).width() < fractions.width());

        m_app->application().snippets().setCodeFor(QStringLiteral("css"));
        QGuiApplication::clipboard()->clear();
        m_app->click(find(QStringLiteral("testerCopyButton")));
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(u"font-stretch: 75%;"));
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"font-variant-numeric: diagonal-fractions;"));
    }

    // Width moved in the tester: a shortlist's column of the family draws from instances at that
    // width (its heading too) and names it, and the list's code has it; a family whose axes were
    // never moved draws its static style and copies as before. Its detail screen, opened again
    // from the column, starts at that width.
    void aShortlistDrawsAndCopiesTheAxesTheTesterWasLeftAt()
    {
        Shortlists &lists = m_app->application().shortlists();
        const int list = lists.create(QStringLiteral("Candidates"));
        QVERIFY(lists.add(list, family) && lists.add(list, QStringLiteral("ABeeZee")));
        tester()->moveAxis(1, 75); // Width
        QVERIFY(drawnAtWidth(75));
        m_app->click(find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        // Out of the sheet and the search the family was found with, to the drawer.
        for (int i = 0; i < 3 && m_app->currentPage()->property("isSearching").toBool(); ++i) {
            QTest::keyClick(&m_app->window(), Qt::Key_Escape);
            QTest::qWait(300);
        }
        QVERIFY(!m_app->currentPage()->property("isSearching").toBool());
        QVERIFY(m_app->openDrawer());
        QQuickItem *area = find(QStringLiteral("drawerChipArea"), m_app->root());
        area->setProperty("contentY", area->property("contentHeight").toReal() - area->height());
        m_app->click(find(QStringLiteral("shortlistEntry_0"), m_app->root()));
        QVERIFY(m_app->waitForPageCount(2));
        QVERIFY(m_app->waitUntilStill(m_app->currentPage()));

        QQuickItem *openSans = find(QStringLiteral("shortlistColumn_0"));
        QCOMPARE(openSans->property("family").toString(), family);
        for (const QString &text : {QStringLiteral("Heading"), QStringLiteral("Paragraph")}) {
            auto *axes = openSans->findChild<TypeTesterState *>(text.toLower() + QStringLiteral("Axes"));
            QTRY_VERIFY(axes->ready());
            const auto width = std::find_if(axes->drawnValues().begin(), axes->drawnValues().end(),
                                            [](const AxisValue &value) { return value.tag == u"wdth"; });
            QVERIFY(width != axes->drawnValues().end() && width->value == 75);
            QQuickItem *drawn = find(QStringLiteral("column") + text, openSans);
            QTRY_COMPARE(drawn->property("drawnFont").value<QFont>().families(), axes->font().families());
        }
        QCOMPARE(find(QStringLiteral("columnStyle"), openSans)->property("text").toString(),
                 QStringLiteral("Width 75.0"));

        QQuickItem *abeeZee = find(QStringLiteral("shortlistColumn_1"));
        QQuickItem *abeeZeeText = find(QStringLiteral("columnParagraph"), abeeZee);
        QCOMPARE(abeeZeeText->property("tester").value<QObject *>(), nullptr);
        QCOMPARE(abeeZeeText->property("webFont").value<QObject *>()->property("family").toString(),
                 QStringLiteral("ABeeZee"));
        QVERIFY(abeeZee->findChild<TypeTesterState *>(QStringLiteral("paragraphAxes"))->drawnInstances().isEmpty());

        m_app->application().snippets().setCodeFor(QStringLiteral("css"));
        QGuiApplication::clipboard()->clear();
        m_app->click(find(QStringLiteral("copyShortlistButton")));
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY2(code.startsWith(u"@import url('https://fonts.googleapis.com/css2?"
                                 u"family=Open+Sans:wdth,wght@75..100,300..800&family=ABeeZee&display=swap');"),
                 qPrintable(code));
        QCOMPARE(code.count(u"font-stretch: 75%;"), 1);

        m_app->click(find(QStringLiteral("columnDetailButton"), openSans));
        QVERIFY(m_app->waitForPageCount(3));
        QTRY_VERIFY(tester() && tester()->ready());
        QVERIFY(drawnAtWidth(75));
        QCOMPARE(find(QStringLiteral("testerCaption"))->property("text").toString(),
                 QStringLiteral("Type tester · Width 75.0"));
    }
};

LETTERWELL_TEST_MAIN(TypeTesterWindowTest)
#include "type_tester_window_test.moc"
