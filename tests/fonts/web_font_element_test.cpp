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
        TestServices services;
        QVERIFY(services.openPreferences());
        LetterwellApplication application(services.services());

        QQmlEngine engine;
        application.attachTo(engine);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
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

        const QDir cache(QDir(services.cacheDirectory()).filePath(QStringLiteral("fonts")));
        QCOMPARE(cache.entryList(QDir::Files).size(), 1);
    }

    void familiesAheadAreFetchedOnceAndHeldWhileNamed()
    {
        const QStringList families{QStringLiteral("Abel"), QStringLiteral("Actor"), QStringLiteral("Aldrich")};
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // Slow enough that the list of families changes while the files are on their way.
        for (const QString &family : families)
            server.serve(shippedAddress(family),
                         LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 300));
        qputenv("LETTERWELL_FONT_SERVER", server.baseUrl().toUtf8());
        TestServices services;
        QVERIFY(services.openPreferences());
        LetterwellApplication application(services.services());
        QQmlEngine engine;
        application.attachTo(engine);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent aheadComponent(&engine);
        aheadComponent.setData("import Letterwell\nFontsAhead {}", QUrl());
        std::unique_ptr<QObject> ahead(aheadComponent.create());
        QVERIFY2(ahead, qPrintable(aheadComponent.errorString()));
        WebFontLoader *loader = qmlWebFonts(ahead.get());
        QVERIFY(loader);
        QSignalSpy ready(loader, &WebFontLoader::styleReady);

        ahead->setProperty("families", QStringList{families[0], families[1]});
        // Abel stays named, in another place; Actor is no longer wanted; Aldrich is new.
        ahead->setProperty("families", QStringList{families[2], families[0]});
        QTRY_VERIFY(ready.count() >= 2);
        const auto readyFamilies = [&] {
            QStringList names;
            for (const auto &arguments : std::as_const(ready))
                names.append(arguments.at(0).toString());
            return names;
        };
        QTRY_VERIFY(readyFamilies().contains(families[0]) && readyFamilies().contains(families[2]));
        QCOMPARE(server.requestCount(shippedAddress(families[0])), 1);
        QVERIFY(!readyFamilies().contains(families[1]));

        // A card made now draws in the family at once, without asking the server again.
        QQmlComponent card(&engine);
        card.setData("import Letterwell\nWebFont { family: \"Abel\" }", QUrl());
        std::unique_ptr<QObject> face(card.create());
        QVERIFY2(face, qPrintable(card.errorString()));
        QVERIFY(face->property("ready").toBool());
        QCOMPARE(server.requestCount(shippedAddress(families[0])), 1);
    }
};

LETTERWELL_TEST_MAIN(WebFontElementTest)
#include "web_font_element_test.moc"
