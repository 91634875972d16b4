// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check from the home screen against a real server on 127.0.0.1: the banner shows
// only for a newer version, opens its link (or nothing without one), and only the home screen
// asks, once per run. Each test function starts the program afresh, pointed at its own server
// through LETTERWELL_MAKER_BASE_URL.
#include "app_screen.h"
#include "build_config.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "maker/update_check.h"
#include "recording_link_opener.h"
#include "test_environment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

const QString updatePath = QStringLiteral("/letterwell/version.php?os=macos");

QByteArray reply(const QString &version, const QString &url = QString())
{
    QJsonObject object{{QStringLiteral("version"), version}};
    if (!url.isNull())
        object.insert(QStringLiteral("url"), url);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The running version with its last part one higher: 1.0.0 gives 1.0.1.
QString nextVersion()
{
    QStringList parts = QStringLiteral(LETTERWELL_VERSION).split(u'.');
    parts.last() = QString::number(parts.last().toInt() + 1);
    return parts.join(u'.');
}

} // namespace

class UpdateBannerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<AppScreen> m_app;

    QStringList &opened() const { return m_app->services().linkOpener().opened; }
    QQuickItem *banner() const { return m_app->find(QStringLiteral("updateBanner")); }

    // Starts the program against the server and waits until its update check has ended.
    void startAndCheck()
    {
        qputenv("LETTERWELL_MAKER_BASE_URL", m_server->baseUrl().toUtf8());
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
        QTRY_VERIFY(m_app->application().updateCheck().isFinished());
        QCOMPARE(m_server->requestedPaths(), QList<QString>{updatePath});
    }

private slots:
    void init()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
    }

    void cleanup()
    {
        m_app.reset();
        m_server.reset();
        qputenv("LETTERWELL_MAKER_BASE_URL", "http://127.0.0.1:9");
    }

    void bannerShowsOnlyForANewerVersion_data()
    {
        QTest::addColumn<LoopbackHttpServer::Response>("response");
        QTest::addColumn<QString>("shown"); // the banner's text; null: no banner
        QTest::addColumn<QString>("link");  // opened by a tap; null: nothing
        const QString newer = nextVersion();
        const QString text = QStringLiteral("Update %1 available. Download").arg(newer);
        const QString withoutLink = QStringLiteral("Update %1 available.").arg(newer);
        QTest::newRow("newer, JSON typed")
            << LoopbackHttpServer::ok(reply(newer, QStringLiteral("https://example.org/get")), "application/json")
            << text << "https://example.org/get";
        QTest::newRow("newer, as text") << LoopbackHttpServer::ok(
            reply(newer, QStringLiteral("https://example.org/get")), "text/plain")
                                        << text << "https://example.org/get";
        // No link, or one the program would not open: the banner offers none.
        QTest::newRow("newer without url") << LoopbackHttpServer::ok(reply(newer)) << withoutLink << QString();
        QTest::newRow("javascript url") << LoopbackHttpServer::ok(reply(newer, QStringLiteral("javascript:alert(1)")))
                                        << withoutLink << QString();
        QTest::newRow("file url") << LoopbackHttpServer::ok(reply(newer, QStringLiteral("file:///etc/passwd")))
                                  << withoutLink << QString();
        QTest::newRow("url with a password")
            << LoopbackHttpServer::ok(reply(newer, QStringLiteral("https://u:p@example.org/get"))) << withoutLink
            << QString();
        // An override character would draw the rest of the sentence backwards.
        QTest::newRow("bidirectional controls in the version")
            << LoopbackHttpServer::ok(reply(QStringLiteral("\u202e") + newer + QStringLiteral("\u2066\u200b\ufeff"),
                                            QStringLiteral("https://example.org/get")))
            << text << "https://example.org/get";
        QTest::newRow("equal") << LoopbackHttpServer::ok(
            reply(QStringLiteral(LETTERWELL_VERSION), QStringLiteral("https://example.org/get")))
                               << QString() << QString();
        QTest::newRow("older") << LoopbackHttpServer::ok(reply(QStringLiteral("0.9"))) << QString() << QString();
        QTest::newRow("failing") << LoopbackHttpServer::status(500) << QString() << QString();
    }
    void bannerShowsOnlyForANewerVersion()
    {
        QFETCH(LoopbackHttpServer::Response, response);
        QFETCH(QString, shown);
        QFETCH(QString, link);
        m_server->serve(updatePath, response);
        startAndCheck();
        QCOMPARE(banner()->isVisible(), !shown.isNull());
        if (shown.isNull())
            return;
        QCOMPARE(m_app->find(QStringLiteral("updateBannerText"))->property("text").toString(), shown);
        m_app->click(banner());
        if (link.isNull()) {
            // Give a link every chance to arrive: it is handed on a turn of the event loop later.
            QTest::qWait(0);
            QCoreApplication::processEvents();
            QCOMPARE(opened(), QStringList());
        } else {
            QTRY_COMPARE(opened(), QStringList{link});
        }
        QVERIFY(banner()->isVisible());
    }

    void onlyTheHomeScreenAsksOncePerRun()
    {
        m_server->serve(updatePath,
                        LoopbackHttpServer::ok(reply(nextVersion(), QStringLiteral("https://example.org/get"))));
        startAndCheck();
        QVERIFY(banner()->isVisible());

        // A filtered screen neither asks nor shows the banner.
        QQmlComponent push(m_app->window().engine());
        push.setData(
            "import QtQml\nimport Letterwell\nQtObject { Component.onCompleted: Navigation.showCategory(\"Serif\") }",
            QUrl());
        delete push.create();
        QVERIFY(m_app->waitForPageCount(2));
        QTRY_VERIFY(m_app->listCount() > 0);
        QVERIFY(!banner()->isVisible());
        QVERIFY(!m_app->application().updateCheck().start(this, [](const UpdateOffer &) {}));
        QCOMPARE(m_server->totalRequests(), 1);
    }
};

LETTERWELL_TEST_MAIN(UpdateBannerTest)
#include "update_banner_test.moc"
