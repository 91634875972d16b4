// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen as a user meets it: its rows and texts, its switches, its links through the
// link opener, and the other apps from the stored list and from a real server on 127.0.0.1, with
// their icons loaded, failing and retried. A second process (the test itself as a probe) shows
// what a later run sees.
#include "app_screen.h"
#include "build_config.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "maker/other_apps_feed.h"
#include "platform/preferences_store.h"
#include "platform/standard_services.h"
#include "recording_link_opener.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Passed by storedListIsWhatTheNextRunShows to a second run of this executable, where main looks
// for it before any test is set up.
const char *probeFlag = "--print-other-apps";
const QString versionText = QStringLiteral(LETTERWELL_VERSION " (" LETTERWELL_BUILD_NUMBER ")");
// The query string is part of the key under which the test server files its response, so a request
// with other parameters would not get the feed.
const QString feedPath = QStringLiteral("/otherapps/info.php?app=lwl&o=m&v=" LETTERWELL_VERSION);

// Walks the visual children depth first, each item before its children, and appends every match.
// The probe has no AppScreen to search with, and the order of its output follows from this walk.
void collect(QQuickItem *item, const QString &objectName, QList<QQuickItem *> &found)
{
    if (item->objectName() == objectName)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, objectName, found);
}

// Pushes the settings screen at once, as the drawer's entry does.
void showSettings(QQmlEngine *engine)
{
    // Navigation is reached from QML, so a throwaway object calls it in Component.onCompleted,
    // which runs inside create(). The object has done its work by then and can be deleted straight
    // away.
    QQmlComponent push(engine);
    push.setData("import QtQml\nimport Letterwell\nQtObject { Component.onCompleted: Navigation.showSettings() }",
                 QUrl());
    delete push.create();
}

// Starts the program's host routine, opens the settings screen and prints the titles it lists
// first, from the stored list or the built-in one.
int printOtherApps(int argc, char **argv)
{
    // The timer is set up before runLetterwell is entered, because the rest of the probe happens
    // in callbacks from the event loop.
    QGuiApplication application(argc, argv);
    PlatformServices services = standardServices();
    MainWindow window;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The window has no root object until its QML is loaded; until then each tick, 10 ms
        // apart, just returns.
        if (!window.rootObject())
            return;
        // Stopped before anything else, so that the screen is pushed and the titles are printed
        // once.
        poll.stop();
        showSettings(window.engine());
        QList<QQuickItem *> titles;
        collect(window.rootObject(), QStringLiteral("appTitle"), titles);
        // The prefix lets the parent process pick the titles out of whatever else is written to
        // standard output.
        for (QQuickItem *title : titles)
            std::printf("app=%s\n", qUtf8Printable(title->property("text").toString()));
        finishLetterwell(0, services);
    });
    poll.start(10);
    runLetterwell(window, services);
}

// Encodes an image of one flat colour. Such an image compresses very well, which is how the tests
// get files that are small to send and enormous once decoded.
QByteArray png(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    // Format_Mono needs one bit a pixel, so even 30000 x 30000 pixels take about 113 MB here
    // instead of the 3.6 GB of a 32-bit format.
    QImage image(width, height, format);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one app of the feed as compact JSON. The three fixed keys are inserted after the
// caller's, so they win over the same keys in "more". The description carries markup to show that
// it is not interpreted.
QByteArray feedEntry(const QString &title, const QString &image, const QJsonObject &more = {})
{
    QJsonObject entry = more;
    entry.insert(QStringLiteral("title"), title);
    entry.insert(QStringLiteral("desc"), title + QStringLiteral(" <b>in plain text</b>"));
    entry.insert(QStringLiteral("image"), image);
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

} // namespace

class SettingsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_server;
    // Declared after the server, so it is destroyed first even without cleanup.
    std::unique_ptr<AppScreen> m_app;

    LetterwellApplication &application() const { return m_app->application(); }
    // A reference to the recorder's own list: links the program opens are appended here instead of
    // reaching a browser or mail program.
    QStringList &opened() const { return m_app->services().linkOpener().opened; }
    QQuickItem *row(const char *name) const { return m_app->find(QString::fromLatin1(name)); }
    // Searches inside one item, which is needed for names such as rowValue, rowSwitch and
    // rowChevron that occur in many rows.
    QQuickItem *in(QQuickItem *item, const char *name) const { return m_app->find(QString::fromLatin1(name), item); }

    // A QVERIFY that fails in a helper leaves the helper only. The test is marked as failed, but
    // the calling function runs on.
    void openSettings()
    {
        QVERIFY(m_app->openFromDrawer(QStringLiteral("settingsEntry")));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("settingsPage"));
    }

    // Expects to leave one page above the main one, so it suits the settings screen but not the
    // pages opened from it.
    void goBack()
    {
        m_app->click(m_app->find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
    }

    QStringList appTitles() const
    {
        QStringList titles;
        for (QQuickItem *title : m_app->findAll(QStringLiteral("appTitle")))
            titles.append(title->property("text").toString());
        return titles;
    }

    // Points the program at the test's server (with the developer's address given) and waits for
    // the settings screen's feed request to end.
    void serveFeed(const QByteArray &feed, const QByteArray &contentType = "text/html")
    {
        // Served as text/html unless the caller says otherwise, so the tests also show that the
        // feed is taken without a JSON content type. The response is in place before the program
        // learns the address.
        m_server->serve(feedPath, LoopbackHttpServer::ok(feed, contentType));
        // The second value is the contact mail, left empty because these tests need the address
        // alone.
        application().setMakerSite({m_server->baseUrl(), QString()});
    }

    // Opens the screen and returns true only if the feed reports a refresh within ten seconds and
    // that report says it succeeded.
    bool openSettingsAndWaitForTheFeed()
    {
        // Connected before the screen opens, so a quick answer during the opening is not missed.
        QSignalSpy refreshed(&application().otherApps(), &OtherAppsFeed::refreshed);
        openSettings();
        // The wait comes first in the condition: with no signal recorded there would be no first
        // entry to read.
        return QTest::qWaitFor([&] { return !refreshed.isEmpty(); }, 10000) && refreshed.first().first().toBool();
    }

private slots:
    // Runs before every test function and every data row, so each starts with its own server and a
    // newly started program.
    void init()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup()
    {
        // The program goes before the server it may still be talking to.
        m_app.reset();
        m_server.reset();
    }

    void rowsComeInOrderWithTheirTexts()
    {
        // Stored beforehand so that the screen has an app row and the section's header and footer
        // to check.
        application().settings().setOtherApps(
            QString::fromUtf8("[" + feedEntry(QStringLiteral("Stored"), QString()) + "]"));
        // Pushed directly instead of through the drawer, whose helper waits for the page. The next
        // check must run before the event loop turns and the version arrives.
        showSettings(m_app->window().engine());
        // The version query has not answered yet: only the parentheses.
        QCOMPARE(row("versionRow")->property("value").toString(), QStringLiteral(" ()"));
        QVERIFY(m_app->waitForPageCount(2));
        QTRY_COMPARE(row("versionRow")->property("value").toString(), versionText);
        QCOMPARE(m_app->find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Settings"));

        // One item of the screen, by object name. A null title is not checked, and an empty value
        // means that the row has a value but must not show it.
        struct Expected {
            const char *name;
            const char *title;
            const char *value; // null: a switch row or a header
            bool chevron;
        };
        // Listed from top to bottom; the loop relies on this order when it compares positions.
        const QList<Expected> expected{
            {"darkModeSettingRow", "Dark Mode", nullptr, false},
            {"exampleTextSettingRow", "Edit Example Text", "", true},
            {"intFontSizeRow", "Restrict Font Size to Integer", nullptr, false},
            {"codeForRow", "Code for", "Flutter", true},
            {"informationHeader", "Letterwell Information", nullptr, false},
            {"platformsRow", "Available Platforms", "iOS/Android/\nMac/Windows/Linux", false},
            {"versionRow", "Version", "", false},
            {"developerRow", "Developer", "", false},
            {"aboutRow", "About Letterwell", "", true},
            {"otherAppsHeader", "Other Apps by Velkamo", nullptr, false},
            {"appRow", nullptr, nullptr, false},
            {"flutterAppsFooter", nullptr, nullptr, false},
        };
        // Below any position on the screen, so that a first row at 0 still counts as lower.
        qreal lastY = -1;
        for (const Expected &e : expected) {
            QQuickItem *item = row(e.name);
            QVERIFY2(item, e.name);
            // Scene coordinates make the positions comparable whatever parent an item has.
            const qreal y = item->mapToScene({0, 0}).y();
            QVERIFY2(y > lastY, e.name);
            lastY = y;
            if (e.title) {
                // The headers keep their words in "text", the rows in "title".
                const char *titleProperty = QByteArray(e.name).endsWith("Header") ? "text" : "title";
                QCOMPARE(item->property(titleProperty).toString(), QString::fromUtf8(e.title));
            }
            // The version was compared above, and the developer's value depends on the address set
            // for the program, so both are left out here.
            if (!e.value || QByteArray(e.name) == "versionRow" || QByteArray(e.name) == "developerRow")
                continue;
            QCOMPARE(item->property("value").toString(), QString::fromUtf8(e.value));
            // Tests the first character, so an empty string expects a hidden value and "Flutter" a
            // visible one.
            QCOMPARE(in(item, "rowValue")->isVisible(), *e.value != 0);
            // The height holds for the platforms row too, although its value has two lines.
            QCOMPARE(item->height(), 44.0);
        }
        // The gaps before the two headers.
        QCOMPARE(row("informationHeader")->y() - (row("codeForRow")->y() + row("codeForRow")->height()), 20.0);
        QCOMPARE(row("otherAppsHeader")->y() - (row("aboutRow")->y() + row("aboutRow")->height()), 20.0);

        // Only rows that do something have a chevron and take taps.
        QVERIFY(in(row("exampleTextSettingRow"), "rowChevron")->isVisible());
        QVERIFY(!in(row("versionRow"), "rowChevron")->isVisible());
        QVERIFY(!row("versionRow")->isEnabled());
        // Two pages are open, the main one and the settings; the tap must not add a third.
        m_app->click(row("versionRow"));
        QCOMPARE(m_app->pageCount(), 2);

        m_app->click(row("exampleTextSettingRow"));
        QVERIFY(m_app->waitForPageCount(3));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("editExampleTextPage"));
    }

    // Nothing to list (no server has sent a feed, and the build names no entry of its own): the
    // screen ends with the program's information, without the other apps' header and legend.
    void withoutOtherAppsTheirSectionIsLeftOut()
    {
        // With nothing stored, a build that names its own app would list that one. An empty stored
        // list takes its place and leaves the screen without apps.
        if (!QStringLiteral(LETTERWELL_OTHER_APP_TITLE).isEmpty())
            application().settings().setOtherApps(QStringLiteral("[]"));
        openSettings();
        QVERIFY(appTitles().isEmpty());
        // The header still exists and can be found, so its visibility is what tells.
        QVERIFY(!row("otherAppsHeader")->isVisible());
        QVERIFY(!row("flutterAppsFooter")->isVisible());
        QQuickItem *about = row("aboutRow");
        // The last visible row ends exactly where its parent does, so the hidden header and footer
        // take up no space.
        QCOMPARE(about->y() + about->height(), about->parentItem()->height());

        // A feed that arrives brings the section.
        application().settings().setOtherApps(
            QString::fromUtf8("[" + feedEntry(QStringLiteral("Stored"), QString()) + "]"));
        // The section is looked for on a newly opened screen, not on the one that was open when
        // the list changed.
        goBack();
        openSettings();
        QVERIFY(row("otherAppsHeader")->isVisible());
        QVERIFY(row("flutterAppsFooter")->isVisible());
    }

    void makerRowsOpenTheSiteAndTheContactMail_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("mail");
        // The address has no slash at its end; the test expects the program to add one when it
        // opens the site.
        QTest::newRow("both set") << "https://maker.example/app"
                                  << "dev@example.org";
        QTest::newRow("neither set") << QString() << QString();
    }
    void makerRowsOpenTheSiteAndTheContactMail()
    {
        QFETCH(QString, server);
        QFETCH(QString, mail);
        // Set before the screen is opened, so the rows are made with these values.
        application().setMakerSite({server, mail});
        openSettings();
        QQuickItem *platforms = row("platformsRow");
        QQuickItem *developer = row("developerRow");
        QTRY_COMPARE(row("versionRow")->property("value").toString(), versionText);
        QCOMPARE(developer->property("value").toString(), mail);
        QCOMPARE(in(developer, "rowValue")->isVisible(), !mail.isEmpty());
        // The chevron follows the same condition as the tap: with no address to open, the row
        // shows none.
        QCOMPARE(in(platforms, "rowChevron")->isVisible(), !server.isEmpty());
        QCOMPARE(in(developer, "rowChevron")->isVisible(), !mail.isEmpty());

        m_app->click(platforms);
        m_app->click(developer);
        if (server.isEmpty()) {
            // An inert row hands nothing on, not even a turn of the event loop later.
            QTest::qWait(0);
            QCOMPARE(opened(), QStringList());
            return;
        }
        // The links arrive after the clicks, in the order of the taps: the site first, then the
        // mail.
        QTRY_COMPARE(opened().size(), 2);
        QCOMPARE(opened()[0], server + u'/');
        QCOMPARE(QUrl(opened()[1]),
                 QUrl(QStringLiteral("mailto:dev@example.org?subject=Letterwell%20" LETTERWELL_VERSION "%20macos")));
        // Compared decoded as well, to show that the subject reads with plain spaces between its
        // three parts.
        QCOMPARE(QUrl(opened()[1]).query(QUrl::FullyDecoded),
                 QStringLiteral("subject=Letterwell " LETTERWELL_VERSION " macos"));
    }

    void aboutShowsTheVersionLicenceAndCredits()
    {
        openSettings();
        m_app->click(row("aboutRow"));
        QVERIFY(m_app->waitForPageCount(3));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("aboutPage"));
        // The same version and build text as on the settings row, with a word in front.
        QCOMPARE(row("aboutVersion")->property("text").toString(), QStringLiteral("Version ") + versionText);
        // The project's address shows only when the build names one.
        QCOMPARE(row("projectRow")->isVisible(), !QStringLiteral(LETTERWELL_PROJECT_URL).isEmpty());
        const QString credits = row("credits")->property("text").toString();
        for (const char *credited : {"Roboto", "Bebas Neue", "Material Design Icons", "CC BY 4.0"})
            QVERIFY2(credits.contains(QLatin1String(credited)), credited);

        // The licence's whole text is there on demand.
        QQuickItem *licence = row("licenceText");
        // The text item exists from the start and is only hidden, so it can be found before the
        // tap and checked again after it.
        QVERIFY(!licence->isVisible());
        m_app->click(row("licenceRow"));
        QTRY_VERIFY(licence->isVisible());
        QVERIFY(licence->property("text").toString().contains(QLatin1String("GNU GENERAL PUBLIC LICENSE")));
        // The same row now offers to hide the text again, so its title changes with its state.
        QCOMPARE(row("licenceRow")->property("title").toString(), QStringLiteral("Hide the licence"));
    }

    void darkModeRowSwitchesTheThemeAndKeepsItsOwnState()
    {
        ThemeSwitcher &switcher = application().themeSwitcher();
        openSettings();
        QQuickItem *darkRow = row("darkModeSettingRow");
        QQuickItem *toggle = in(darkRow, "rowSwitch");
        QVERIFY(!toggle->property("checked").toBool());

        m_app->click(toggle);
        QVERIFY(switcher.isDark());
        // The optional tells a stored value from one never written, so this checks that the choice
        // was saved and not just applied.
        QCOMPARE(m_app->services().preferences().boolean(QStringLiteral("isDark")), std::optional<bool>(true));
        QVERIFY(toggle->property("checked").toBool());
        // A tap beside the switch flips it back.
        m_app->click(darkRow, Qt::LeftButton, {40, darkRow->height() / 2});
        QVERIFY(!switcher.isDark());
        QVERIFY(!toggle->property("checked").toBool());
        m_app->click(toggle);
        QVERIFY(switcher.isDark());

        // Once made, the row keeps its own state: a change elsewhere does not move it.
        switcher.setDark(false);
        // The theme is light now while the switch still says dark: the two differ on purpose until
        // the screen is made again.
        QVERIFY(toggle->property("checked").toBool());
        // Puts dark back as the current choice, which the reopened screen has to show.
        switcher.setDark(true);

        // A new settings screen starts from the stored choice.
        goBack();
        openSettings();
        QVERIFY(in(row("darkModeSettingRow"), "rowSwitch")->property("checked").toBool());
    }

    void integerSizeRowIsStoredAndObeyedByTheNextSliderMove()
    {
        openSettings();
        QQuickItem *integerRow = row("intFontSizeRow");
        QVERIFY(!in(integerRow, "rowSwitch")->property("checked").toBool());
        // 40 from the left edge is beside the switch, so this checks that the whole row takes the
        // tap.
        m_app->click(integerRow, Qt::LeftButton, {40, integerRow->height() / 2});
        QVERIFY(in(integerRow, "rowSwitch")->property("checked").toBool());
        QCOMPARE(m_app->services().preferences().boolean(QStringLiteral("intFontSize")), std::optional<bool>(true));
        goBack();

        // The slider is on the main page, which stays alive under the settings, so the pointer can
        // be used again after they have been opened a second time.
        QQuickItem *slider = m_app->find(QStringLiteral("sizeSlider"));
        // Taps at 37 percent of the width, a place chosen without regard to whole sizes, so the
        // rounding is left to the program.
        m_app->click(slider, Qt::LeftButton, {slider->width() * 0.37, slider->height() / 2});
        const double size = application().fontProperties().fontSize();
        QCOMPARE(size, std::round(size));
        // 20 is a whole number and would pass the check above on its own, so it is ruled out as
        // the result.
        QVERIFY(size != 20.0);

        openSettings();
        QQuickItem *toggle = in(row("intFontSizeRow"), "rowSwitch");
        QVERIFY(toggle->property("checked").toBool());
        m_app->click(toggle);
        // Switching off is stored as false, not removed from the preferences.
        QCOMPARE(m_app->services().preferences().boolean(QStringLiteral("intFontSize")), std::optional<bool>(false));
        goBack();
        // A different place from the first tap, so the size has to change; without the restriction
        // it now keeps its fraction.
        m_app->click(slider, Qt::LeftButton, {slider->width() * 0.63, slider->height() / 2});
        const double free = application().fontProperties().fontSize();
        QVERIFY(free != std::round(free));
    }

    void otherAppsFromTheServerAreShownAndStored()
    {
        // Three entries: one with both stores and Flutter named for both, one with an iOS address
        // and a null Android one, and one whose title is a number and which must be left out.
        const QByteArray feed = "["
            + feedEntry(QStringLiteral("Both"), QStringLiteral("http://127.0.0.1:9/a.png"),
                        {{QStringLiteral("ios_url"), QStringLiteral("https://example.org/ios")},
                         {QStringLiteral("android_url"), QStringLiteral("https://example.org/android")},
                         {QStringLiteral("flutter"), QStringLiteral("ios,android")}})
            + ",\n "
            + feedEntry(QStringLiteral("Apple only"), QString(),
                        {{QStringLiteral("ios_url"), QStringLiteral("https://example.org/ios2")},
                         {QStringLiteral("android_url"), QJsonValue::Null}})
            + ",\n {\"title\": 5}]";
        serveFeed(feed);
        QVERIFY(openSettingsAndWaitForTheFeed());
        // value(0) gives an empty string if nothing was requested, so the comparison fails cleanly
        // instead of reading past the end.
        QCOMPARE(m_server->requestedPaths().value(0), feedPath);
        QTRY_COMPARE(appTitles(), (QStringList{"Both", "Apple only"}));
        // What is stored is the text as received, with its line breaks and the entry that is not
        // shown, not a list rebuilt from the two apps.
        QCOMPARE(application().settings().otherApps(), QString::fromUtf8(feed));

        const QList<QQuickItem *> rows = m_app->findAll(QStringLiteral("appRow"));
        // The tags stay in the text as characters, and the plain text format keeps them from being
        // rendered as bold.
        QCOMPARE(in(rows[0], "appDesc")->property("text").toString(), QStringLiteral("Both <b>in plain text</b>"));
        QCOMPARE(in(rows[0], "appDesc")->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(rows[0]->height(), 60.0);
        const QColor flutter(QStringLiteral("#41D0FD"));
        QQuickItem *android = in(rows[0], "androidMark");
        QQuickItem *apple = in(rows[0], "appleMark");
        QVERIFY(android->isVisible() && apple->isVisible());
        // The Android mark stands to the left of the Apple one.
        QVERIFY(android->mapToScene({0, 0}).x() < apple->mapToScene({0, 0}).x());
        // The first app's "flutter" value names ios and android, so both of its marks have this
        // colour. The second app has no such value, and its mark must differ.
        QCOMPARE(android->property("color").value<QColor>(), flutter);
        QCOMPARE(apple->property("color").value<QColor>(), flutter);
        // A null address counts as none: the mark is hidden.
        QVERIFY(!in(rows[1], "androidMark")->isVisible());
        QVERIFY(in(rows[1], "appleMark")->isVisible());
        QVERIFY(in(rows[1], "appleMark")->property("color").value<QColor>() != flutter);

        // A tap on the row does nothing; a tap on a mark opens its store page.
        m_app->click(in(rows[1], "appDesc"));
        m_app->click(android);
        // Compares the whole list, so a link opened by the tap on the description would show up
        // here too.
        QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://example.org/android")});
        m_app->click(in(rows[1], "appleMark"));
        m_app->click(apple);
        QTRY_COMPARE(opened().size(), 3);
        QCOMPARE(opened().mid(1), (QStringList{"https://example.org/ios2", "https://example.org/ios"}));

        // Reopened offline, the screen shows the stored list at once.
        goBack();
        // With the server gone no feed can arrive, and the titles are compared without waiting, so
        // they can only come from the stored list.
        m_server.reset();
        openSettings();
        QCOMPARE(appTitles(), (QStringList{"Both", "Apple only"}));
    }

    void aStalledOrBadServerLeavesTheStoredList_data()
    {
        QTest::addColumn<LoopbackHttpServer::Response>("response");
        // Ten minutes, 600,000 ms, is far longer than the test runs, so the request is still open
        // when the page is left.
        QTest::newRow("never answers") << LoopbackHttpServer::delayed(LoopbackHttpServer::ok("[]"), 10 * 60 * 1000);
        // The object has the keys of an app, but the feed has to be an array of them.
        QTest::newRow("not a list") << LoopbackHttpServer::ok("{\"title\": \"A\", \"desc\": \"B\", \"image\": \"C\"}");
    }
    void aStalledOrBadServerLeavesTheStoredList()
    {
        QFETCH(LoopbackHttpServer::Response, response);
        const QString stored = QString::fromUtf8("[" + feedEntry(QStringLiteral("Stored"), QString()) + "]");
        application().settings().setOtherApps(stored);
        m_server->serve(feedPath, response);
        application().setMakerSite({m_server->baseUrl(), QString()});
        openSettings();
        // Compared without waiting: the stored list must be on the screen before the server has
        // any say.
        QCOMPARE(appTitles(), QStringList{"Stored"});
        // Makes sure that the server was really asked; otherwise an unchanged list would prove
        // nothing.
        QTRY_COMPARE(m_server->requestCount(feedPath), 1);
        // The window answers while the request hangs or after it failed: back works at once.
        goBack();
        QCOMPARE(application().settings().otherApps(), stored);
    }

    void iconsLoadWithASpinnerAndFailWithATapToRetry()
    {
        // An image that cannot be had is a state of its view, not a warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QQuickImage|Error transferring|Error decoding")));
        const QByteArray image = png(120, 120);
        // The delay of 1.5 seconds gives the spinner time to be seen before the image is ready.
        m_server->serve(QStringLiteral("/slow.png"),
                        LoopbackHttpServer::delayed(LoopbackHttpServer::ok(image, "image/png"), 1500));
        m_server->serve(QStringLiteral("/flaky.png"), LoopbackHttpServer::status(500));
        // The block of 64 KiB is repeated 1024 times, which gives the 64 MiB without holding them
        // in memory.
        LoopbackHttpServer::Response huge = LoopbackHttpServer::ok(QByteArray(64 * 1024, 'x'), "image/png");
        huge.repeat = 1024; // 64 MiB announced
        m_server->serve(QStringLiteral("/huge.png"), huge);
        // Small on the wire, but 30000 x 30000 pixels once decoded.
        m_server->serve(QStringLiteral("/bomb.png"),
                        LoopbackHttpServer::ok(png(30000, 30000, QImage::Format_Mono), "image/png"));
        const QString base = m_server->baseUrl();
        // The first icon loads, and the others must fail, each for a different reason. The last is
        // a file address, which must fail like the rest although it needs no network.
        const QList<QPair<QString, QString>> apps{
            {QStringLiteral("Slow"), base + QStringLiteral("/slow.png")},
            {QStringLiteral("Flaky"), base + QStringLiteral("/flaky.png")},
            {QStringLiteral("Huge"), base + QStringLiteral("/huge.png")},
            {QStringLiteral("Bomb"), base + QStringLiteral("/bomb.png")},
            {QStringLiteral("Local file"), QStringLiteral("file:///etc/hostname")},
        };
        QByteArrayList entries;
        for (const auto &[title, address] : apps)
            entries.append(feedEntry(title, address));
        application().settings().setOtherApps(QString::fromUtf8("[" + entries.join(',') + "]"));
        openSettings();

        // Found in the order of the stored list, so icons[i] belongs to apps[i] in the checks
        // below.
        QList<QQuickItem *> icons = m_app->findAll(QStringLiteral("appIcon"));
        QCOMPARE(icons.size(), apps.size());
        const auto failed = [&](int i) { return in(icons[i], "imageFailure")->isVisible(); };
        // 1 is Image.Ready among the status values of a QML Image.
        const auto ready = [&](int i) { return in(icons[i], "networkImage")->property("status").toInt() == 1; };
        QTRY_VERIFY(in(icons[0], "imageSpinner")->isVisible());
        QVERIFY(!failed(0));
        QTRY_VERIFY_WITH_TIMEOUT(ready(0), 10000);
        QVERIFY(!in(icons[0], "imageSpinner")->isVisible());
        QVERIFY(!failed(0));
        QVERIFY(in(icons[0], "networkImage")->isVisible());
        // Loaded images are kept in the program's cache folder.
        const auto cachedFiles = [&] {
            // Counts the files at any depth below the images folder; a folder that does not exist
            // yet counts as 0.
            int files = 0;
            QDirIterator it(QDir(m_app->services().cacheDirectory()).filePath(QStringLiteral("images")), QDir::Files,
                            QDirIterator::Subdirectories);
            for (; it.hasNext(); it.next())
                ++files;
            return files;
        };
        // Waits, because the file may be written after the image is shown.
        QTRY_VERIFY(cachedFiles() > 0);

        // Starts at 1 to pass over the slow icon, which has loaded.
        for (int i = 1; i < apps.size(); ++i)
            QTRY_VERIFY2_WITH_TIMEOUT(failed(i), qPrintable(apps[i].first), 10000);
        QCOMPARE(in(icons[1], "imageFailure")->property("text").toString(), QStringLiteral("Failed to load image"));
        // A single request shows that an image refused for its size is not fetched again by
        // itself.
        QCOMPARE(m_server->requestCount(QStringLiteral("/bomb.png")), 1);

        // Tapping the failure text loads the image again.
        m_server->serve(QStringLiteral("/flaky.png"), LoopbackHttpServer::ok(image, "image/png"));
        m_app->click(in(icons[1], "imageFailure"));
        QTRY_VERIFY_WITH_TIMEOUT(ready(1), 10000);
        QVERIFY(!failed(1));
        // One request for the first failure and one for the tap, so nothing was retried in
        // between.
        QCOMPARE(m_server->requestCount(QStringLiteral("/flaky.png")), 2);
    }

    void iconBombsAreRefusedAFewAtATimeAndIconsDecodedAtTheirSize()
    {
        // Apps whose icons are small on the wire and 20,000 x 20,000 pixels decoded, each answered
        // after two seconds, and one sound icon larger than it is shown.
        const LoopbackHttpServer::Response bomb = LoopbackHttpServer::delayed(
            LoopbackHttpServer::ok(png(20000, 20000, QImage::Format_Mono), "image/png"), 2000);
        m_server->serve(QStringLiteral("/icon.png"), LoopbackHttpServer::ok(png(1000, 500), "image/png"));
        const QString base = m_server->baseUrl();
        // The sound icon comes first in the list, so it is not held up behind the slow ones.
        QByteArrayList entries{feedEntry(QStringLiteral("Sound"), base + QStringLiteral("/icon.png"))};
        constexpr int bombs = 6;
        for (int i = 0; i < bombs; ++i) {
            const QString path = QStringLiteral("/bomb%1.png").arg(i);
            m_server->serve(path, bomb);
            entries.append(feedEntry(QStringLiteral("Bomb %1").arg(i), base + path));
        }
        application().settings().setOtherApps(QString::fromUtf8("[" + entries.join(',') + "]"));
        openSettings();

        const QList<QQuickItem *> icons = m_app->findAll(QStringLiteral("appIcon"));
        QCOMPARE(icons.size(), bombs + 1);
        // However many rows ask, a few icons are fetched at a time.
        QTest::qWait(500);
        // After 500 ms none of the bombs has answered, as they take 2000 ms. The sound icon may be
        // done and its place free again, so with three at a time at most 1 + 3 of the 7 icons have
        // been requested.
        QVERIFY2(m_server->totalRequests() <= 1 + 3, qPrintable(QString::number(m_server->totalRequests())));
        // With three at a time, six bombs of two seconds each need about two rounds, some four
        // seconds, well within the ten allowed for each wait.
        for (QQuickItem *icon : icons.mid(1))
            QTRY_VERIFY_WITH_TIMEOUT(in(icon, "imageFailure")->isVisible(), 10000);
        // The sound icon is drawn from an image of the size shown (twice the view, for a sharp
        // picture), not of its 1000 x 500 pixels.
        QQuickItem *sound = in(icons[0], "networkImage");
        QTRY_COMPARE(sound->property("status").toInt(), 1);
        QCOMPARE(sound->implicitHeight(), 2 * icons[0]->height());
        // The picture is twice as wide as high, so the width is twice the decoded height: a view
        // 40 high would give an image of 160 x 80.
        QCOMPARE(sound->implicitWidth(), 2 * 2 * icons[0]->height());
    }

    void storedListIsWhatTheNextRunShows_data()
    {
        QTest::addColumn<bool>("fromServer");
        QTest::newRow("stored from the server") << true;
        QTest::newRow("nothing stored") << false;
    }
    // Runs this executable again as a separate process and compares the titles it prints, so
    // whatever it shows must have come from disk or from the build.
    void storedListIsWhatTheNextRunShows()
    {
        QFETCH(bool, fromServer);
        // Points the probe away from the test's server, so it cannot fetch a feed and has to show
        // what it starts with.
        QStringList environment{QStringLiteral("LETTERWELL_MAKER_BASE_URL=http://127.0.0.1:9")};
        // Holds the settings and cache of the run with nothing stored. It has to live until the
        // probe has finished, since its destructor removes the folder.
        QTemporaryDir fresh;
        const QString builtIn = QStringLiteral(LETTERWELL_OTHER_APP_TITLE);
        // A build that names no app of its own expects no titles at all.
        QStringList expected = builtIn.isEmpty() ? QStringList() : QStringList{builtIn};
        if (fromServer) {
            serveFeed("[" + feedEntry(QStringLiteral("From the server"), QString()) + "]");
            QVERIFY(openSettingsAndWaitForTheFeed());
            // Writes the preferences out now, because the other process reads them from disk while
            // this program is still running.
            m_app->services().preferences().flush();
            m_server.reset();
            // Gives the probe the same folders as the program in this test, which is how it finds
            // the stored list.
            environment += m_app->services().xdgEnvironment();
            expected = QStringList{QStringLiteral("From the server")};
        } else {
            environment += {QStringLiteral("XDG_CONFIG_HOME=") + fresh.filePath(QStringLiteral("config")),
                            QStringLiteral("XDG_CACHE_HOME=") + fresh.filePath(QStringLiteral("cache"))};
        }
        QProcess probe;
        // The additions come after the system's variables, so they replace those of the same name.
        probe.setEnvironment(QProcess::systemEnvironment() + environment);
        probe.start(QCoreApplication::applicationFilePath(), {QLatin1String(probeFlag)});
        // Fails if the probe does not start or is still running after 20 seconds.
        QVERIFY(probe.waitForFinished(20000));
        QStringList shown;
        for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
            // Keeps the marked lines only and cuts off the four characters of "app=".
            if (line.startsWith("app="))
                shown.append(QString::fromUtf8(line.mid(4)));
        }
        QCOMPARE(shown, expected);
    }
};

// Written out instead of using the shared macro, because the same executable also serves as the
// probe.
int main(int argc, char **argv)
{
    // The count is checked first, as there is no argument to compare without it.
    if (argc >= 2 && qstrcmp(argv[1], probeFlag) == 0)
        return printOtherApps(argc, argv);
    return runTests<SettingsScreenTest>(argc, argv);
}

#include "settings_screen_test.moc"
