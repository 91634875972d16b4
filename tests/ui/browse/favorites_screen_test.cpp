// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "catalogue/font_info.h"
#include "letterwell_application.h"
#include "platform/preferences_store.h"
#include "state/favorites.h"
#include "test_environment.h"

// The favourites screen, opened from the drawer, on stored favourites of every kind.
class FavoritesScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    // Starts the program on a preferences file holding `json`.
    bool startWith(const QByteArray &json)
    {
        m_app = std::make_unique<AppScreen>();
        return m_app->writePreferences(json) && m_app->start();
    }

    void openFavorites()
    {
        QVERIFY(m_app->openFromDrawer(QStringLiteral("favoritesEntry")));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("favoritesPage"));
    }

    void goBack()
    {
        m_app->click(m_app->find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
    }

    QStringList shownNames() const { return m_app->shownNames(); }

private slots:
    void cleanup() { m_app.reset(); }

    void storedFavouritesAreListedOnceEachInTheirOrder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << QString() << QStringList();
        QTest::newRow("order of making") << "lato,abel,roboto" << QStringList{u"Lato"_qs, u"Abel"_qs, u"Roboto"_qs};
        QTest::newRow("empty and unknown entries, a duplicate")
            << ",abel,noSuchFamily,,abel,lato" << QStringList{u"Abel"_qs, u"Lato"_qs};
    }

    void storedFavouritesAreListedOnceEachInTheirOrder()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        QVERIFY(startWith("{\"favorites\": \"" + stored.toUtf8() + "\"}"));
        openFavorites();
        QCOMPARE(m_app->find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Favorites"));
        QTRY_COMPARE(shownNames(), shown);
        QVERIFY(m_app->find(QStringLiteral("bottomPropertiesBar")));
        // Nothing stored changes.
        m_app->services().preferences().flush();
        QCOMPARE(m_app->services().preferences().text(QStringLiteral("favorites")).value_or(QString()), stored);
    }

    void aRemovedFavouriteStaysUntilTheScreenOpensAgain()
    {
        QVERIFY(startWith("{}"));
        Favorites &favorites = m_app->application().favorites();
        for (const char *method : {"lato", "abel", "roboto"})
            favorites.add(QString::fromLatin1(method));
        openFavorites();
        QTRY_COMPARE(shownNames(), (QStringList{u"Lato"_qs, u"Abel"_qs, u"Roboto"_qs}));

        QQuickItem *heart = m_app->find(QStringLiteral("favoriteButton"), m_app->find(QStringLiteral("fontCell_abel")));
        m_app->click(heart);
        QVERIFY(!favorites.isFavorite(QStringLiteral("abel")));
        QVERIFY(!heart->property("contentItem").value<QQuickItem *>()->property("isFavorite").toBool());
        QCOMPARE(shownNames(), (QStringList{u"Lato"_qs, u"Abel"_qs, u"Roboto"_qs}));

        goBack();
        openFavorites();
        QTRY_COMPARE(shownNames(), (QStringList{u"Lato"_qs, u"Roboto"_qs}));
    }
};

LETTERWELL_TEST_MAIN(FavoritesScreenTest)
#include "favorites_screen_test.moc"
