// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "catalogue/font_info.h"
#include "catalogue/language_table.h"
#include "catalogue/script_ranges.h"
#include "catalogue_records.h"
#include "coverage/family_coverage.h"
#include "font_fixtures.h"
#include "languages/chosen_languages.h"
#include "languages/language_texts.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "test_environment.h"

#include <QAccessible>

// The languages on the real screens, against a font server on 127.0.0.1 that serves ABeeZee
// (Latin only): choosing them from the drawer with the keyboard, the list that keeps the families
// that can set them all, the choice kept across a restart and cleared at once, a family's lines of
// each language on its sheet with their markers, the card's marker, and the sample action.
class LanguageScreenTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;

    QQuickItem *drawer() const { return m_app->find(QStringLiteral("drawer"), m_app->root()); }
    QQuickItem *choice() const { return m_app->find(QStringLiteral("languageList")); }
    ChosenLanguages &chosen() const { return m_app->application().chosenLanguages(); }
    QQuickItem *focused() const { return m_app->window().activeFocusItem(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_app->window(), key, modifiers);
    }

    // The catalogue's families whose scripts hold every one of the languages, in order.
    static QStringList catalogueCanSet(const QStringList &codes)
    {
        std::vector<ScriptCoverage> scripts;
        for (const QString &code : codes)
            scripts.emplace_back(ScriptRanges::shipped(),
                                 languageTexts::characters(*LanguageTable::shipped().find(code)));
        QStringList names;
        for (const FontInfo &info : shippedRecords()) {
            if (std::all_of(scripts.begin(), scripts.end(), [&](const auto &s) { return familyScriptsHold(info, s); }))
                names.append(info.name);
        }
        return names;
    }

    // Opens the drawer and the choice with the keyboard; the entry sits below the chips.
    void openChoice()
    {
        key(Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(drawer()->property("shown").toBool());
        QQuickItem *entry = m_app->find(QStringLiteral("languagesEntry"), drawer());
        entry->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_app->waitUntilStill(entry));
        const QRectF shown = entry->mapRectToScene(entry->boundingRect());
        QVERIFY2(shown.bottom() <= m_app->window().height(), "the keyboard brings the entry into view");
        key(Qt::Key_Space);
        QTRY_VERIFY(choice() && m_app->find(QStringLiteral("languageSearchField"))->hasActiveFocus());
    }

    void search(const QString &text)
    {
        QQuickItem *field = m_app->find(QStringLiteral("languageSearchField"));
        field->forceActiveFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        m_app->typeText(text);
    }

    QString entryText() const
    {
        return m_app->find(QStringLiteral("languagesEntry"), drawer())->property("text").toString();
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
        QVERIFY(m_app->startActive());
    }

    void cleanup()
    {
        m_app.reset();
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }

    // Searching by English name and own name, choosing with Enter and Space, Tab kept within the
    // choice, Escape closing it and giving the keyboard back to the entry; the list keeps the
    // families that can set every language chosen, first by their scripts, then by their files.
    void choosingFromTheDrawerNarrowsTheList()
    {
        const int all = m_app->listCount();
        openChoice();
        QCOMPARE(entryText(), u"Languages"_qs);

        search(u"pol"_qs);
        QTRY_COMPARE(choice()->property("count").toInt(), 1);
        key(Qt::Key_Return);
        QTRY_COMPARE(chosen().codes(), QStringList{u"pl"_qs});
        search(u"ελλ"_qs);
        QTRY_VERIFY(m_app->find(QStringLiteral("languageRow_el")));
        QCOMPARE(choice()->property("count").toInt(), 1);
        key(Qt::Key_Down);
        QVERIFY(choice()->hasActiveFocus());
        key(Qt::Key_Space);
        search(u"  TURK"_qs);
        QTRY_VERIFY(m_app->find(QStringLiteral("languageRow_tr")));
        m_app->click(m_app->find(QStringLiteral("languageRow_tr")));
        QTRY_COMPARE(chosen().codes(), (QStringList{u"pl"_qs, u"el"_qs, u"tr"_qs}));
        QCOMPARE(m_app->services().preferences().text(u"chosenLanguages"_qs), u"pl,el,tr"_qs);
        QCOMPARE(entryText(), u"Languages: Polish, Greek, Turkish"_qs);

        // Tab goes round the choice's controls and stays there.
        QQuickItem *popup = choice()->parentItem();
        for (int press = 0; press < 8; ++press) {
            key(Qt::Key_Tab);
            QVERIFY2(focused() && popup->isAncestorOf(focused()), qPrintable(focused()->objectName()));
        }
        key(Qt::Key_Escape);
        QTRY_VERIFY(!choice() || !choice()->isVisible());
        QTRY_COMPARE(focused(), m_app->find(QStringLiteral("languagesEntry"), drawer()));

        const QStringList codes{u"pl"_qs, u"el"_qs, u"tr"_qs};
        const QStringList withGreek = catalogueCanSet(codes);
        QVERIFY(withGreek.size() > 50 && withGreek.size() < all && !withGreek.contains(u"ABeeZee"_qs));
        QTRY_COMPARE(m_app->shownNames(), withGreek);
        QCOMPARE(m_app->listCount(), withGreek.size());
        QVERIFY(!m_app->find(QStringLiteral("noLanguageFamily"))->isVisible());

        // Greek taken out again: by the scripts ABeeZee can set Polish and Turkish, by its file not.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!drawer()->property("shown").toBool());
        chosen().setChosen(u"el"_qs, false);
        QStringList expected = catalogueCanSet({u"pl"_qs, u"tr"_qs});
        QVERIFY(expected.contains(u"ABeeZee"_qs) && expected.size() > withGreek.size());
        expected.removeOne(u"ABeeZee"_qs);
        QTRY_COMPARE(m_app->shownNames(), expected);
        chosen().setChosen(u"el"_qs, true);

        // Kept for the next run; cleared at once from the drawer.
        QVERIFY(m_app->restart());
        QTRY_COMPARE(m_app->shownNames(), withGreek);
        key(Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(drawer()->property("shown").toBool());
        QCOMPARE(entryText(), u"Languages: Polish, Turkish, Greek"_qs);
        QQuickItem *clear = m_app->find(QStringLiteral("clearLanguagesEntryButton"), drawer());
        clear->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        QTRY_COMPARE(m_app->listCount(), all);
        QCOMPARE(entryText(), u"Languages"_qs);
        QCOMPARE(m_app->services().preferences().text(u"chosenLanguages"_qs), QString());
    }

    // Languages no family can set together say so instead of an empty list.
    void anEmptyListNamesTheLanguage()
    {
        for (const char *code : {"ta", "he", "ar"})
            chosen().setChosen(QString::fromLatin1(code), true);
        QTRY_COMPARE(m_app->listCount(), 0);
        QQuickItem *message = m_app->find(QStringLiteral("noLanguageFamily"));
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->property("text").toString(), u"No family can set Arabic together with Tamil and Hebrew."_qs);
        chosen().setChosen(u"ar"_qs, false);
        QTRY_VERIFY(m_app->listCount() > 0);
        QVERIFY(!message->isVisible());
    }

    // A family's sheet shows a line of each chosen language in the family, with a marker naming
    // what its file lacks, and the line's action makes the language's sample the example texts.
    void sheetShowsALineOfEachLanguage()
    {
        QQuickItem *card = m_app->find(QStringLiteral("fontCell_aBeeZee"));
        QTRY_VERIFY(card->findChild<QObject *>(QStringLiteral("previewFace"))->property("ready").toBool());
        m_app->click(card);
        QTRY_VERIFY(m_app->find(QStringLiteral("fontBottomSheet"), m_app->root()));
        QQuickItem *sheet = m_app->find(QStringLiteral("fontBottomSheet"), m_app->root());
        QVERIFY(!m_app->find(QStringLiteral("languageLines"), sheet)->isVisible());

        chosen().setChosen(u"pl"_qs, true);
        chosen().setChosen(u"en"_qs, true);
        QTRY_VERIFY(m_app->find(QStringLiteral("languageLine_en"), sheet));
        QQuickItem *polish = m_app->find(QStringLiteral("languageLine_pl"), sheet);
        QQuickItem *english = m_app->find(QStringLiteral("languageLine_en"), sheet);
        QTRY_VERIFY(polish->y() < english->y());
        QCOMPARE(m_app->find(QStringLiteral("languageLineText"), polish)->property("text").toString(),
                 LanguageTable::shipped().find(u"pl"_qs)->sample);
        QQuickItem *marker = m_app->find(QStringLiteral("languageLineMarker"), polish);
        QTRY_VERIFY(marker->isVisible());
        QCOMPARE(marker->property("text").toString(), u"12 missing"_qs);
        const QString details = u"ABeeZee has no glyph for 12 characters of Polish: ą ć ę ś ź ż Ą Ć Ę Ś Ź Ż"_qs;
        QCOMPARE(marker->property("details").toString(), details);
        QCOMPARE(QAccessible::queryAccessibleInterface(marker)->text(QAccessible::Name), details);
        QVERIFY(!m_app->find(QStringLiteral("languageLineMarker"), english)->isVisible());

        m_app->click(m_app->find(QStringLiteral("useSampleButton"), polish));
        const QString sample = LanguageTable::shipped().find(u"pl"_qs)->sample;
        QTRY_COMPARE(m_app->application().fontProperties().exampleText(), sample);
        QCOMPARE(m_app->application().fontProperties().pairingTitleText(),
                 u"Wszyscy ludzie rodzą się wolni i równi pod względem swej godności i swych praw."_qs);
        QCOMPARE(m_app->services().preferences().text(u"exampleText"_qs), sample);
    }

    // A card whose file lacks characters of a chosen language says so, where a list keeps it: on
    // the favourites screen. The choice's sample action sets the example texts right to left for
    // a right-to-left language.
    void cardsMarkTheLanguagesTheirFileLacks()
    {
        m_app->application().favorites().add(u"aBeeZee"_qs);
        chosen().setChosen(u"pl"_qs, true);
        chosen().setChosen(u"de"_qs, true);
        QTest::keyClick(&m_app->window(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(drawer()->property("shown").toBool());
        m_app->click(m_app->find(QStringLiteral("favoritesEntry"), drawer()));
        QTRY_VERIFY(m_app->find(QStringLiteral("favoritesPage"), m_app->root()));
        QVERIFY(m_app->waitForPageCount(2));
        QQuickItem *card = m_app->find(QStringLiteral("fontCell_aBeeZee"));
        QTRY_VERIFY(card && m_app->find(QStringLiteral("languageMarker"), card));
        QQuickItem *marker = m_app->find(QStringLiteral("languageMarker"), card);
        QTRY_VERIFY(marker->isVisible());
        QCOMPARE(marker->property("text").toString(), u"12 missing for Polish"_qs);

        // The choice's own sample action, from the list.
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
        openChoice();
        search(u"arabic"_qs);
        QTRY_VERIFY(m_app->find(QStringLiteral("languageRow_ar")));
        m_app->click(m_app->find(QStringLiteral("useSampleButton"), m_app->find(QStringLiteral("languageRow_ar"))));
        QTRY_VERIFY(m_app->application().fontProperties().exampleText().startsWith(u"يولد"_qs));
        QVERIFY(m_app->application().fontProperties().exampleText().isRightToLeft());
        QVERIFY(m_app->application().fontProperties().pairingSubText().isRightToLeft());
        QVERIFY(!chosen().isChosen(u"ar"_qs));
    }
};

LETTERWELL_TEST_MAIN(LanguageScreenTest)
#include "language_screen_test.moc"
