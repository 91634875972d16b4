// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "font_fixtures.h"
#include "loopback_http_server.h"
#include "test_environment.h"

#include <QRegularExpression>

// What a card says while its family's file is on its way or cannot be had, against a font server
// on 127.0.0.1: it shows the stand-in with a small sign and its reason, and fills in by itself.
class CardFontStateTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;
    QString m_address;

    QQuickItem *stateIcon() const
    {
        return m_app->find(QStringLiteral("fontStateIcon"), m_app->find(QStringLiteral("fontCell_aBeeZee")));
    }
    QString state() const { return stateIcon()->property("fontState").toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_address = shippedAddress(QStringLiteral("ABeeZee"));
        QVERIFY(!m_address.isEmpty());
    }

    void init()
    {
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        m_app = std::make_unique<AppScreen>();
    }

    void cleanup()
    {
        m_app.reset();
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }

    void aSlowFileShowsItIsOnItsWayThenFillsIn()
    {
        m_server.serve(m_address, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 2500));
        QVERIFY(m_app->start());
        QTRY_COMPARE(state(), QStringLiteral("loading"));
        QVERIFY(stateIcon()->isVisible());
        QVERIFY(stateIcon()->property("explanation").toString().contains(QStringLiteral("on its way")));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString(), 8000);
        QVERIFY(!stateIcon()->isVisible());
        QObject *face =
            m_app->find(QStringLiteral("fontCell_aBeeZee"))->findChild<QObject *>(QStringLiteral("previewFace"));
        QVERIFY(face->property("ready").toBool());
    }

    void aFailingServerIsExplained()
    {
        m_server.serve(m_address, LoopbackHttpServer::status(500));
        QVERIFY(m_app->start());
        QTRY_COMPARE(state(), QStringLiteral("unavailable"));
        QVERIFY(stateIcon()->isVisible());
        QVERIFY(stateIcon()->property("explanation").toString().contains(QStringLiteral("HTTP 500")));
    }

    void aRefusedServerVariableMeansNoServerAtAll()
    {
        // The address of a working mirror, spoilt by a user name: the run has no font server, and
        // neither the mirror nor the public server is asked.
        LoopbackHttpServer mirror;
        QVERIFY(mirror.listen());
        mirror.serve(m_address, LoopbackHttpServer::ok(abeezeeRegular()));
        qputenv("LETTERWELL_FONT_SERVER",
                mirror.baseUrl().replace(QStringLiteral("//"), QStringLiteral("//me@")).toUtf8());
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^letterwell: ignoring LETTERWELL_FONT_SERVER=.*no server")));
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
        QTRY_COMPARE(state(), QStringLiteral("unavailable"));
        QVERIFY(stateIcon()->property("explanation").toString().contains(QStringLiteral("No font server")));
        QTest::qWait(300);
        QCOMPARE(mirror.totalRequests(), 0);
    }
};

LETTERWELL_TEST_MAIN(CardFontStateTest)
#include "card_font_state_test.moc"
