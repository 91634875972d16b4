// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "letterwell_application.h"
#include "platform/desktop_colour_scheme.h"
#include "platform/preferences_store.h"
#include "private_session_bus.h"
#include "stand_in_portal.h"
#include "state/theme_switcher.h"
#include "test_environment.h"
#include "test_services.h"

#include <QQuickItem>

#include <memory>

// The theme follows the desktop's colour scheme, read from a stand-in portal on a session bus of
// the test's own, for as long as the user has not chosen with a switch; a stored choice wins.
class DesktopColourSchemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<StandInPortal> m_portal;

    // Starts the stand-in portal with a scheme (none: no portal at all).
    void servePortal(int scheme, StandInPortal::Methods methods = StandInPortal::Methods::ReadOneAndRead)
    {
        if (scheme < 0)
            return;
        m_portal = std::make_unique<StandInPortal>(m_bus->connectAs(QStringLiteral("portal")), uint(scheme), methods);
        QVERIFY(m_portal->isServing());
    }

    static void store(TestServices &services, const QByteArray &isDark)
    {
        if (!isDark.isEmpty())
            services.preferences().setBoolean(QStringLiteral("isDark"), isDark == "true");
    }

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY2(m_bus->failure().isEmpty(), qPrintable(m_bus->failure()));
    }

    void cleanup() { m_portal.reset(); }

    void theStoredChoiceOrElseTheDesktopDecides_data()
    {
        QTest::addColumn<QByteArray>("storedIsDark"); // empty: the file has no "isDark"
        QTest::addColumn<int>("desktopScheme");       // -1: no portal
        QTest::addColumn<bool>("readOnly");           // a portal that has only the older Read
        QTest::addColumn<bool>("dark");
        QTest::newRow("desktop prefers dark") << QByteArray() << 1 << false << true;
        QTest::newRow("desktop prefers light") << QByteArray() << 2 << false << false;
        QTest::newRow("desktop has no preference") << QByteArray() << 0 << false << false;
        QTest::newRow("an older portal") << QByteArray() << 1 << true << true;
        QTest::newRow("no portal") << QByteArray() << -1 << false << false;
        QTest::newRow("stored light over a dark desktop") << QByteArray("false") << 1 << false << false;
        QTest::newRow("stored dark over a light desktop") << QByteArray("true") << 2 << false << true;
    }
    void theStoredChoiceOrElseTheDesktopDecides()
    {
        QFETCH(QByteArray, storedIsDark);
        QFETCH(int, desktopScheme);
        QFETCH(bool, readOnly);
        QFETCH(bool, dark);
        servePortal(desktopScheme,
                    readOnly ? StandInPortal::Methods::ReadOnly : StandInPortal::Methods::ReadOneAndRead);
        TestServices services;
        QVERIFY(services.openPreferences());
        store(services, storedIsDark);
        DesktopColourScheme desktop(QDBusConnection::sessionBus());
        ThemeSwitcher switcher(services.preferences(), &desktop);
        // The portal answers on a later turn of the event loop; give a wrong answer time to come.
        QTRY_COMPARE(switcher.isDark(), dark);
        QTest::qWait(100);
        QCOMPARE(switcher.isDark(), dark);
        // Following the desktop stores nothing: the file keeps what it had.
        QCOMPARE(services.preferences().boolean(QStringLiteral("isDark")).has_value(), !storedIsDark.isEmpty());
    }

    void theDesktopsChangesAreFollowedUntilTheUserChooses()
    {
        servePortal(2);
        TestServices services;
        QVERIFY(services.openPreferences());
        DesktopColourScheme desktop(QDBusConnection::sessionBus());
        ThemeSwitcher switcher(services.preferences(), &desktop);
        QTRY_VERIFY(desktop.prefersDark().has_value());
        QVERIFY(!switcher.isDark());
        m_portal->setColourScheme(1);
        QTRY_VERIFY(switcher.isDark());
        m_portal->setColourScheme(0);
        QTRY_VERIFY(!switcher.isDark());

        // The user's choice is stored and holds against the desktop's later changes.
        switcher.setDark(false);
        QCOMPARE(services.preferences().boolean(QStringLiteral("isDark")), std::optional<bool>(false));
        m_portal->setColourScheme(1);
        QTRY_VERIFY(desktop.prefersDark() == std::optional<bool>(true));
        QVERIFY(!switcher.isDark());
    }

    // The program's screens, made as a run makes them, come up in the desktop's dark theme.
    void theProgramComesUpInTheDesktopsTheme()
    {
        servePortal(1);
        AppScreen app;
        QVERIFY(app.start());
        QTRY_VERIFY(app.application().themeSwitcher().isDark());
        app.click(app.find(QStringLiteral("drawerButton")));
        QQuickItem *toggle = app.find(QStringLiteral("darkModeSwitch"), app.root());
        QVERIFY(toggle);
        QTRY_VERIFY(toggle->property("checked").toBool());
    }
};

LETTERWELL_TEST_MAIN(DesktopColourSchemeTest)
#include "desktop_colour_scheme_test.moc"
