// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "font_fixtures.h"
#include "loopback_http_server.h"
#include "platform/platform_services.h"
#include "platform/portal_folder_chooser.h"
#include "private_session_bus.h"
#include "stand_in_file_chooser.h"
#include "test_environment.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The desktop's folder chooser through a stand-in portal on a session bus of the test's own: what
// is asked of it, each of its answers, answers from anyone but the portal, no portal at all; and a
// download from a family's sheet that goes where the portal's chooser says, or asks with the
// program's own chooser when the portal cannot.
class PortalFolderChooserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<StandInFileChooser> m_portal;

    void servePortal()
    {
        m_portal = std::make_unique<StandInFileChooser>(m_bus->connectAs(QStringLiteral("portal")));
        QVERIFY(m_portal->isServing());
    }

    // Which of the chooser's answers came, if one did.
    static QString answer(QSignalSpy &chosen, QSignalSpy &cancelled, QSignalSpy &unavailable)
    {
        if (!QTest::qWaitFor([&] { return chosen.size() + cancelled.size() + unavailable.size() > 0; }))
            return QStringLiteral("no answer");
        // No second answer follows.
        QTest::qWait(50);
        if (chosen.size() + cancelled.size() + unavailable.size() != 1)
            return QStringLiteral("%1 answers").arg(chosen.size() + cancelled.size() + unavailable.size());
        if (!chosen.isEmpty())
            return chosen.constFirst().constFirst().toUrl().toLocalFile();
        return cancelled.isEmpty() ? QStringLiteral("unavailable") : QStringLiteral("cancelled");
    }

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY2(m_bus->failure().isEmpty(), qPrintable(m_bus->failure()));
    }

    void cleanup() { m_portal.reset(); }

    // `respond`: the portal's answer (-1: no portal on the bus).
    void eachAnswerOfThePortal_data()
    {
        QTest::addColumn<int>("respond");
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("beforeReturning");
        QTest::addColumn<QString>("answer");
        const QString folder = QStringLiteral("file:///tmp/fonts%20here");
        QTest::newRow("a folder chosen") << 0 << folder << false << "/tmp/fonts here";
        QTest::newRow("answered before the call returned") << 0 << folder << true << "/tmp/fonts here";
        QTest::newRow("cancelled") << 1 << QString() << false << "cancelled";
        QTest::newRow("ended by the portal") << 2 << QString() << false << "unavailable";
        QTest::newRow("not a local folder") << 0 << "https://example.org/fonts" << false << "cancelled";
        QTest::newRow("no folder in the answer") << 0 << QString() << false << "cancelled";
        QTest::newRow("no portal") << -1 << QString() << false << "unavailable";
    }
    void eachAnswerOfThePortal()
    {
        QFETCH(int, respond);
        QFETCH(QString, uri);
        QFETCH(bool, beforeReturning);
        QFETCH(QString, answer);
        if (respond >= 0)
            servePortal();
        const QStringList uris = uri.isEmpty() ? QStringList() : QStringList{uri};
        if (beforeReturning)
            m_portal->respondBeforeReturning(uint(respond), uris);

        PortalFolderChooser chooser(QDBusConnection::sessionBus(), nullptr);
        QSignalSpy chosen(&chooser, &PortalFolderChooser::chosen);
        QSignalSpy cancelled(&chooser, &PortalFolderChooser::cancelled);
        QSignalSpy unavailable(&chooser, &PortalFolderChooser::unavailable);
        const QString start = QDir::homePath() + QStringLiteral("/Downloads");
        QVERIFY(chooser.choose(nullptr, QStringLiteral("Download Lato into"), QUrl::fromLocalFile(start)));
        QVERIFY(chooser.isAsking());
        // One dialog at a time.
        QVERIFY(!chooser.choose(nullptr, QStringLiteral("again"), QUrl()));
        if (m_portal) {
            QTRY_COMPARE(m_portal->calls().size(), 1);
            const StandInFileChooser::Call &call = m_portal->calls().constFirst();
            QCOMPARE(call.title, QStringLiteral("Download Lato into"));
            QCOMPARE(call.parentWindow, QString());
            QCOMPARE(call.options.value(QStringLiteral("directory")), QVariant(true));
            QCOMPARE(call.options.value(QStringLiteral("multiple"), false), QVariant(false));
            QCOMPARE(call.options.value(QStringLiteral("current_folder")).toByteArray(),
                     QFile::encodeName(start) + QByteArray(1, '\0'));
            QVERIFY(!call.options.value(QStringLiteral("handle_token")).toString().isEmpty());
            if (!beforeReturning) {
                // Answered once the call has returned, as a user answers.
                QTest::qWait(50);
                m_portal->respond(uint(respond), uris);
            }
        }
        QCOMPARE(this->answer(chosen, cancelled, unavailable), answer);
        QVERIFY(!chooser.isAsking());
    }

    // Another program on the bus cannot answer for the portal: its Response on the request's path is
    // not taken, and the portal's own answer still is.
    void onlyThePortalAnswers()
    {
        servePortal();
        PortalFolderChooser chooser(QDBusConnection::sessionBus(), nullptr);
        QSignalSpy chosen(&chooser, &PortalFolderChooser::chosen);
        QVERIFY(chooser.choose(nullptr, QStringLiteral("Download Lato into"), QUrl()));
        QTRY_COMPARE(m_portal->calls().size(), 1);
        QVERIFY(!m_portal->calls().constFirst().options.contains(QStringLiteral("current_folder")));
        const QDBusConnection other = m_bus->connectAs(QStringLiteral("other"));
        m_portal->sendResponse(other, 0, {QStringLiteral("file:///home/someone/elsewhere")});
        QTest::qWait(200);
        QVERIFY(chosen.isEmpty());
        QVERIFY(chooser.isAsking());
        m_portal->respond(0, {QStringLiteral("file:///tmp/mine")});
        QTRY_COMPARE(chosen.size(), 1);
        QCOMPARE(chosen.constFirst().constFirst().toUrl(), QUrl(QStringLiteral("file:///tmp/mine")));
    }

    void withoutASessionBusNothingIsAsked()
    {
        PortalFolderChooser chooser(QDBusConnection(QStringLiteral("never connected")), nullptr);
        QVERIFY(!chooser.choose(nullptr, QStringLiteral("Download Lato into"), QUrl()));
        QVERIFY(!chooser.isAsking());
    }

    // "Download family…" on a sheet asks the portal, at the Downloads folder, and downloads where
    // its chooser says; when the portal ends its dialog by itself, the program's own chooser asks.
    void aDownloadGoesWhereThePortalsChooserSays()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.serve(shippedAddress(QStringLiteral("ABeeZee")), LoopbackHttpServer::ok(abeezeeRegular()));
        server.serve(shippedAddress(QStringLiteral("ABeeZee"), FontStyle{400, true}),
                     LoopbackHttpServer::ok(abeezeeItalic()));
        qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
        servePortal();
        AppScreen app;
        const QString downloads = app.services().services().paths().downloadsDirectory();
        QVERIFY(QDir().mkpath(downloads));
        QVERIFY(app.start());
        const auto pressDownload = [&app] {
            QQuickItem *sheet = app.openSheet(QStringLiteral("aBeeZee"));
            if (sheet)
                app.click(app.find(QStringLiteral("sheetDownloadButton"), sheet));
            return sheet != nullptr;
        };

        QVERIFY(pressDownload());
        QTRY_COMPARE(m_portal->calls().size(), 1);
        const StandInFileChooser::Call call = m_portal->calls().constFirst();
        QCOMPARE(call.title, QStringLiteral("Download ABeeZee into"));
        QCOMPARE(call.options.value(QStringLiteral("current_folder")).toByteArray(),
                 QFile::encodeName(downloads) + QByteArray(1, '\0'));
        // Pressed again while the portal's dialog is open: no second dialog, of either kind.
        app.click(app.find(QStringLiteral("sheetDownloadButton")));
        QTest::qWait(200);
        QCOMPARE(m_portal->calls().size(), 1);
        QVERIFY(!app.root()->findChild<QObject *>(QStringLiteral("downloadFolderDialog")));
        QTemporaryDir target(QDir::tempPath() + QStringLiteral("/fonts here-XXXXXX"));
        m_portal->respond(0, {QUrl::fromLocalFile(target.path()).toString()});
        const QString folder = QDir(target.path()).filePath(QStringLiteral("ABeeZee"));
        QTRY_COMPARE_WITH_TIMEOUT(app.find(QStringLiteral("endText"))->property("text").toString(),
                                  QStringLiteral("ABeeZee saved in ") + folder, 10000);
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("ABeeZee-Regular.ttf"))).isFile());

        app.click(app.find(QStringLiteral("sheetDownloadButton")));
        QTRY_COMPARE(m_portal->calls().size(), 2);
        m_portal->respond(2);
        QTRY_VERIFY(app.root()->findChild<QObject *>(QStringLiteral("downloadFolderDialog")));
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }
};

LETTERWELL_TEST_MAIN(PortalFolderChooserTest)
#include "portal_folder_chooser_test.moc"
