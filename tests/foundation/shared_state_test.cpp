// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "build_config.h"
#include "controls/favorite_mark.h"
#include "letterwell_application.h"
#include "platform/preferences_store.h"
#include "state/base_font.h"
#include "state/example_text_length.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/theme_switcher.h"
#include "test_application.h"
#include "test_environment.h"
#include "test_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

// Settings, the three shared objects and the theme switcher of a fresh application, on a real
// preferences file that starts empty for every test function.
class SharedStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApplication> m_fixture;

    // Reads through the fixture at each call, so it follows the application that init() opened for
    // the running row. It may be used only between init() and cleanup(), as m_fixture is null
    // outside them.
    Settings &settings() const { return m_fixture->application().settings(); }

    // Gives the preferences as they stand in the file rather than as the objects hold them, so a
    // test can call it after each step and see that step's result.
    QJsonObject fileOnDisk() const
    {
        // Flushed first, so that changes the store still holds are in the file before it is read.
        m_fixture->services().preferences().flush();
        QFile file(m_fixture->services().preferencesPath());
        // A file that cannot be opened reads as an object without entries, so a check for a stored
        // value fails in the test that asked.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private slots:
    // Qt Test runs this before each data row as well as before each plain test, so rows share no
    // favourites, texts or theme. When the check fails, the test function is not run.
    void init()
    {
        m_fixture = TestApplication::open();
        QVERIFY(m_fixture);
    }

    // Runs also when a failed check made the test function return early, so its application does
    // not live on into the next test.
    void cleanup() { m_fixture.reset(); }

    void firstRunHasEveryDefault()
    {
        QCOMPARE(settings().getFavorites(), QStringList());
        QCOMPARE(settings().exampleText(), QStringLiteral("The quick brown fox jumps over the lazy dog."));
        QCOMPARE(settings().pairingExampleTitleText(), QStringLiteral("The spectacle before us was indeed sublime."));
        // The long text is checked at both ends only; a change in its middle does not show here.
        QVERIFY(
            settings().pairingExampleSubText().startsWith(QStringLiteral("Apparently we had reached a great height")));
        QVERIFY(settings().pairingExampleSubText().endsWith(QStringLiteral("streaming through a rift in the clouds.")));
        QCOMPARE(settings().baseFontName(), QStringLiteral("Roboto"));
        QCOMPARE(settings().intFontSize(), false);
        QCOMPARE(m_fixture->application().themeSwitcher().isDark(), false);

        // The built-in other-apps list: the one entry the build names, or none (the default build).
        const QJsonDocument otherApps = QJsonDocument::fromJson(settings().otherApps().toUtf8());
        // Text that is not valid JSON parses to a null document, which is no array, so this check
        // covers the syntax too.
        QVERIFY(otherApps.isArray());
        // Decided by the build's own title, so the same test holds for both kinds of build: an
        // empty title expects 0 entries, any other title expects 1.
        const bool namesAnEntry = !QByteArray(LETTERWELL_OTHER_APP_TITLE).isEmpty();
        QCOMPARE(otherApps.array().size(), namesAnEntry ? 1 : 0);
        if (namesAnEntry) {
            const QJsonObject app = otherApps.array().first().toObject();
            // The three texts and the two store links checked below, and nothing else.
            QCOMPARE(app.keys().size(), 5);
            for (const char *member : {"title", "desc", "image"})
                QVERIFY2(app.value(QLatin1String(member)).isString(), member);
            // A store link the build leaves empty is null.
            for (const char *member : {"ios_url", "android_url"})
                QVERIFY2(app.value(QLatin1String(member)).isString() || app.value(QLatin1String(member)).isNull(),
                         member);
            // Order is compared in the raw text because QJsonObject sorts its keys and forgets how
            // they were written. Sorted, "android_url" would come before "title", so a list
            // written from a QJsonObject would fail here.
            QVERIFY(settings().otherApps().indexOf(QStringLiteral("\"title\""))
                    < settings().otherApps().indexOf(QStringLiteral("\"android_url\"")));
        }

        // The three texts have to match what the settings answer; the values after them are
        // compared with fixed numbers.
        FontProperties &properties = m_fixture->application().fontProperties();
        QCOMPARE(properties.exampleText(), settings().exampleText());
        QCOMPARE(properties.pairingTitleText(), settings().pairingExampleTitleText());
        QCOMPARE(properties.pairingSubText(), settings().pairingExampleSubText());
        QCOMPARE(properties.fontSize(), 20.0);
        QCOMPARE(properties.ratio(), 1.618);
        // QCOMPARE allows floating-point numbers a tolerance relative to their size, so a zero
        // matches nothing but zero.
        QCOMPARE(properties.letterSpacing(), 0.0);
        QCOMPARE(properties.lineSpacing(), 0.5);
        QCOMPARE(properties.letterSpacing2(), 0.0);
        QCOMPARE(properties.lineSpacing2(), 0.5);
        QCOMPARE(properties.fontWeight(), 400);
        QCOMPARE(properties.fontWeight2(), 400);
        QCOMPARE(properties.italic(), false);
        QCOMPARE(properties.italic2(), false);
        QCOMPARE(properties.showComparison(), false);
        QCOMPARE(m_fixture->application().favorites().methodNames(), QStringList());
        QCOMPARE(m_fixture->application().baseFont().fontName(), QStringLiteral("Roboto"));
    }

    void favouritesAreStoredAsCommaJoinedMethods()
    {
        Favorites &favorites = m_fixture->application().favorites();
        favorites.add(QStringLiteral("lato"));
        favorites.add(QStringLiteral("roboto"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")).toString(), QStringLiteral("lato,roboto"));
        favorites.remove(QStringLiteral("lato"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")).toString(), QStringLiteral("roboto"));
        favorites.remove(QStringLiteral("roboto"));
        // The JSON value itself is compared, without toString(), which would turn a missing entry
        // into an empty string as well. The entry has to stay, holding an empty string.
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")), QJsonValue(QString()));
        // Splitting an empty string plainly would give one empty name; no favourites must come
        // back as no names.
        QCOMPARE(settings().getFavorites(), QStringList());

        // Adding twice keeps two entries; one removal leaves the family a favourite.
        favorites.add(QStringLiteral("lato"));
        favorites.add(QStringLiteral("lato"));
        favorites.remove(QStringLiteral("lato"));
        QVERIFY(favorites.isFavorite(QStringLiteral("lato")));
        // Methods are matched by exact case.
        QVERIFY(!favorites.isFavorite(QStringLiteral("Lato")));
        // Takes out the second entry. Were it left, the first toggle below would remove a
        // favourite instead of adding one.
        favorites.remove(QStringLiteral("lato"));

        // A toggle adds a family that is not a favourite and removes one that is.
        favorites.toggle(QStringLiteral("lato"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")).toString(), QStringLiteral("lato"));
        favorites.toggle(QStringLiteral("lato"));
        QCOMPARE(favorites.methodNames(), QStringList());
    }

    void aFavoriteMarkFollowsTheFavouritesAndItsFamily()
    {
        Favorites &favorites = m_fixture->application().favorites();
        favorites.add(QStringLiteral("roboto"));
        FavoriteMark mark;
        // Spied on before the mark has a family or favourites, so a signal during set-up would be
        // counted too. The answer starts false and stays so; toggling lato makes it true (1),
        // adding oswald and changing to roboto keep it true, and toggling roboto makes it false
        // (2).
        QSignalSpy changed(&mark, &FavoriteMark::containsChanged);
        mark.setMethod(QStringLiteral("lato"));
        // The mark is given the application's own object. Being local, the mark is gone before
        // cleanup() destroys the application.
        mark.setFavorites(&favorites);
        QVERIFY(!mark.contains());

        favorites.toggle(QStringLiteral("lato"));
        QVERIFY(mark.contains());
        favorites.add(QStringLiteral("oswald"));
        // Roboto has been a favourite since before the mark was made, so the family changes while
        // the answer does not.
        mark.setMethod(QStringLiteral("roboto"));
        QVERIFY(mark.contains());
        favorites.toggle(QStringLiteral("roboto"));
        QVERIFY(!mark.contains());
        // Only the changes of its own answer were signalled.
        QCOMPARE(changed.size(), 2);
    }

    void storedFavouritesSplitAtEveryComma_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("methods");
        // The one exception to plain splitting: no text gives no names, not one empty name.
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one") << QStringLiteral("lato") << QStringList{QStringLiteral("lato")};
        QTest::newRow("leading comma") << QStringLiteral(",roboto") << QStringList{QString(), QStringLiteral("roboto")};
        QTest::newRow("empty middle") << QStringLiteral("a,,b")
                                      << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    }

    void storedFavouritesSplitAtEveryComma()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, methods);
        // Put into the store behind the back of Settings, which already exists, so getFavorites()
        // has to answer from the store's present value.
        m_fixture->services().preferences().setText(QStringLiteral("favorites"), stored);
        QCOMPARE(settings().getFavorites(), methods);
        // Saving the names must give back the very text they were split from: "a", "" and "b" join
        // to "a,,b" again, so empty names may not be dropped.
        settings().saveFavorites(methods);
        QCOMPARE(m_fixture->services().preferences().text(QStringLiteral("favorites")), stored);
    }

    void emptyExampleTextStaysEmpty()
    {
        settings().setExampleText(QString());
        // A null and an empty QString compare equal, so what this tells apart is an emptied text
        // and the default sentence, which must not come back.
        QCOMPARE(settings().exampleText(), QString(""));
    }

    void storedTextsBeyondTheLongestAreCutWhenRead()
    {
        // A 15 MB example text written by hand or by another program, and a title too long.
        TestServices services;
        // The file is put in place before the store opens, and QFile creates no missing folders.
        QDir().mkpath(services.configDirectory());
        QFile file(services.preferencesPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("exampleText"), QString(15'000'000, u'a')},
                                             {QStringLiteral("pairingExampleTitleText"), QString(3000, u'b')},
                                             {QStringLiteral("pairingExampleSubText"), QStringLiteral("short")}})
                       .toJson());
        // Closing writes out what QFile still buffers; otherwise the store could read a file cut
        // short.
        file.close();
        QVERIFY(services.openPreferences());
        const Settings stored(services.preferences());
        QCOMPARE(stored.exampleText(), QString(maximumExampleTextLength, u'a'));
        // Holds only while the limit is at most 3000; with a higher one the stored title would be
        // shorter than the text expected here.
        QCOMPARE(stored.pairingExampleTitleText(), QString(maximumExampleTextLength, u'b'));
        QCOMPARE(stored.pairingExampleSubText(), QStringLiteral("short"));
        // Written as cut, once: no later write carries the 15 MB along.
        services.preferences().flush();
        // Two texts at the limit take one byte a character, twice the limit together; the third
        // share leaves room for the entry names and the short text.
        QVERIFY(QFileInfo(file.fileName()).size() < 3 * maximumExampleTextLength);
    }

    void baseFontIsStored()
    {
        m_fixture->application().baseFont().setFontName(QStringLiteral("Lato"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("baseFontName")).toString(), QStringLiteral("Lato"));
    }

    void themeChoiceIsStored()
    {
        ThemeSwitcher &switcher = m_fixture->application().themeSwitcher();
        switcher.setDark(true);
        QCOMPARE(switcher.theme().bottomBarColor, QColor(0xFF424242));
        QCOMPARE(switcher.theme().bodyTextColor, QColor(Qt::white));
        // Compared as a JSON boolean, so neither a missing entry nor the text "true" passes.
        QCOMPARE(fileOnDisk().value(QStringLiteral("isDark")), QJsonValue(true));
        switcher.setDark(false);
        QCOMPARE(switcher.theme().bottomBarColor, QColor(Qt::white));
        // Light is stored as false, not by removing the entry; toBool() would hide the difference.
        QCOMPARE(fileOnDisk().value(QStringLiteral("isDark")), QJsonValue(false));
    }

    void everyChangeNotifiesOnceEvenWhenNothingChanges_data()
    {
        using Part = std::function<QObject *(LetterwellApplication &)>;
        using Change = std::function<void(LetterwellApplication &)>;
        // Qt Test calls this function before init(), when there is no application yet. The columns
        // therefore hold functions that are handed the application later, in the test itself.
        QTest::addColumn<Part>("part");
        QTest::addColumn<Change>("change");
        const Part properties = [](LetterwellApplication &a) { return &a.fontProperties(); };
        const Part favorites = [](LetterwellApplication &a) { return &a.favorites(); };
        const Part baseFont = [](LetterwellApplication &a) { return &a.baseFont(); };
        QTest::newRow("fontSize") << properties << Change([](LetterwellApplication &a) {
            a.fontProperties().setFontSize(a.fontProperties().fontSize());
        });
        QTest::newRow("ratio") << properties << Change([](LetterwellApplication &a) {
            a.fontProperties().setRatio(a.fontProperties().ratio());
        });
        QTest::newRow("italic2") << properties << Change([](LetterwellApplication &a) {
            a.fontProperties().setItalic2(a.fontProperties().italic2());
        });
        QTest::newRow("showComparison") << properties << Change([](LetterwellApplication &a) {
            // False is already the value in a fresh application, as the first-run test checks, so
            // this changes nothing either.
            a.fontProperties().setShowComparison(false);
        });
        QTest::newRow("exampleText") << properties << Change([](LetterwellApplication &a) {
            a.fontProperties().setExampleText(a.fontProperties().exampleText());
        });
        QTest::newRow("remove absent favourite")
            << favorites << Change([](LetterwellApplication &a) { a.favorites().remove(QStringLiteral("absent")); });
        QTest::newRow("same base font") << baseFont << Change([](LetterwellApplication &a) {
            a.baseFont().setFontName(a.baseFont().fontName());
        });
    }

    void everyChangeNotifiesOnceEvenWhenNothingChanges()
    {
        // The types are written out because the short names are local to the data function; they
        // must be the same types as the columns', or QFETCH aborts the test.
        QFETCH(std::function<QObject *(LetterwellApplication &)>, part);
        QFETCH(std::function<void(LetterwellApplication &)>, change);
        // The part is known here only as a QObject, so its signal is looked up by name at run
        // time. A part without changed() leaves the spy at 0, and the count below fails.
        QSignalSpy spy(part(m_fixture->application()), SIGNAL(changed()));
        change(m_fixture->application());
        // A setter that returns early on an equal value would give 0, one that signals twice would
        // give 2; both fail.
        QCOMPARE(spy.count(), 1);
    }
};

LETTERWELL_TEST_MAIN(SharedStateTest)
#include "shared_state_test.moc"
