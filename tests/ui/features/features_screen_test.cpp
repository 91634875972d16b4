// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's OpenType features on the real screens, against a font server on 127.0.0.1 that
// serves Montserrat's file (with features) as ABeeZee's and Acme's (without) as Abel's: the detail
// screen's part, its switches with the mouse and the keyboard, the rows and code that follow them,
// and the sheet's summary.
#include "app_screen.h"
#include "font_fixtures.h"
#include "fonts/web_font_loader.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "test_environment.h"
#include "util/number_format.h"

#include <QClipboard>

class FeaturesScreenTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }

    QString copied(QQuickItem *button)
    {
        QGuiApplication::clipboard()->clear();
        m_app->click(button);
        return QGuiApplication::clipboard()->text();
    }

    // Scrolls the detail screen's list until the item stands at its top.
    void bringIntoView(QQuickItem *item)
    {
        QQuickItem *list = find(QStringLiteral("detailList"));
        QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
        list->setProperty("contentY", item->mapToItem(content, QPointF(0, 0)).y());
        QVERIFY(m_app->waitUntilStill(item));
    }

    bool drawnWithFeatures(const char *text, QQuickItem *under) const
    {
        QQuickItem *item = find(QString::fromLatin1(text), under);
        return item && item->property("featured").toBool();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.serve(shippedAddress(QStringLiteral("ABeeZee")), LoopbackHttpServer::ok(montserratRegular()));
        m_server.serve(shippedAddress(QStringLiteral("Abel")), LoopbackHttpServer::ok(acmeRegular()));
    }

    void init()
    {
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->startActive());
    }

    void cleanup()
    {
        m_app.reset();
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }

    // The part lists the file's features by name; a switch draws the family's rows with the
    // feature, a partner's text without, and every copy button of the family writes it.
    void switchesDrawTheRowsAndWriteTheCode()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("aBeeZee")));
        QTRY_VERIFY(find(QStringLiteral("featuresPart"))->isVisible());
        QQuickItem *set = find(QStringLiteral("featureRow_ss01"));
        QVERIFY(set);
        QCOMPARE(find(QStringLiteral("featureName"), set)->property("text").toString(),
                 QStringLiteral("Stylistic set 1: Alternate (ss01)"));
        QVERIFY(find(QStringLiteral("featureRow_tnum")));
        QVERIFY(!find(QStringLiteral("featureRow_kern")));
        QVERIFY(!find(QStringLiteral("noFeatures"))->isVisible());
        // Each sample draws with its feature on its right only.
        QVERIFY(drawnWithFeatures("featureSampleOn", set));
        QVERIFY(!drawnWithFeatures("featureSampleOff", set));

        QQuickItem *regular = find(QStringLiteral("variantCell_regular"));
        QQuickItem *pairing = find(QStringLiteral("pairingCell_Playfair Display"));
        QVERIFY(!drawnWithFeatures("variantText", regular));
        bringIntoView(set);
        m_app->click(find(QStringLiteral("featureSwitch"), set));
        QTRY_VERIFY(drawnWithFeatures("variantText", regular));
        QVERIFY(drawnWithFeatures("pairingBodyText", pairing));
        QVERIFY(!drawnWithFeatures("pairingTitleText", pairing));

        bringIntoView(regular);
        QCOMPARE(copied(find(QStringLiteral("variantCopyButton"), regular)),
                 QStringLiteral("GoogleFonts.aBeeZee(fontSize: 20.0, fontWeight: null, fontFeatures: "
                                "[FontFeature.stylisticSet(1)]);"));
        bringIntoView(pairing);
        QCOMPARE(copied(find(QStringLiteral("pairingCopyButton"), pairing)),
                 QStringLiteral("final titleStyle = GoogleFonts.playfairDisplay(fontSize: 32.4);\n"
                                "final textStyle = GoogleFonts.aBeeZee(fontSize: 20.0, fontFeatures: "
                                "[FontFeature.stylisticSet(1)]);"));

        // A tap on the feature's name switches it off again: the rows and code are as before.
        bringIntoView(set);
        m_app->click(find(QStringLiteral("featureName"), set));
        QTRY_VERIFY(!drawnWithFeatures("variantText", regular));
        bringIntoView(regular);
        QCOMPARE(copied(find(QStringLiteral("variantCopyButton"), regular)),
                 QStringLiteral("GoogleFonts.aBeeZee(fontSize: 20.0, fontWeight: null);"));
    }

    // A family's detail screen opened again draws with the features it was left with.
    void featuresAreKeptForTheRun()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("aBeeZee")));
        QTRY_VERIFY(find(QStringLiteral("featuresPart"))->isVisible());
        QQuickItem *fractions = find(QStringLiteral("featureRow_frac"));
        bringIntoView(fractions);
        m_app->click(find(QStringLiteral("featureSwitch"), fractions));
        QTRY_VERIFY(drawnWithFeatures("variantText", find(QStringLiteral("variantCell_regular"))));
        // Back to the family's sheet, and from it to the detail screen again.
        QTest::keyClick(&m_app->window(), Qt::Key_Left, Qt::AltModifier);
        QVERIFY(m_app->waitForPageCount(1));
        m_app->click(find(QStringLiteral("sheetOpenButton"), m_app->root()));
        QVERIFY(m_app->waitForPageCount(2));
        QTRY_VERIFY(drawnWithFeatures("variantText", find(QStringLiteral("variantCell_regular"))));
        QVERIFY(find(QStringLiteral("featureSwitch"), find(QStringLiteral("featureRow_frac")))
                    ->property("checked")
                    .toBool());
        QVERIFY(!find(QStringLiteral("featureSwitch"), find(QStringLiteral("featureRow_tnum")))
                     ->property("checked")
                     .toBool());
    }

    // Tab reaches the switches; Space flips the one with the keyboard.
    void switchesAreReachedWithTheKeyboard()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("aBeeZee")));
        QTRY_VERIFY(find(QStringLiteral("featuresPart"))->isVisible());
        QQuickItem *fractions = find(QStringLiteral("featureSwitch"), find(QStringLiteral("featureRow_frac")));
        QQuickWindow &window = m_app->window();
        int presses = 0;
        while (window.activeFocusItem() != fractions && presses++ < 60)
            QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(window.activeFocusItem(), fractions);
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY(drawnWithFeatures("variantText", find(QStringLiteral("variantCell_regular"))));
        QVERIFY(fractions->property("checked").toBool());
    }

    void aFamilyWithoutFeaturesSaysSo()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("abel")));
        QTRY_VERIFY(find(QStringLiteral("featuresPart"))->isVisible());
        QVERIFY(find(QStringLiteral("noFeatures"))->isVisible());
        QCOMPARE(find(QStringLiteral("noFeatures"))->property("text").toString(),
                 QStringLiteral("No optional features"));
    }

    // The sheet names the features in a few words once the family's file is there, and says
    // nothing of a family without any.
    void theSheetSumsThemUp_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("summary");
        QTest::newRow("with features")
            << "aBeeZee"
            << "ABeeZee"
            << "Features: Tabular figures, Proportional figures, Lining figures, Old-style figures, Fractions, "
               "Superscripts, Subscripts, Scientific inferiors, Ordinals, Small caps, Small caps from capitals, "
               "Case-sensitive forms, Discretionary ligatures, 1 stylistic set";
        QTest::newRow("without") << "abel"
                                 << "Abel"
                                 << "";
    }
    void theSheetSumsThemUp()
    {
        QFETCH(QString, method);
        QFETCH(QString, family);
        QFETCH(QString, summary);
        QQuickItem *sheet = m_app->openSheet(method);
        QVERIFY(sheet);
        QQuickItem *line = find(QStringLiteral("featureSummary"), sheet);
        QTRY_VERIFY(m_app->application().webFonts().fileFeatures().knowsFamily(family));
        QTRY_COMPARE(line->property("text").toString(), summary);
        QCOMPARE(line->isVisible(), !summary.isEmpty());
    }

    // "Has feature" in the drawer, reached with the keyboard: every family stays until its file
    // is read, one whose file lacks the feature goes, and the count says how many are unchecked.
    void theDrawersFilterKeepsTheFamiliesWithTheFeature()
    {
        QTRY_VERIFY(m_app->shownNames().contains(u"Abel"_qs));
        const int all = m_app->listCount();
        QVERIFY(m_app->openDrawer());
        QQuickItem *drawer = find(QStringLiteral("drawer"), m_app->root());
        QQuickItem *entry = find(QStringLiteral("featureFilterEntry"), drawer);
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Has feature: Any feature"));
        QVERIFY(!find(QStringLiteral("featureFilterCount"), entry)->isVisible());
        entry->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(m_app->waitUntilStill(entry));
        QVERIFY2(entry->mapRectToScene(entry->boundingRect()).bottom() <= m_app->window().height(),
                 "the keyboard brings the entry into view");
        QTest::keyClick(&m_app->window(), Qt::Key_Space);
        QTRY_VERIFY(find(QStringLiteral("featureFilter_tnum")));
        m_app->click(find(QStringLiteral("featureFilter_tnum")));
        QTRY_COMPARE(entry->property("text").toString(), QStringLiteral("Has feature: Tabular figures"));
        QCOMPARE(m_app->services().preferences().text(QStringLiteral("hasFeature")), u"tnum"_qs);

        // Abel's file (Acme's) has no tabular figures; ABeeZee's (Montserrat's) has.
        QTRY_VERIFY(!m_app->shownNames().contains(u"Abel"_qs));
        QVERIFY(m_app->shownNames().contains(u"ABeeZee"_qs));
        QQuickItem *count = find(QStringLiteral("featureFilterCount"), entry);
        QVERIFY(count->isVisible());
        const QString text = count->property("text").toString();
        QVERIFY2(text.startsWith(formatCount(all - 1) + u" families, "_qs), qPrintable(text));
        QVERIFY2(text.endsWith(u" not checked yet"_qs), qPrintable(text));
    }
};

LETTERWELL_TEST_MAIN(FeaturesScreenTest)
#include "features_screen_test.moc"
