// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "catalogue/font_info.h"
#include "catalogue/script_ranges.h"
#include "catalogue_records.h"
#include "coverage/family_coverage.h"
#include "font_fixtures.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "state/font_properties.h"
#include "test_environment.h"
#include "util/drawn_characters.h"

#include <QAccessible>
#include <QRegularExpression>

// Whether the families can draw the user's text, on the real home screen against a font server on
// 127.0.0.1 that serves ABeeZee (Latin only): the marker of a card whose file lacks characters, and
// the drawer's switch that lists only the families that can draw the example text.
class TextCoverageScreenTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;

    QQuickItem *abeezeeMarker() const
    {
        return m_app->find(QStringLiteral("coverageMarker"), m_app->find(QStringLiteral("fontCell_aBeeZee")));
    }

    void setExampleText(const QString &text) { m_app->application().fontProperties().setExampleText(text); }

    // The catalogue's families whose scripts hold every character of the text, in order.
    static QStringList catalogueCanDraw(const QString &text)
    {
        const ScriptCoverage scripts(ScriptRanges::shipped(), drawnCharacters(text));
        QStringList names;
        for (const FontInfo &info : shippedRecords()) {
            if (familyCanDraw(info, scripts, nullptr))
                names.append(info.name);
        }
        return names;
    }

    void switchOnlyDrawable()
    {
        m_app->click(m_app->find(QStringLiteral("drawerButton")));
        QQuickItem *toggle = m_app->find(QStringLiteral("onlyDrawableSwitch"), m_app->root());
        QVERIFY(m_app->waitUntilStill(toggle));
        m_app->click(toggle);
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find(QStringLiteral("drawer"), m_app->root())->isVisible());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.serve(shippedAddress(QStringLiteral("ABeeZee")), LoopbackHttpServer::ok(abeezeeRegular()));
    }

    void init()
    {
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup()
    {
        m_app.reset();
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }

    void cardMarksTheCharactersItsFileLacks()
    {
        // Nothing to say in the default text, nor before the family's own file is drawn with.
        QObject *face =
            m_app->find(QStringLiteral("fontCell_aBeeZee"))->findChild<QObject *>(QStringLiteral("previewFace"));
        QTRY_VERIFY(face->property("ready").toBool());
        QVERIFY(!abeezeeMarker()->isVisible());

        setExampleText(QStringLiteral("Zażółć gęślą jaźń"));
        QTRY_VERIFY(abeezeeMarker()->isVisible());
        QCOMPARE(abeezeeMarker()->property("text").toString(), QStringLiteral("6 missing"));
        const QString details = QStringLiteral("ABeeZee has no glyph for 6 characters of the text: ż ć ę ś ą ź");
        QCOMPARE(abeezeeMarker()->property("details").toString(), details);
        QCOMPARE(QAccessible::queryAccessibleInterface(abeezeeMarker())->text(QAccessible::Name), details);

        setExampleText(QStringLiteral("Zolw"));
        QTRY_VERIFY(!abeezeeMarker()->isVisible());
    }

    void switchKeepsTheFamiliesThatCanDrawTheText()
    {
        switchOnlyDrawable();
        QCOMPARE(m_app->services().preferences().boolean(QStringLiteral("onlyDrawableFamilies")), true);

        // By the catalogue's scripts first.
        const QString greek = QStringLiteral("Καλημέρα κόσμε");
        setExampleText(greek);
        const QStringList greekFamilies = catalogueCanDraw(greek);
        QVERIFY(greekFamilies.size() > 20 && !greekFamilies.contains(u"ABeeZee"_qs));
        QTRY_COMPARE(m_app->shownNames(), greekFamilies);
        QCOMPARE(m_app->listCount(), greekFamilies.size());

        // Then by the files: ABeeZee's scripts hold Polish, its file does not.
        const QString polish = QStringLiteral("Zażółć gęślą jaźń");
        setExampleText(polish);
        QVERIFY(catalogueCanDraw(polish).contains(u"ABeeZee"_qs));
        QTRY_VERIFY(!m_app->shownNames().isEmpty());
        QTRY_VERIFY(!m_app->shownNames().contains(u"ABeeZee"_qs));
        QCOMPARE(m_app->shownNames(), catalogueCanDraw(polish).filter(QRegularExpression(u"^(?!ABeeZee$)"_qs)));
        QVERIFY(!m_app->find(QStringLiteral("noDrawableFamily"))->isVisible());

        // A text no family can draw says so; a search that matches nothing does not.
        setExampleText(QStringLiteral("\U0010FFFD"));
        QTRY_COMPARE(m_app->listCount(), 0);
        QQuickItem *empty = m_app->find(QStringLiteral("noDrawableFamily"));
        QTRY_VERIFY(empty->isVisible());
        QVERIFY(empty->property("text").toString().startsWith(QStringLiteral("No family can draw")));
        setExampleText(QStringLiteral("Zolw"));
        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(QStringLiteral("no such family"));
        QTRY_COMPARE(m_app->listCount(), 0);
        QVERIFY(!empty->isVisible());

        // Kept for the next run.
        QVERIFY(m_app->restart());
        setExampleText(greek);
        QTRY_COMPARE(m_app->shownNames(), greekFamilies);
    }
};

LETTERWELL_TEST_MAIN(TextCoverageScreenTest)
#include "text_coverage_screen_test.moc"
