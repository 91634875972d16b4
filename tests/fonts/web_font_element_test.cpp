// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own loader as QML sees it: the WebFont element and the WebFonts singleton, with the
// shipped manifest, the path service's cache folder and the file server from the environment.
#include "font_fixtures.h"
#include "fonts/web_font_loader.h"
#include "fonts/web_font_style.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "test_services.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

// The program's application with a QML engine attached, its font server the one named in the
// environment when it is made.
struct QmlSession {
    TestServices services;
    bool opened = services.openPreferences();
    LetterwellApplication application{services.services()};
    QQmlEngine engine;

    QmlSession()
    {
        application.attachTo(engine);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
};

class WebFontElementTest : public QObject {
    Q_OBJECT
private slots:
    void textDrawsInTheFamilyOnceReady()
    {
        const QString address = shippedAddress(QStringLiteral("ABeeZee"));
        QVERIFY(address.startsWith(u'/'));
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.serve(address, LoopbackHttpServer::ok(abeezeeRegular()));
        qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
        QmlSession session;
        QVERIFY(session.opened);

        QQmlComponent component(&session.engine);
        component.setData(R"(
            import QtQuick
            import Letterwell
            Text {
                property alias face: face
                property bool knowsAbeezee: WebFonts.knows("ABeeZee")
                property bool knowsNonsense: WebFonts.knows("Nonsense Sans")
                property string fallback: WebFonts.fallbackFamily
                text: "Hello"
                font: face.font
                WebFont { id: face; family: "ABeeZee"; weight: 700; pixelSize: 20 }
            }
        )",
                          QUrl());
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        QObject *face = text->property("face").value<QObject *>();
        QVERIFY(face);
        QVERIFY(text->property("knowsAbeezee").toBool());
        QVERIFY(!text->property("knowsNonsense").toBool());
        QCOMPARE(text->property("fallback").toString(), QStringLiteral("Roboto"));

        QVERIFY(face->property("known").toBool());
        QCOMPARE(face->property("qtFamily").toString(), QStringLiteral("Roboto"));
        QTRY_VERIFY(face->property("ready").toBool());
        QCOMPARE(face->property("resolvedWeight").toInt(), 400); // ABeeZee has no bold
        QCOMPARE(face->property("resolvedItalic").toBool(), false);
        const QString qtFamily = face->property("qtFamily").toString();
        QVERIFY(qtFamily != u"Roboto");
        QCOMPARE(text->property("font").value<QFont>().family(), qtFamily);
        QCOMPARE(face->property("description").toString(),
                 QStringLiteral("ABeeZee regular (wanted 700), ready from network, size 20.0"));
        QCOMPARE(server.totalRequests(), 1);

        const QDir cache(QDir(session.services.cacheDirectory()).filePath(QStringLiteral("fonts")));
        QCOMPARE(cache.entryList(QDir::Files).size(), 1);
    }

    void familiesAheadComeAfterTheCardsAndAreHeldWhileNamed()
    {
        const QStringList families{QStringLiteral("Abel"), QStringLiteral("Actor"), QStringLiteral("Aldrich")};
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // Slow enough that the families named change while the files are on their way.
        for (const QString &family : families)
            server.serve(shippedAddress(family),
                         LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 300));
        qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
        QmlSession session;
        QVERIFY(session.opened);
        const auto make = [&](const QByteArray &qml) {
            QQmlComponent component(&session.engine);
            component.setData("import Letterwell\n" + qml, QUrl());
            std::unique_ptr<QObject> made(component.create());
            if (!made)
                qWarning() << component.errorString();
            return made;
        };
        // A card waits for Aldrich.
        const auto card = make("WebFont { family: \"Aldrich\" }");
        const auto ahead = make("FontsAhead {}");
        QVERIFY(card && ahead);
        QVERIFY(card->property("loading").toBool());
        QSignalSpy ready(qmlWebFonts(ahead.get()), &WebFontLoader::styleReady);

        ahead->setProperty("families", QStringList{families[0], families[1]});
        // Abel stays named, in another place; Actor is no longer wanted.
        ahead->setProperty("families", QStringList{families[2], families[0]});
        // Abel is asked for only once the card's file has come.
        QTRY_COMPARE(server.requestCount(shippedAddress(families[2])), 1);
        QTest::qWait(150);
        QCOMPARE(server.requestCount(shippedAddress(families[0])), 0);
        QTRY_VERIFY(card->property("ready").toBool());
        const auto readyFamilies = [&] {
            QStringList names;
            for (const auto &arguments : std::as_const(ready))
                names.append(arguments.at(0).toString());
            return names;
        };
        QTRY_VERIFY(readyFamilies().contains(families[0]));
        QCOMPARE(readyFamilies(), (QStringList{families[2], families[0]}));
        // Each file asked for once; Actor's never.
        QCOMPARE(server.requestedPaths(), (QStringList{shippedAddress(families[2]), shippedAddress(families[0])}));

        // A card made now draws in Abel at once, without asking the server again.
        const auto abel = make("WebFont { family: \"Abel\" }");
        QVERIFY(abel);
        QVERIFY(abel->property("ready").toBool());
        QCOMPARE(server.totalRequests(), 2);
    }
};

LETTERWELL_TEST_MAIN(WebFontElementTest)
#include "web_font_element_test.moc"
