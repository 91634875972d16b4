// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check and the other-apps feed against a real server on 127.0.0.1: the exact
// requests, the replies they accept and refuse, what is stored, and the bounds on size, time and
// redirects. The test also runs itself as a probe (a process with no maker's server).
#include "build_config.h"
#include "loopback_http_server.h"
#include "maker/maker_server.h"
#include "maker/maker_site.h"
#include "maker/other_apps_feed.h"
#include "util/displayable_text.h"
#include "maker/update_check.h"
#include "network/reply_guard.h"
#include "platform/preferences_store.h"
#include "state/settings.h"
#include "test_environment.h"
#include "test_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <cstdio>

namespace {

const char *noServerProbeFlag = "--without-server";

// JSON written with single quotes, which stand for double quotes (the texts hold none of their own).
QByteArray json(const char *text) { return QByteArray(text).replace('\'', '"'); }

// The titles of the other-apps list while nothing is stored: the build's entry, if it names one.
QStringList builtInTitles()
{
    const QString title = QStringLiteral(LETTERWELL_OTHER_APP_TITLE);
    return title.isEmpty() ? QStringList() : QStringList{title};
}

const QString updatePath = QStringLiteral("/letterwell/version.php?os=macos");
const QString feedPath = QStringLiteral("/otherapps/info.php?app=lwl&o=m&v=1.2.9");

class FixedVersion final : public ApplicationVersionQuery {
public:
    QString version() const override { return QStringLiteral("1.2.9"); }
    QString buildNumber() const override { return QStringLiteral("7"); }
};

const QByteArray goodFeed =
    json("[\n  {'title': 'Palettewell', 'desc': 'Colours', 'image': 'https://example.org/p.png',\n"
         "   'ios_url': 'https://example.org/ios', 'android_url': 'https://example.org/android',"
         " 'flutter': 'ios,android'}\n]\n");

LoopbackHttpServer::Response withStatus(int status, LoopbackHttpServer::Response response)
{
    response.status = status;
    return response;
}

LoopbackHttpServer::Response redirectTo(const QByteArray &location)
{
    LoopbackHttpServer::Response response = LoopbackHttpServer::status(302);
    response.headers = "Location: " + location + "\r\n";
    return response;
}

// Asks twice for documents without a server, then prints "done".
int runWithoutServer(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const MakerSite site;
    MakerServer server(site);
    int answers = 0;
    for (int i = 0; i < 2; ++i) {
        server.get(updatePath, &application, [&](std::optional<HttpDocument> document) {
            if (!document && ++answers == 2) {
                std::printf("done requests=%d\n", server.requestsSent());
                QCoreApplication::quit();
            }
        });
    }
    return QCoreApplication::exec();
}

} // namespace

class MakerClientsTest : public QObject {
    Q_OBJECT

    static constexpr ReplyLimits testLimits{MakerServer::defaultLimits.maximumBytes, 1500};

    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<Settings> m_settings;
    MakerSite m_site;
    FixedVersion m_version;
    std::unique_ptr<MakerServer> m_maker;

    Settings &settings() { return *m_settings; }

    // Runs one update check to its end and returns the offer, if any.
    std::optional<UpdateOffer> checkForUpdate()
    {
        UpdateCheck check(*m_maker, m_version);
        std::optional<UpdateOffer> offered;
        check.start(this, [&](const UpdateOffer &offer) { offered = offer; });
        if (!QTest::qWaitFor([&] { return check.isFinished(); }, 10000))
            qWarning("the update check did not end");
        return offered;
    }

    // Runs one feed refresh to its end; returns whether it stored the reply, and the apps handed on.
    bool refreshFeed(QList<OtherApp> *handedOn = nullptr)
    {
        OtherAppsFeed feed(*m_maker, settings());
        QSignalSpy refreshed(&feed, &OtherAppsFeed::refreshed);
        feed.refresh(QStringLiteral("1.2.9"), this, [&](const QList<OtherApp> &apps) {
            if (handedOn)
                *handedOn = apps;
        });
        if (!refreshed.wait(10000))
            qWarning("the feed refresh did not end");
        return !refreshed.isEmpty() && refreshed.first().first().toBool();
    }

private slots:
    void init()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        m_services = std::make_unique<TestServices>();
        QVERIFY(m_services->openPreferences());
        m_settings = std::make_unique<Settings>(m_services->preferences());
        m_site = MakerSite{m_server->baseUrl(), QString()};
        m_maker = std::make_unique<MakerServer>(m_site, testLimits);
    }

    void cleanup()
    {
        m_maker.reset();
        m_settings.reset();
        m_services.reset();
        m_server.reset();
    }

    void versionKeysCompareAsTexts_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remoteKey");
        QTest::addColumn<QString>("localKey");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.2.10 after 1.2.9") << "1.2.10"
                                            << "1.2.9"
                                            << "001002010"
                                            << "001002009" << true;
        QTest::newRow("1.0 is a prefix of 1.0.0") << "1.0"
                                                  << "1.0.0"
                                                  << "001000"
                                                  << "001000000" << false;
        QTest::newRow("1.0.0.1 after 1.0.0") << "1.0.0.1"
                                             << "1.0.0"
                                             << "001000000001"
                                             << "001000000" << true;
        QTest::newRow("1.1000 before 1.999") << "1.1000"
                                             << "1.999"
                                             << "0011000"
                                             << "001999" << false;
        QTest::newRow("equal") << "1.0.3"
                               << "1.0.3"
                               << "001000003"
                               << "001000003" << false;
        QTest::newRow("empty") << ""
                               << "1.0.0"
                               << "000"
                               << "001000000" << false;
        QTest::newRow("empty parts count") << "1..2"
                                           << "1.0"
                                           << "001000002"
                                           << "001000" << true;
        QTest::newRow("no digits checked") << "2.0-beta"
                                           << "2.0"
                                           << "0020-beta"
                                           << "002000" << false;
    }
    void versionKeysCompareAsTexts()
    {
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QFETCH(QString, remoteKey);
        QFETCH(QString, localKey);
        QFETCH(bool, newer);
        QCOMPARE(versionToComparableString(remote), remoteKey);
        QCOMPARE(versionToComparableString(local), localKey);
        QCOMPARE(isNewerVersion(remote, local), newer);
    }

    void updateReplies_data()
    {
        using Server = LoopbackHttpServer;
        QTest::addColumn<Server::Response>("response");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url"); // null: no link

        const QByteArray newer = json("{'version': '1.2.10', 'url': 'https://example.org/get', 'notes': [1]}");
        QTest::newRow("JSON typed") << Server::ok(newer, "application/json") << true << "1.2.10"
                                    << "https://example.org/get";
        QTest::newRow("JSON typed with charset")
            << Server::ok(newer, "application/json; charset=utf-8") << true << "1.2.10"
            << "https://example.org/get";
        QTest::newRow("same JSON as text") << Server::ok(newer, "text/html; charset=UTF-8") << true << "1.2.10"
                                           << "https://example.org/get";
        QTest::newRow("no url") << Server::ok(json("{'version': '1.3'}"), "application/json") << true << "1.3"
                                << QString();
        QTest::newRow("null url") << Server::ok(json("{'version': '1.3', 'url': null}")) << true << "1.3" << QString();
        QTest::newRow("redirected") << redirectTo("/moved") << true << "1.2.10"
                                    << "https://example.org/get";

        const auto none = [](const char *name, const Server::Response &response) {
            QTest::newRow(name) << response << false << QString() << QString();
        };
        none("equal", Server::ok(json("{'version': '1.2.9', 'url': 'https://example.org/get'}")));
        none("older", Server::ok(json("{'version': '1.0', 'url': 'https://example.org/get'}")));
        none("shorter prefix", Server::ok(json("{'version': '1.2'}")));
        none("url not text", Server::ok(json("{'version': '2.0', 'url': 5}")));
        none("version not text", Server::ok(json("{'version': 2}"), "application/json"));
        none("no version", Server::ok(json("{'url': 'https://example.org/get'}")));
        none("array", Server::ok(json("[{'version': '2.0'}]"), "application/json"));
        none("not JSON", Server::ok("<html>2.0</html>", "text/html"));
        none("malformed JSON typed", Server::ok(json("{'version': '2.0'"), "application/json"));
        none("empty JSON typed", Server::ok("", "application/json"));
        none("status 500", withStatus(500, Server::ok(json("{'version': '2.0'}"), "application/json")));
        none("status 404", Server::status(404));
        none("truncated", Server::truncated(json("{'version': '2.0', 'url': 'https://example.org/get'}")));
        none("not HTTP", Server::notHttp());
        none("larger than 1 MiB", Server::ok(QByteArray(1024 * 1024, ' ') + json("{'version': '2.0'}")));
        none("redirect to ftp", redirectTo("ftp://127.0.0.1/version.json"));
        none("redirect to a file", redirectTo("file:///etc/hostname"));
    }
    void updateReplies()
    {
        QFETCH(LoopbackHttpServer::Response, response);
        QFETCH(bool, offered);
        QFETCH(QString, version);
        QFETCH(QString, url);
        m_server->serve(updatePath, response);
        m_server->serve(QStringLiteral("/moved"),
                        LoopbackHttpServer::ok(json("{'version': '1.2.10', 'url': 'https://example.org/get'}")));

        const std::optional<UpdateOffer> offer = checkForUpdate();
        QCOMPARE(m_server->requestedPaths().value(0), updatePath);
        QCOMPARE(offer.has_value(), offered);
        if (offer) {
            QCOMPARE(offer->version, version);
            QCOMPARE(offer->downloadUrl, url);
            QCOMPARE(offer->downloadUrl.isNull(), url.isNull());
        }
    }

    void redirectsStayOnTheWeb_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("followed");
        QTest::newRow("http to https") << "http://a.example/x"
                                       << "https://b.example/y" << true;
        QTest::newRow("https to https") << "https://a.example/x"
                                        << "https://b.example/y" << true;
        QTest::newRow("http to http") << "http://a.example/x"
                                      << "http://b.example/y" << true;
        QTest::newRow("https to http") << "https://a.example/x"
                                       << "http://a.example/y" << false;
        QTest::newRow("to ftp") << "http://a.example/x"
                                << "ftp://a.example/y" << false;
        QTest::newRow("to a file") << "https://a.example/x"
                                   << "file:///etc/passwd" << false;
        QTest::newRow("to data") << "https://a.example/x"
                                 << "data:text/plain,hi" << false;
        QTest::newRow("to no host") << "https://a.example/x"
                                    << "https:///y" << false;
    }
    void redirectsStayOnTheWeb()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, followed);
        QCOMPARE(isAcceptableRedirect(QUrl(from), QUrl(to)), followed);
    }

    void updateCheckRunsOncePerRun()
    {
        m_server->serve(updatePath, LoopbackHttpServer::ok(json("{'version': '9.0'}")));
        UpdateCheck check(*m_maker, m_version);
        int offers = 0;
        QVERIFY(check.start(this, [&](const UpdateOffer &) { ++offers; }));
        QVERIFY(!check.start(this, [&](const UpdateOffer &) { ++offers; }));
        QTRY_VERIFY(check.isFinished());
        QCOMPARE(offers, 1);
        QCOMPARE(m_server->totalRequests(), 1);
    }

    void stalledServersAreDroppedInTime_data()
    {
        using Server = LoopbackHttpServer;
        QTest::addColumn<Server::Response>("response");
        QTest::addColumn<bool>("stoppedBySize"); // else by the deadline
        QTest::newRow("never answers") << Server::delayed(Server::ok(json("{'version': '2.0'}")), 10 * 60 * 1000)
                                       << false;
        QTest::newRow("drips a byte every 100 ms")
            << Server::dripping(json("{'version': '2.0', 'url': 'https://example.org/get'}"), 100) << false;
        Server::Response endless = Server::ok(QByteArray(64 * 1024, ' '));
        endless.repeat = 1024 * 1024; // 64 GiB
        endless.unannounced = true;
        QTest::newRow("endless unannounced body") << endless << true;
        Server::Response announced = Server::ok(QByteArray(64 * 1024, ' '));
        announced.repeat = 1024;
        QTest::newRow("announces 64 MiB") << announced << true;
    }
    void stalledServersAreDroppedInTime()
    {
        QFETCH(LoopbackHttpServer::Response, response);
        QFETCH(bool, stoppedBySize);
        m_server->serve(updatePath, response);
        m_server->serve(feedPath, response);
        settings().setOtherApps(QString::fromUtf8(goodFeed));
        QElapsedTimer clock;
        clock.start();

        QVERIFY(!checkForUpdate());
        QVERIFY(!refreshFeed());
        QCOMPARE(settings().otherApps(), QString::fromUtf8(goodFeed));
        // Each request ends at its deadline at the latest; one refused for its size ends sooner.
        const qint64 bound = stoppedBySize ? testLimits.deadlineMs : 2 * testLimits.deadlineMs + 2000;
        QVERIFY2(clock.elapsed() < bound, qPrintable(QString::number(clock.elapsed())));
    }

    void feedRepliesAreStoredAsTheyArrived_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("stored");
        QTest::newRow("text, kept byte for byte") << goodFeed << QByteArray("text/html") << QString::fromUtf8(goodFeed);
        QTest::newRow("JSON typed, written again by the JSON writer")
            << goodFeed << QByteArray("application/json")
            << QString::fromUtf8(QJsonDocument::fromJson(goodFeed).toJson(QJsonDocument::Compact));
        const QByteArray malformedUtf8 = QByteArray(goodFeed).replace("Colours", "Colo\xffurs");
        QTest::newRow("text with a malformed byte")
            << malformedUtf8 << QByteArray("text/plain") << QString::fromUtf8(malformedUtf8);
    }
    void feedRepliesAreStoredAsTheyArrived()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, stored);
        m_server->serve(feedPath, LoopbackHttpServer::ok(body, contentType));

        QList<OtherApp> handedOn;
        QVERIFY(refreshFeed(&handedOn));
        QCOMPARE(m_server->requestedPaths(), QList<QString>{feedPath});
        QCOMPARE(settings().otherApps(), stored);
        QCOMPARE(handedOn.size(), 1);
        QVERIFY(handedOn[0].desc.startsWith(QStringLiteral("Colo")));
        QCOMPARE(handedOn[0].iosUrl, QStringLiteral("https://example.org/ios"));
        QVERIFY(handedOn[0].iosFlutter && handedOn[0].androidFlutter);
        // Read back as stored, as the next opening of the settings screen does.
        OtherAppsFeed feed(*m_maker, settings());
        QCOMPARE(feed.storedApps(), handedOn);
    }

    void badFeedsNeverReplaceAGoodStoredList_data()
    {
        using Server = LoopbackHttpServer;
        QTest::addColumn<Server::Response>("response");
        QTest::newRow("not JSON") << Server::ok("<html></html>", "text/html");
        QTest::newRow("an object") << Server::ok(json("{'title': 'A', 'desc': 'B', 'image': 'C'}"));
        QTest::newRow("array of numbers") << Server::ok("[1, 2]", "application/json");
        QTest::newRow("no entry with title, desc and image") << Server::ok(json(
            "[{'desc': 'B', 'image': 'C'}, {'title': 'A', 'desc': 5, 'image': 'C'}, {'title': 'A', 'desc': 'B'}]"));
        QTest::newRow("malformed JSON typed") << Server::ok("[{", "application/json");
        QTest::newRow("empty") << Server::ok("", "text/plain");
        QTest::newRow("status 500") << withStatus(500, Server::ok(goodFeed));
        QTest::newRow("truncated") << Server::truncated(goodFeed);
        QTest::newRow("not HTTP") << Server::notHttp();
        QTest::newRow("larger than 1 MiB") << Server::ok("[" + QByteArray(1024 * 1024, ' ') + "]");
    }
    void badFeedsNeverReplaceAGoodStoredList()
    {
        QFETCH(LoopbackHttpServer::Response, response);
        m_server->serve(feedPath, response);
        settings().setOtherApps(QString::fromUtf8(goodFeed));
        bool handedOn = false;
        OtherAppsFeed feed(*m_maker, settings());
        QSignalSpy refreshed(&feed, &OtherAppsFeed::refreshed);
        feed.refresh(QStringLiteral("1.2.9"), this, [&](const QList<OtherApp> &) { handedOn = true; });
        QVERIFY(refreshed.wait(10000));
        QCOMPARE(refreshed.first().first().toBool(), false);
        QVERIFY(!handedOn);
        QCOMPARE(settings().otherApps(), QString::fromUtf8(goodFeed));
        QCOMPARE(feed.storedApps().value(0).title, QStringLiteral("Palettewell"));
    }

    void feedEntriesAreReadWithCare_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<QStringList>("titles");  // {"unusable"}: the text is no usable feed
        QTest::addColumn<QStringList>("links");   // per app: its Android and Apple links, "-" for none
        QTest::addColumn<QStringList>("flutter"); // per app: the platforms marked as made with Flutter
        QTest::newRow("bad entries left out")
            << json("[5, {'title': 'A', 'desc': 'a', 'image': 'i'}, {'title': 1, 'desc': 'b', 'image': 'i'},"
                    " 'x', {'title': 'C', 'desc': 'c', 'image': 'i', 'extra': {}}]")
            << QStringList{"A", "C"} << QStringList{"- -", "- -"} << QStringList{"", ""};
        QTest::newRow("store links") << json(
            "[{'title': 'A', 'desc': 'a', 'image': 'i', 'ios_url': 'https://apps.example/a'},"
            " {'title': 'B', 'desc': 'b', 'image': 'i', 'ios_url': null, 'android_url': 'http://play.example/b'},"
            " {'title': 'C', 'desc': 'c', 'image': 'i', 'ios_url': 7, 'android_url': 'javascript:void 0'},"
            " {'title': 'D', 'desc': 'd', 'image': 'i', 'ios_url': 'mailto:x@example.org', 'android_url': "
            "'file:///etc/passwd'}]") << QStringList{"A", "B", "C", "D"}
                                     << QStringList{"- https://apps.example/a", "http://play.example/b -", "- -", "- -"}
                                     << QStringList{"", "", "", ""};
        QTest::newRow("flutter marks") << json("[{'title': 'A', 'desc': 'a', 'image': 'i', 'flutter': 'ios,android'},"
                                               " {'title': 'B', 'desc': 'b', 'image': 'i', 'flutter': 'android'}, "
                                               "{'title': 'C', 'desc': 'c', 'image': 'i', 'flutter': 'iOS'},"
                                               " {'title': 'D', 'desc': 'd', 'image': 'i', 'flutter': ['ios']}]")
                                       << QStringList{"A", "B", "C", "D"} << QStringList{"- -", "- -", "- -", "- -"}
                                       << QStringList{"android ios", "android", "", ""};
        QTest::newRow("empty list") << QByteArray("[]") << QStringList() << QStringList() << QStringList();
        QTest::newRow("only bad entries")
            << json("[{'title': 'A'}]") << QStringList{"unusable"} << QStringList() << QStringList();
        QTest::newRow("object") << QByteArray("{}") << QStringList{"unusable"} << QStringList() << QStringList();
        QTest::newRow("not JSON") << QByteArray("nothing") << QStringList{"unusable"} << QStringList() << QStringList();
    }
    void feedEntriesAreReadWithCare()
    {
        QFETCH(QByteArray, feed);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, links);
        QFETCH(QStringList, flutter);
        const std::optional<QList<OtherApp>> apps = decodeOtherApps(QString::fromUtf8(feed));
        if (titles == QStringList{"unusable"}) {
            QVERIFY(!apps);
            return;
        }
        QVERIFY(apps);
        QStringList shownTitles, shownLinks, shownFlutter;
        for (const OtherApp &app : *apps) {
            shownTitles.append(app.title);
            shownLinks.append((app.androidUrl.isEmpty() ? QStringLiteral("-") : app.androidUrl) + u' '
                              + (app.iosUrl.isEmpty() ? QStringLiteral("-") : app.iosUrl));
            QStringList platforms;
            if (app.androidFlutter)
                platforms.append(QStringLiteral("android"));
            if (app.iosFlutter)
                platforms.append(QStringLiteral("ios"));
            shownFlutter.append(platforms.join(u' '));
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownLinks, links);
        QCOMPARE(shownFlutter, flutter);
    }

    // What the server sends is shown without the characters that reorder or hide the text around
    // them (the update's version, the feed's titles and descriptions).
    void serverTextsLoseInvisibleControls_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Update 2.0") << QStringLiteral("Update 2.0");
        QTest::newRow("right-to-left override")
            << QStringLiteral("2.0\u202e daolnwoD") << QStringLiteral("2.0 daolnwoD");
        QTest::newRow("isolates and embeddings")
            << QStringLiteral("\u2066a\u2069\u202ab\u202c\u200fc\u061c") << QStringLiteral("abc");
        QTest::newRow("zero-width and byte order marks")
            << QStringLiteral("\ufeffa\u200bb\u2060c\u00ad") << QStringLiteral("abc");
        QTest::newRow("controls and line breaks")
            << QStringLiteral("a\u0007b\nc\r\u2028d\u0085") << QStringLiteral("ab c  d");
        QTest::newRow("joiners stay") << QStringLiteral("\U0001F469\u200d\U0001F4BB \u0645\u200c\u06cc")
                                      << QStringLiteral("\U0001F469\u200d\U0001F4BB \u0645\u200c\u06cc");
        QTest::newRow("right-to-left letters stay") << QStringLiteral("\u05e2\u05d1\u05e8\u05d9\u05ea 1.0")
                                                    << QStringLiteral("\u05e2\u05d1\u05e8\u05d9\u05ea 1.0");
        QTest::newRow("astral format character") << QStringLiteral("a\U000E0001b") << QStringLiteral("ab");
    }
    void serverTextsLoseInvisibleControls()
    {
        QFETCH(QString, sent);
        QFETCH(QString, shown);
        QCOMPARE(displayableText(sent), shown);
        const QByteArray feed = QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("title"), sent},
                                                                     {QStringLiteral("desc"), sent},
                                                                     {QStringLiteral("image"), QStringLiteral("i")}}})
                                    .toJson();
        const auto apps = decodeOtherApps(QString::fromUtf8(feed));
        QVERIFY(apps && apps->size() == 1);
        QCOMPARE(apps->first().title, shown);
        QCOMPARE(apps->first().desc, shown);
    }

    void storedListFallsBackToTheBuiltInOne_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QStringList>("titles");
        const QStringList builtIn = builtInTitles();
        QTest::newRow("nothing stored") << QString() << builtIn;
        QTest::newRow("stored garbage") << "{\"title\":" << builtIn;
        QTest::newRow("stored over the bound") << "[" + QString(1024 * 1024, u' ') + "]" << builtIn;
        QTest::newRow("stored empty list") << "[]" << QStringList();
        QTest::newRow("stored list") << QString::fromUtf8(goodFeed) << QStringList{"Palettewell"};
    }
    void storedListFallsBackToTheBuiltInOne()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, titles);
        if (!stored.isNull())
            settings().setOtherApps(stored);
        else
            QCOMPARE(settings().otherApps(), Settings::defaultOtherApps());
        OtherAppsFeed feed(*m_maker, settings());
        QStringList shown;
        for (const OtherApp &app : feed.storedApps())
            shown.append(app.title);
        QCOMPARE(shown, titles);
    }

    // The entry a build names, in the feed's format: a store link left empty is null, never a
    // made-up page; a build that names no entry (the default) starts from an empty list.
    void builtInEntryNamesNoMadeUpPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("iosUrl");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no entry") << QString() << QStringLiteral("https://example.org/ios") << QByteArray("[]");
        QTest::newRow("both stores")
            << QStringLiteral("Palette \"Pro\"") << QStringLiteral("https://example.org/ios")
            << json("[{'title':'Palette \\'Pro\\'','desc':'Colours','image':'https://example.org/p.png',"
                    "'ios_url':'https://example.org/ios','android_url':'https://example.org/a'}]");
        QTest::newRow("no App Store page")
            << QStringLiteral("Palette") << QString()
            << json("[{'title':'Palette','desc':'Colours','image':'https://example.org/p.png',"
                    "'ios_url':null,'android_url':'https://example.org/a'}]");
    }
    void builtInEntryNamesNoMadeUpPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, iosUrl);
        QFETCH(QByteArray, expected);
        const QString list =
            Settings::builtInOtherApps({title, QStringLiteral("Colours"), QStringLiteral("https://example.org/p.png"),
                                        iosUrl, QStringLiteral("https://example.org/a")});
        QCOMPARE(list.toUtf8(), expected);
        QVERIFY(decodeOtherApps(list));
        // The build's own entry, named or not, follows the same rules.
        QCOMPARE(Settings::defaultOtherApps(),
                 Settings::builtInOtherApps(
                     {QStringLiteral(LETTERWELL_OTHER_APP_TITLE), QStringLiteral(LETTERWELL_OTHER_APP_DESC),
                      QStringLiteral(LETTERWELL_OTHER_APP_IMAGE), QStringLiteral(LETTERWELL_OTHER_APP_IOS_URL),
                      QStringLiteral(LETTERWELL_OTHER_APP_ANDROID_URL)}));
    }

    void feedReplyIsStoredAfterTheScreenHasGone()
    {
        m_server->serve(feedPath, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(goodFeed), 300));
        OtherAppsFeed feed(*m_maker, settings());
        QSignalSpy refreshed(&feed, &OtherAppsFeed::refreshed);
        auto screen = std::make_unique<QObject>();
        bool handedOn = false;
        feed.refresh(QStringLiteral("1.2.9"), screen.get(), [&](const QList<OtherApp> &) { handedOn = true; });
        screen.reset();
        QVERIFY(refreshed.wait(10000));
        QCOMPARE(refreshed.first().first().toBool(), true);
        QVERIFY(!handedOn);
        QCOMPARE(settings().otherApps(), QString::fromUtf8(goodFeed));
    }

    void makerSiteComesFromTheEnvironmentWhenUsable_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("base"); // empty: no server, also when the value is refused
        const QString built = QStringLiteral(LETTERWELL_MAKER_BASE_URL);
        QTest::newRow("unset") << QString() << built;
        QTest::newRow("mirror") << "http://127.0.0.1:8123/"
                                << "http://127.0.0.1:8123";
        QTest::newRow("https with a folder") << "https://mirror.example/maker"
                                             << "https://mirror.example/maker";
        QTest::newRow("not http") << "ftp://mirror.example" << QString();
        QTest::newRow("query") << "https://mirror.example/?k=1" << QString();
        QTest::newRow("user") << "https://me@mirror.example" << QString();
        QTest::newRow("no scheme") << "mirror.example" << QString();
    }
    void makerSiteComesFromTheEnvironmentWhenUsable()
    {
        QFETCH(QString, environment);
        QFETCH(QString, base);
        const QByteArray saved = qgetenv("LETTERWELL_MAKER_BASE_URL");
        if (environment.isNull())
            qunsetenv("LETTERWELL_MAKER_BASE_URL");
        else
            qputenv("LETTERWELL_MAKER_BASE_URL", environment.toUtf8());
        const bool refused = !environment.isNull() && base.isEmpty();
        if (refused)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^letterwell: ignoring LETTERWELL_MAKER_BASE_URL=\"")
                                                    + QRegularExpression::escape(environment) + u'"'));
        const MakerSite site = MakerSite::configured();
        qputenv("LETTERWELL_MAKER_BASE_URL", saved);
        QCOMPARE(site.baseUrl, base);
        QCOMPARE(site.siteUrl(), base.isEmpty() ? QString() : base + u'/');
        QCOMPARE(site.developerMail, QStringLiteral(LETTERWELL_DEVELOPER_MAIL));
    }

    void contactMailNamesTheVersionAndThePlatform()
    {
        const MakerSite site{QString(), QStringLiteral("dev@example.org")};
        QCOMPARE(site.contactMail(QStringLiteral("1.0.3")),
                 QStringLiteral("mailto:dev@example.org?subject=Letterwell%201.0.3%20macos"));
        QCOMPARE(MakerSite().contactMail(QStringLiteral("1.0.3")), QString());
        QCOMPARE(MakerSite().siteUrl(), QString());
    }

    // Without a server nothing is sent, and nothing is said on the program's output: one info
    // line of letterwell.maker tells it when asked for.
    void withoutServerNothingIsSentAndOneInfoLineSaysSo_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QByteArray>("errors");
        QTest::newRow("by default") << QString() << QByteArray();
        QTest::newRow("asked for")
            << QStringLiteral("letterwell.maker.info=true")
            << QByteArray("letterwell.maker: no maker server configured: no update check, no other-apps feed");
    }
    void withoutServerNothingIsSentAndOneInfoLineSaysSo()
    {
        QFETCH(QString, rules);
        QFETCH(QByteArray, errors);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(), {QLatin1String(noServerProbeFlag)});
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("done requests=0"));
        QCOMPARE(probe.readAllStandardError().trimmed(), errors);
    }
};

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], noServerProbeFlag) == 0)
        return runWithoutServer(argc, argv);
    return runTests<MakerClientsTest>(argc, argv);
}

#include "maker_clients_test.moc"
