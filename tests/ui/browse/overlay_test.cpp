// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "main_window.h"
#include "test_environment.h"

#include <QQuickWindow>

// What opens over the home screen (a family's sheet, the drawer, a card's menu), as a user meets
// it with the mouse and the keyboard alone: while it is open it holds the wheel and the keyboard,
// and closing it leaves the list where it was. Every test function starts the program afresh.
class OverlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }
    QQuickItem *list() const { return find(QStringLiteral("fontList")); }
    double listY() const { return list()->property("contentY").toDouble(); }

    QQuickItem *openDrawer()
    {
        m_app->click(find(QStringLiteral("drawerButton")));
        QQuickItem *drawer = nullptr;
        if (!QTest::qWaitFor([&] { return (drawer = find(QStringLiteral("drawer"), m_app->root())); }))
            return nullptr;
        return m_app->waitUntilStill(find(QStringLiteral("drawerPanel"), drawer)) ? drawer : nullptr;
    }

    // The card at a height of the list (a fraction of it).
    QQuickItem *cardAt(double fraction) const
    {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list(), "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(qreal, 10.0),
                                  Q_ARG(qreal, listY() + list()->height() * fraction));
        for (QQuickItem *child : row ? row->childItems() : QList<QQuickItem *>()) {
            if (child->objectName().startsWith(u"fontCell_"))
                return child;
        }
        return nullptr;
    }

    QQuickItem *openSheet(QQuickItem *card)
    {
        m_app->click(card);
        QQuickItem *sheet = nullptr;
        if (!QTest::qWaitFor([&] { return (sheet = find(QStringLiteral("fontBottomSheet"))); }))
            return nullptr;
        return m_app->waitUntilStill(find(QStringLiteral("sheetPanel"), sheet)) ? sheet : nullptr;
    }

    QQuickItem *focused() const { return m_app->window().activeFocusItem(); }

    bool within(const QQuickItem *item, const QQuickItem *outer) const
    {
        for (; item; item = item->parentItem()) {
            if (item == outer)
                return true;
        }
        return false;
    }

    // The item a popup draws in, found by an item inside it.
    static QQuickItem *popupOf(QQuickItem *inside)
    {
        while (inside && qstrcmp(inside->metaObject()->className(), "QQuickPopupItem") != 0)
            inside = inside->parentItem();
        return inside;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_app->window(), key, modifiers);
    }

    // Gives the keyboard to the list's first card, as Tab does.
    QQuickItem *focusFirstCard()
    {
        QQuickItem *card = find(QStringLiteral("fontCell_aBeeZee"));
        if (card)
            card->forceActiveFocus(Qt::TabFocusReason);
        return card && card->hasActiveFocus() ? card : nullptr;
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    // The wheel over the drawer or a sheet, past the end of what they scroll themselves, or over
    // the dimmed screen beside them, moves nothing behind them.
    void wheelOverASheetOrTheDrawerLeavesTheListAlone_data()
    {
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPointF>("at"); // a fraction of the target's size
        QTest::newRow("drawer's chips") << true << "drawerChipArea" << QPointF(0.5, 0.5);
        QTest::newRow("drawer's entries") << true << "favoritesEntry" << QPointF(0.5, 0.5);
        QTest::newRow("beside the drawer") << true << "drawerScrim" << QPointF(0.95, 0.5);
        QTest::newRow("sheet") << false << "sheetPanel" << QPointF(0.5, 0.5);
        QTest::newRow("above the sheet") << false << "sheetScrim" << QPointF(0.5, 0.2);
    }

    void wheelOverASheetOrTheDrawerLeavesTheListAlone()
    {
        QFETCH(bool, drawer);
        QFETCH(QString, target);
        QFETCH(QPointF, at);
        list()->setProperty("contentY", 3000);
        QQuickItem *overlay = drawer ? openDrawer() : openSheet(cardAt(0.3));
        QVERIFY(overlay);
        const double before = listY();
        QQuickItem *item = find(target, overlay);
        QVERIFY(item);
        m_app->wheel(item, 30, {item->width() * at.x(), item->height() * at.y()});
        QTest::qWait(300);
        QCOMPARE(listY(), before);
        m_app->wheel(item, -30, {item->width() * at.x(), item->height() * at.y()});
        QTest::qWait(300);
        QCOMPARE(listY(), before);
    }

    // The pointer over a sheet or the drawer reaches nothing behind them: where the compare button
    // lies beneath the sheet's panel or the drawer's dimmed screen, its tooltip stays hidden.
    void pointerOverASheetOrTheDrawerReachesNothingBehind_data()
    {
        QTest::addColumn<QString>("overlay");
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("drawer") << "drawer";
    }

    void pointerOverASheetOrTheDrawerReachesNothingBehind()
    {
        QFETCH(QString, overlay);
        QQuickItem *compare = find(QStringLiteral("compareButton"));
        QVERIFY(overlay == u"sheet" ? openSheet(cardAt(0.1)) : openDrawer());
        QVERIFY(!m_app->shownToolTip(compare));
    }

    // Opened from the keyboard on a card, a sheet, the drawer or the card's menu takes the keyboard;
    // Tab and Shift+Tab go round its controls and never leave it; Escape closes it and gives the
    // keyboard back to the card, where the list still is.
    void keyboardStaysInsideAndGoesBackToTheCard_data()
    {
        QTest::addColumn<QString>("overlay");
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("drawer") << "drawer";
        QTest::newRow("card menu") << "menu";
    }

    void keyboardStaysInsideAndGoesBackToTheCard()
    {
        QFETCH(QString, overlay);
        QQuickItem *card = focusFirstCard();
        QVERIFY(card);
        const double before = listY();
        QQuickItem *open = nullptr;
        if (overlay == u"sheet") {
            key(Qt::Key_Return);
            QTRY_VERIFY((open = find(QStringLiteral("fontBottomSheet"))));
        } else if (overlay == u"drawer") {
            key(Qt::Key_D, Qt::ControlModifier);
            QTRY_VERIFY((open = find(QStringLiteral("drawer"), m_app->root())));
        } else {
            key(Qt::Key_Menu);
            QTRY_VERIFY(find(QStringLiteral("cancelRow")) && find(QStringLiteral("cancelRow"))->isVisible());
            open = popupOf(find(QStringLiteral("cancelRow")));
        }
        QVERIFY(m_app->waitUntilStill(open));
        QTRY_VERIFY(within(focused(), open));
        QSet<QQuickItem *> reached;
        for (int press = 0; press < 30; ++press) {
            key(press < 24 ? Qt::Key_Tab : Qt::Key_Backtab, press < 24 ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY2(within(focused(), open), qPrintable(QString::fromLatin1(focused()->metaObject()->className())));
            reached.insert(focused());
        }
        QVERIFY(reached.size() > 2);

        key(Qt::Key_Escape);
        QTRY_COMPARE(focused(), card);
        QCOMPARE(listY(), before);
        QCOMPARE(m_app->pageCount(), 1);
    }

    // A sheet opened from the keyboard comes back with the keyboard after its detail screen:
    // Enter opens the detail screen again, never a second sheet, and Escape then closes what is on
    // top, one after the other.
    void aSheetHasTheKeyboardAfterItsDetailScreenAndOpensOnce()
    {
        QQuickItem *card = focusFirstCard();
        QVERIFY(card);
        key(Qt::Key_Return);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = find(QStringLiteral("fontBottomSheet"))));
        for (int visit = 0; visit < 2; ++visit) {
            key(Qt::Key_Return);
            QVERIFY(m_app->waitForPageCount(2));
            key(Qt::Key_Escape);
            QVERIFY(m_app->waitForPageCount(1));
            QTRY_VERIFY(within(focused(), sheet));
        }
        QCOMPARE(m_app->findAll(QStringLiteral("fontBottomSheet")).size(), 1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("fontBottomSheet")));
        QTRY_COMPARE(focused(), card);
        key(Qt::Key_Escape);
        QCOMPARE(m_app->pageCount(), 1);
    }

    // Closing a menu or the drawer never moves the list, also when the card that last had the
    // keyboard has scrolled out of sight: the keyboard goes to a card on screen.
    void closingAMenuOrTheDrawerLeavesTheListWhereItIs_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("menu cancelled") << "cancel";
        QTest::newRow("menu closed with Escape") << "escape";
        QTest::newRow("install from the menu") << "install";
        QTest::newRow("drawer") << "drawer";
        QTest::newRow("sheet") << "sheet";
    }

    void closingAMenuOrTheDrawerLeavesTheListWhereItIs()
    {
        QFETCH(QString, close);
        QVERIFY(focusFirstCard());
        list()->setProperty("contentY", 3000);
        QTest::qWait(300);
        const double before = listY();
        if (close == u"drawer") {
            QVERIFY(openDrawer());
            QQuickItem *scrim = find(QStringLiteral("drawerScrim"), m_app->root());
            m_app->click(scrim, Qt::LeftButton, {scrim->width() - 10, scrim->height() / 2});
        } else if (close == u"sheet") {
            QVERIFY(openSheet(cardAt(0.3)));
            key(Qt::Key_Escape);
        } else {
            m_app->click(cardAt(0.3), Qt::RightButton);
            QQuickItem *row = nullptr;
            const QString name = close == u"install" ? QStringLiteral("installFamilyRow") : QStringLiteral("cancelRow");
            QTRY_VERIFY((row = find(name)) && row->isVisible());
            QVERIFY(m_app->waitUntilStill(row));
            if (close == u"escape")
                key(Qt::Key_Escape);
            else
                m_app->click(row);
            QTRY_VERIFY(!row->isVisible());
        }
        QTest::qWait(500);
        QCOMPARE(listY(), before);
        QQuickItem *keyboard = focused();
        QVERIFY(keyboard);
        const QRectF shown = list()->mapRectToScene(list()->boundingRect());
        QVERIFY(!within(keyboard, list()) || shown.intersects(keyboard->mapRectToScene(keyboard->boundingRect())));
    }
};

LETTERWELL_TEST_MAIN(OverlayTest)
#include "overlay_test.moc"
