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
};

LETTERWELL_TEST_MAIN(OverlayTest)
#include "overlay_test.moc"
