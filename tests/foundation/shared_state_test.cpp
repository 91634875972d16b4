#include "model/base_font.h"
#include "model/favorites.h"
#include "model/font_properties.h"
#include "model/settings.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"
#include "test_environment.h"
#include "ui/theme_switcher.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

// Settings and the three shared objects, on a real preferences file that starts empty.
class SharedStateTest : public QObject {
    Q_OBJECT

    static QJsonObject fileOnDisk()
    {
        PlatformServices::preferences().flush();
        QFile file(PlatformServices::preferences().filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private slots:
    void initTestCase() { QVERIFY(openStandardServices()); }

    // Runs first, while the store is still empty.
    void firstRunHasEveryDefault()
    {
        QCOMPARE(Settings::getFavorites(), QStringList());
        QCOMPARE(Settings::exampleText(), QStringLiteral("The quick brown fox jumps over the lazy dog."));
        QCOMPARE(Settings::pairingExampleTitleText(), QStringLiteral("The spectacle before us was indeed sublime."));
        QVERIFY(Settings::pairingExampleSubText().startsWith(QStringLiteral("Apparently we had reached a great height")));
        QVERIFY(Settings::pairingExampleSubText().endsWith(QStringLiteral("streaming through a rift in the clouds.")));
        QCOMPARE(Settings::baseFontName(), QStringLiteral("Roboto"));
        QCOMPARE(Settings::intFontSize(), false);
        QCOMPARE(ThemeSwitcher::instance().isDark(), false);

        const QJsonDocument otherApps = QJsonDocument::fromJson(Settings::otherApps().toUtf8());
        QVERIFY(otherApps.isArray());
        QCOMPARE(otherApps.array().size(), 1);
        const QJsonObject app = otherApps.array().first().toObject();
        QCOMPARE(app.keys().size(), 5);
        for (const char *member : {"title", "desc", "image", "ios_url", "android_url"})
            QVERIFY2(app.value(QLatin1String(member)).isString(), member);
        QVERIFY(Settings::otherApps().indexOf(QStringLiteral("\"title\"")) < Settings::otherApps().indexOf(QStringLiteral("\"android_url\"")));

        FontProperties &properties = FontProperties::instance();
        QCOMPARE(properties.exampleText(), Settings::exampleText());
        QCOMPARE(properties.pairingTitleText(), Settings::pairingExampleTitleText());
        QCOMPARE(properties.pairingSubText(), Settings::pairingExampleSubText());
        QCOMPARE(properties.fontSize(), 20.0);
        QCOMPARE(properties.ratio(), 1.618);
        QCOMPARE(properties.letterSpacing(), 0.0);
        QCOMPARE(properties.lineSpacing(), 0.5);
        QCOMPARE(properties.letterSpacing2(), 0.0);
        QCOMPARE(properties.lineSpacing2(), 0.5);
        QCOMPARE(properties.fontWeight(), 400);
        QCOMPARE(properties.fontWeight2(), 400);
        QCOMPARE(properties.italic(), false);
        QCOMPARE(properties.italic2(), false);
        QCOMPARE(properties.showComparison(), false);
        QCOMPARE(Favorites::instance().methodNames(), QStringList());
        QCOMPARE(BaseFont::instance().fontName(), QStringLiteral("Roboto"));
    }

    void favouritesAreStoredAsCommaJoinedMethods()
    {
        Favorites &favorites = Favorites::instance();
        favorites.add(QStringLiteral("lato"));
        favorites.add(QStringLiteral("roboto"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")).toString(), QStringLiteral("lato,roboto"));
        favorites.remove(QStringLiteral("lato"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")).toString(), QStringLiteral("roboto"));
        favorites.remove(QStringLiteral("roboto"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("favorites")), QJsonValue(QString()));
        QCOMPARE(Settings::getFavorites(), QStringList());

        // Adding twice keeps two entries; one removal leaves the family a favourite.
        favorites.add(QStringLiteral("lato"));
        favorites.add(QStringLiteral("lato"));
        favorites.remove(QStringLiteral("lato"));
        QVERIFY(favorites.isFavorite(QStringLiteral("lato")));
        QVERIFY(!favorites.isFavorite(QStringLiteral("Lato")));
        favorites.remove(QStringLiteral("lato"));
    }

    void storedFavouritesSplitAtEveryComma_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one") << QStringLiteral("lato") << QStringList{QStringLiteral("lato")};
        QTest::newRow("leading comma") << QStringLiteral(",roboto") << QStringList{QString(), QStringLiteral("roboto")};
        QTest::newRow("empty middle") << QStringLiteral("a,,b") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    }

    void storedFavouritesSplitAtEveryComma()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, methods);
        Settings::sharedPref->setText(QStringLiteral("favorites"), stored);
        QCOMPARE(Settings::getFavorites(), methods);
        Settings::saveFavorites(methods);
        QCOMPARE(Settings::sharedPref->text(QStringLiteral("favorites")), stored);
    }

    void emptyExampleTextStaysEmpty()
    {
        Settings::setExampleText(QString());
        QCOMPARE(Settings::exampleText(), QString(""));
        Settings::setExampleText(Settings::defaultExampleText);
    }

    void baseFontIsStored()
    {
        BaseFont::instance().setFontName(QStringLiteral("Lato"));
        QCOMPARE(fileOnDisk().value(QStringLiteral("baseFontName")).toString(), QStringLiteral("Lato"));
        BaseFont::instance().setFontName(QStringLiteral("Roboto"));
    }

    void themeChoiceIsStored()
    {
        ThemeSwitcher &switcher = ThemeSwitcher::instance();
        switcher.setDark(true);
        QCOMPARE(switcher.theme().bottomBarColor, QColor(0xFF424242));
        QCOMPARE(switcher.theme().bodyTextColor, QColor(Qt::white));
        QCOMPARE(fileOnDisk().value(QStringLiteral("isDark")), QJsonValue(true));
        switcher.setDark(false);
        QCOMPARE(switcher.theme().bottomBarColor, QColor(Qt::white));
        QCOMPARE(fileOnDisk().value(QStringLiteral("isDark")), QJsonValue(false));
    }

    void everyChangeNotifiesOnceEvenWhenNothingChanges_data()
    {
        QTest::addColumn<QObject *>("object");
        QTest::addColumn<std::function<void()>>("change");
        FontProperties &p = FontProperties::instance();
        QTest::newRow("fontSize") << static_cast<QObject *>(&p) << std::function<void()>([&p] { p.setFontSize(p.fontSize()); });
        QTest::newRow("ratio") << static_cast<QObject *>(&p) << std::function<void()>([&p] { p.setRatio(p.ratio()); });
        QTest::newRow("italic2") << static_cast<QObject *>(&p) << std::function<void()>([&p] { p.setItalic2(p.italic2()); });
        QTest::newRow("showComparison") << static_cast<QObject *>(&p) << std::function<void()>([&p] { p.setShowComparison(false); });
        QTest::newRow("exampleText") << static_cast<QObject *>(&p) << std::function<void()>([&p] { p.setExampleText(p.exampleText()); });
        Favorites &f = Favorites::instance();
        QTest::newRow("remove absent favourite") << static_cast<QObject *>(&f) << std::function<void()>([&f] { f.remove(QStringLiteral("absent")); });
        BaseFont &b = BaseFont::instance();
        QTest::newRow("same base font") << static_cast<QObject *>(&b) << std::function<void()>([&b] { b.setFontName(b.fontName()); });
    }

    void everyChangeNotifiesOnceEvenWhenNothingChanges()
    {
        QFETCH(QObject *, object);
        QFETCH(std::function<void()>, change);
        QSignalSpy spy(object, SIGNAL(changed()));
        change();
        QCOMPARE(spy.count(), 1);
    }
};

LETTERWELL_TEST_MAIN(SharedStateTest)
#include "shared_state_test.moc"
