// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shortlists on the real screens: a family added from a card's menu, its sheet and its detail
// screen, the drawer's entries, a list's comparison with a family the catalogue no longer has, its
// columns moved with the keyboard and the mouse, its code copied, and the list renamed and
// deleted.
#include "app_screen.h"
#include "features/feature_choices.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "platform/preferences_store.h"
#include "shortlists/shortlists.h"
#include "test_environment.h"

#include <QClipboard>
#include <QGuiApplication>

class ShortlistScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }
    Shortlists &lists() const { return m_app->application().shortlists(); }

    // Starts the program on a preferences file holding `json`.
    bool startWith(const QByteArray &json)
    {
        m_app = std::make_unique<AppScreen>();
        return m_app->writePreferences(json) && m_app->startActive();
    }

    // The preferences entry of lists as a file holds it: one list, "Headings", of these families.
    static QByteArray headings(const QStringList &families)
    {
        return "{\"shortlists\":\"[{\\\"name\\\":\\\"Headings\\\",\\\"families\\\":[\\\""
            + families.join(u"\\\",\\\""_qs).toUtf8() + "\\\"]}]\"}";
    }

    QString storedLists() const { return m_app->services().preferences().text(u"shortlists"_qs).value_or(QString()); }

    // Opens the first list's comparison from the drawer's entry, scrolled into view.
    bool openList()
    {
        if (!m_app->openDrawer())
            return false;
        QQuickItem *area = find(u"drawerChipArea"_qs, m_app->root());
        area->setProperty("contentY", area->property("contentHeight").toReal() - area->height());
        m_app->click(find(u"shortlistEntry_0"_qs, m_app->root()));
        return m_app->waitForPageCount(2) && m_app->currentPage()->objectName() == u"shortlistPage"
            && QTest::qWaitFor([this] { return pageState()->property("ready").toBool(); });
    }

    QObject *pageState() const { return m_app->currentPage()->findChild<QObject *>(u"shortlistPageState"_qs); }

    QQuickItem *column(int index) const { return find(u"shortlistColumn_%1"_qs.arg(index)); }

    // The families of the comparison's columns, in their order on screen.
    QStringList shownColumns() const
    {
        QList<QQuickItem *> columns;
        for (int i = 0; QQuickItem *item = column(i); ++i)
            columns.append(item);
        std::sort(columns.begin(), columns.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y()
                || (a->mapToScene({}).y() == b->mapToScene({}).y() && a->mapToScene({}).x() < b->mapToScene({}).x());
        });
        QStringList families;
        for (QQuickItem *item : columns)
            families.append(item->property("family").toString());
        return families;
    }

    QString focusedFamily() const
    {
        for (QQuickItem *item = m_app->window().activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName().startsWith(u"shortlistColumn_"_qs))
                return item->property("family").toString();
        }
        return {};
    }

    // The one of the items of that name that is shown (a menu's row, of the menus made).
    QQuickItem *shownRow(const QString &name) const
    {
        for (QQuickItem *item : m_app->findAll(name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    void key(Qt::Key key) { QTest::keyClick(&m_app->window(), key); }

    // The choice of shortlists, opened for a family and standing.
    QQuickItem *shownChoice() const
    {
        QQuickItem *title = find(u"shortlistChoiceTitle"_qs);
        return title && QTest::qWaitFor([title] { return title->isVisible(); }) ? title : nullptr;
    }

private slots:
    void cleanup()
    {
        m_app.reset();
        QGuiApplication::clipboard()->clear();
    }

    // "Add to shortlist…" from a card's menu makes a list, then the sheet and a row of the detail
    // screen add to it; the drawer lists it, and its comparison has a column a family, in order.
    void familiesAreAddedFromTheMenusAndTheSheet()
    {
        QVERIFY(startWith("{}"));
        m_app->click(find(u"fontCell_aBeeZee"_qs), Qt::RightButton);
        QTRY_VERIFY(shownRow(u"addToShortlistRow"_qs));
        QQuickItem *row = shownRow(u"addToShortlistRow"_qs);
        m_app->click(row);
        QQuickItem *choice = shownChoice();
        QVERIFY(choice);
        QTRY_VERIFY(find(u"newShortlistName"_qs)->hasActiveFocus());
        m_app->typeText(u"Headings"_qs);
        key(Qt::Key_Return);
        QCOMPARE(lists().count(), 1);
        QCOMPARE(lists().familiesAt(0), QStringList{u"ABeeZee"_qs});
        QTRY_VERIFY(!choice->isVisible());

        QQuickItem *sheet = m_app->openSheet(u"abel"_qs);
        QVERIFY(sheet);
        m_app->click(find(u"sheetShortlistButton"_qs, sheet));
        QVERIFY(shownChoice());
        QQuickItem *option = find(u"shortlistOption_0"_qs);
        QVERIFY(!option->property("checked").toBool());
        m_app->click(option);
        QVERIFY(option->property("checked").toBool());
        QCOMPARE(lists().familiesAt(0), (QStringList{u"ABeeZee"_qs, u"Abel"_qs}));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!choice->isVisible());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(u"fontBottomSheet"_qs));

        QVERIFY(m_app->openDetail(u"aDLaMDisplay"_qs));
        QQuickItem *styleRow = find(u"variantCell_regular"_qs);
        QVERIFY(styleRow);
        m_app->click(find(u"variantText"_qs, styleRow), Qt::RightButton);
        QTRY_VERIFY(shownRow(u"addToShortlistRow"_qs));
        QQuickItem *detailRow = shownRow(u"addToShortlistRow"_qs);
        m_app->click(detailRow);
        QCOMPARE(shownChoice(), choice);
        QCOMPARE(choice->property("text").toString(), u"Add ADLaM Display to a shortlist"_qs);
        m_app->click(find(u"shortlistOption_0"_qs));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!choice->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
        key(Qt::Key_Escape); // the sheet the detail screen was opened from
        QTRY_VERIFY(!find(u"fontBottomSheet"_qs));

        QVERIFY(openList());
        QCOMPARE(shownColumns(), (QStringList{u"ABeeZee"_qs, u"Abel"_qs, u"ADLaM Display"_qs}));
        m_app->services().preferences().flush();
        QCOMPARE(storedLists(), u"[{\"families\":[\"ABeeZee\",\"Abel\",\"ADLaM Display\"],\"name\":\"Headings\"}]"_qs);
    }

    // A list naming a family the catalogue no longer has opens, keeps the name, shows it as not
    // available and leaves its code out, saying so; the stored list stays as it was.
    void aFamilyNoLongerThereIsShownAsUnavailable()
    {
        QVERIFY(startWith(headings({u"Abel"_qs, u"Gone Family"_qs, u"Acme"_qs})));
        QVERIFY(openList());
        QCOMPARE(shownColumns(), (QStringList{u"Abel"_qs, u"Gone Family"_qs, u"Acme"_qs}));
        QQuickItem *gone = column(1);
        QCOMPARE(find(u"columnStyle"_qs, gone)->property("text").toString(), u"Not available"_qs);
        QVERIFY(find(u"columnUnavailable"_qs, gone)->isVisible());
        QVERIFY(!find(u"columnParagraph"_qs, gone)->isVisible());
        QVERIFY(!find(u"columnDetailButton"_qs, gone)->isVisible());
        QCOMPARE(find(u"columnStyle"_qs, column(0))->property("text").toString(), u"regular"_qs);

        QQuickItem *copy = find(u"copyShortlistButton"_qs);
        m_app->click(copy);
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(u"final abelStyle = GoogleFonts.abel("_qs), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(u"final acmeStyle = GoogleFonts.acme("_qs), qPrintable(lines[1]));
        QVERIFY(pageState()->property("copyNote").toString().contains(u"Gone Family is not in the catalogue"_qs));

        m_app->services().preferences().flush();
        QVERIFY(storedLists().contains(u"Gone Family"_qs));
    }

    // A column draws its family with the OpenType features its detail screen left switched on, as
    // they change, and the list's code writes them for that family alone.
    void columnsFollowTheFeaturesChosenForTheirFamily()
    {
        QVERIFY(startWith(headings({u"Abel"_qs, u"Acme"_qs})));
        QVERIFY(openList());
        QQuickItem *abel = find(u"columnParagraph"_qs, column(0));
        QCOMPARE(abel->property("features").toStringList(), QStringList());
        m_app->application().featureChoices().store(u"Abel"_qs, {u"tnum"_qs});
        QCOMPARE(abel->property("features").toStringList(), QStringList{u"tnum"_qs});
        QCOMPARE(find(u"columnHeading"_qs, column(0))->property("features").toStringList(), QStringList{u"tnum"_qs});
        QCOMPARE(find(u"columnParagraph"_qs, column(1))->property("features").toStringList(), QStringList());

        m_app->click(find(u"copyShortlistButton"_qs));
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains(u"fontFeatures: [FontFeature.tabularFigures()]"_qs), qPrintable(lines[0]));
        QVERIFY2(!lines[1].contains(u"fontFeatures"_qs), qPrintable(lines[1]));
    }

    // Tab reaches the columns in their order, and their buttons; the arrow keys move the column
    // with the keyboard through the list (it keeps the keyboard), stopping at the ends; the
    // buttons move and remove with the mouse. Each change is stored at once.
    void columnsMoveWithTheKeyboardAndTheMouse()
    {
        QVERIFY(startWith(headings({u"Abel"_qs, u"Acme"_qs, u"ABeeZee"_qs})));
        QVERIFY(openList());
        QStringList reached;
        for (int i = 0; i < 20 && reached.size() < 3; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *focused = m_app->window().activeFocusItem();
            if (focused && focused->objectName().startsWith(u"shortlistColumn_"_qs))
                reached.append(focused->property("family").toString());
        }
        QCOMPARE(reached, (QStringList{u"Abel"_qs, u"Acme"_qs, u"ABeeZee"_qs}));
        column(0)->forceActiveFocus(Qt::TabFocusReason);

        key(Qt::Key_Right);
        QTRY_COMPARE(shownColumns(), (QStringList{u"Acme"_qs, u"Abel"_qs, u"ABeeZee"_qs}));
        QCOMPARE(focusedFamily(), u"Abel"_qs);
        key(Qt::Key_Down);
        key(Qt::Key_Right); // already the last
        QTRY_COMPARE(shownColumns(), (QStringList{u"Acme"_qs, u"ABeeZee"_qs, u"Abel"_qs}));
        QCOMPARE(focusedFamily(), u"Abel"_qs);
        key(Qt::Key_Left);
        QTRY_COMPARE(shownColumns(), (QStringList{u"Acme"_qs, u"Abel"_qs, u"ABeeZee"_qs}));
        QCOMPARE(lists().familiesAt(0), shownColumns());

        m_app->click(find(u"moveEarlierButton"_qs, column(1)));
        QTRY_COMPARE(shownColumns(), (QStringList{u"Abel"_qs, u"Acme"_qs, u"ABeeZee"_qs}));
        QVERIFY(!find(u"moveEarlierButton"_qs, column(0))->isEnabled());
        m_app->click(find(u"removeColumnButton"_qs, column(1)));
        QTRY_COMPARE(shownColumns(), (QStringList{u"Abel"_qs, u"ABeeZee"_qs}));
        m_app->services().preferences().flush();
        QCOMPARE(storedLists(), u"[{\"families\":[\"Abel\",\"ABeeZee\"],\"name\":\"Headings\"}]"_qs);
    }

    // The list's menu renames it (a name another list has is refused, saying so) and deletes it
    // after asking, which takes the screen back.
    void theListIsRenamedAndDeleted()
    {
        QVERIFY(startWith("{\"shortlists\":\"[{\\\"name\\\":\\\"Headings\\\",\\\"families\\\":[\\\"Abel\\\"]},"
                          "{\\\"name\\\":\\\"Body\\\",\\\"families\\\":[]}]\"}"));
        QVERIFY(openList());
        m_app->click(find(u"shortlistMenuButton"_qs));
        QTRY_VERIFY(find(u"renameShortlistRow"_qs) && find(u"renameShortlistRow"_qs)->isVisible());
        QQuickItem *rename = find(u"renameShortlistRow"_qs);
        QQuickItem *menuTitle = find(u"shortlistMenuTitle"_qs);
        m_app->click(rename);
        QTRY_VERIFY(find(u"shortlistNameField"_qs)->hasActiveFocus());
        m_app->typeText(u"body"_qs);
        QCOMPARE(find(u"shortlistRenameProblem"_qs)->property("text").toString(),
                 u"A shortlist is called \u201cBody\u201d already"_qs);
        QVERIFY(!find(u"renameShortlistButton"_qs)->isEnabled());
        key(Qt::Key_Return);
        QCOMPARE(lists().nameAt(0), u"Headings"_qs);
        QTest::keyClick(&m_app->window(), Qt::Key_A, Qt::ControlModifier);
        m_app->typeText(u"Display"_qs);
        key(Qt::Key_Return);
        QCOMPARE(lists().nameAt(0), u"Display"_qs);
        QTRY_VERIFY(!menuTitle->isVisible());

        m_app->click(find(u"shortlistMenuButton"_qs));
        QTRY_VERIFY(find(u"deleteShortlistRow"_qs) && find(u"deleteShortlistRow"_qs)->isVisible());
        m_app->click(find(u"deleteShortlistRow"_qs));
        QTRY_VERIFY(find(u"confirmDeleteButton"_qs)->isVisible());
        QCOMPARE(lists().count(), 2);
        m_app->click(find(u"confirmDeleteButton"_qs));
        QCOMPARE(lists().count(), 1);
        QCOMPARE(lists().nameAt(0), u"Body"_qs);
        QVERIFY(m_app->waitForPageCount(1));
    }

    // A full list takes no more families: its box cannot be checked.
    void aFullListTakesNoMore()
    {
        QStringList twelve;
        for (int i = 1; i <= maximumShortlistFamilies; ++i)
            twelve.append(u"Family %1"_qs.arg(i));
        QVERIFY(startWith(headings(twelve)));
        m_app->click(find(u"fontCell_aBeeZee"_qs), Qt::RightButton);
        QTRY_VERIFY(shownRow(u"addToShortlistRow"_qs));
        QQuickItem *row = shownRow(u"addToShortlistRow"_qs);
        m_app->click(row);
        QVERIFY(shownChoice());
        QQuickItem *option = find(u"shortlistOption_0"_qs);
        QCOMPARE(option->property("text").toString(), u"Headings (full)"_qs);
        QVERIFY(!option->isEnabled());
        m_app->click(option);
        QCOMPARE(lists().familiesAt(0).size(), maximumShortlistFamilies);
    }
};

LETTERWELL_TEST_MAIN(ShortlistScreenTest)
#include "shortlist_screen_test.moc"
