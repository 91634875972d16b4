// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A shortlist's comparison on the real window (xcb), its families' fonts served by a server on
// 127.0.0.1: stacked at the declared 480 pixels, side by side at 1400 as many as fit at a readable
// width, the rest reached across by the keyboard; every column drawn in its family's own font.
#include "app_screen.h"
#include "font_fixtures.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "test_environment.h"

class ShortlistWindowTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }
    QQuickItem *column(int index) const { return find(u"shortlistColumn_%1"_qs.arg(index)); }

    // The list's column, in the window's coordinates.
    QRectF placeOf(int index) const
    {
        QQuickItem *item = column(index);
        return {item->mapToScene({}), item->size()};
    }

    bool start(QSize size)
    {
        m_app = std::make_unique<AppScreen>();
        const QByteArray json = "{\"shortlists\":\"[{\\\"name\\\":\\\"Headings\\\",\\\"families\\\":[\\\"ABeeZee\\\","
                                "\\\"Abel\\\",\\\"Acme\\\",\\\"Gone Family\\\",\\\"Actor\\\",\\\"Adamina\\\"]}]\"}";
        if (!m_app->writePreferences(json))
            return false;
        if (!m_app->startActive())
            return false;
        m_app->window().resize(size);
        if (!QTest::qWaitFor([this, size] { return m_app->root()->size() == QSizeF(size); }))
            return false;
        if (!m_app->openDrawer())
            return false;
        QQuickItem *area = find(u"drawerChipArea"_qs, m_app->root());
        area->setProperty("contentY", area->property("contentHeight").toReal() - area->height());
        m_app->click(find(u"shortlistEntry_0"_qs, m_app->root()));
        return m_app->waitForPageCount(2) && m_app->currentPage()->objectName() == u"shortlistPage"
            && QTest::qWaitFor([this] { return column(5) != nullptr; });
    }

    // Whether the column's heading and paragraph are drawn in the family's own font.
    bool drawnInItsFont(int index) const
    {
        for (const QString &text : {u"columnHeading"_qs, u"columnParagraph"_qs}) {
            QObject *face = find(text, column(index))->property("webFont").value<QObject *>();
            if (!face || !QTest::qWaitFor([face] { return face->property("ready").toBool(); }, 10000))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.serve(shippedAddress(u"ABeeZee"_qs), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server.serve(shippedAddress(u"Abel"_qs), LoopbackHttpServer::ok(montserratRegular()));
        m_server.serve(shippedAddress(u"Acme"_qs), LoopbackHttpServer::ok(acmeRegular()));
        m_server.serve(shippedAddress(u"Actor"_qs), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server.serve(shippedAddress(u"Adamina"_qs), LoopbackHttpServer::ok(acmeRegular()));
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
    }

    void cleanup() { m_app.reset(); }

    // At 480 pixels the columns stand one under another across the window, in the list's order.
    void narrowStacksTheColumns()
    {
        QVERIFY(start({480, 860}));
        QVERIFY(!m_app->currentPage()->property("across").toBool());
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(placeOf(i).x(), 0.0);
            QCOMPARE(placeOf(i).width(), 480.0);
            if (i > 0)
                QCOMPARE(placeOf(i).y(), placeOf(i - 1).bottom());
        }
        for (int i : {0, 1, 2})
            QVERIFY2(drawnInItsFont(i), qPrintable(column(i)->property("family").toString()));
    }

    // At 1400 pixels four columns of 350 stand side by side; the wheel scrolls across, and the
    // keyboard reaches the fifth and sixth, which scroll into view.
    void wideSetsThemSideBySide()
    {
        QVERIFY(start({1400, 1000}));
        QVERIFY(m_app->currentPage()->property("across").toBool());
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(placeOf(i).width(), 350.0);
            QCOMPARE(placeOf(i).y(), placeOf(0).y());
            QCOMPARE(placeOf(i).x(), 350.0 * i);
        }
        QVERIFY(drawnInItsFont(4));
        m_app->wheel(column(1), 2);
        QTRY_VERIFY(placeOf(0).x() < 0);
        QVERIFY(placeOf(0).y() == placeOf(1).y());
        column(5)->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(placeOf(5).right(), 1400.0);
        QCOMPARE(placeOf(2).x(), 0.0);
        // The stacked rule is a matter of width: the same screen made narrow stacks them again.
        m_app->window().resize(480, 1000);
        QTRY_VERIFY(!m_app->currentPage()->property("across").toBool());
        QTRY_COMPARE(placeOf(0).width(), 480.0);
    }
};

LETTERWELL_TEST_MAIN(ShortlistWindowTest)
#include "shortlist_window_test.moc"
