// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens at the window's designed width and on wide windows, on the real window (xcb under a
// virtual X server, see CMakeLists.txt).
#include "app_screen.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "state/favorites.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

#include <QDir>
#include <QQuickWindow>

namespace {

// Pictures of the screens at the designed width, as they were drawn before wide windows were laid
// out anew. LETTERWELL_WRITE_REFERENCE=1 writes them afresh from the program as built.
QString referencePath(const QString &name)
{
    return sourcePath(QStringLiteral("tests/fixtures/designed_width/%1.png").arg(name));
}

} // namespace

class WindowWidthTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }

    void openDrawer()
    {
        m_app->click(find(QStringLiteral("drawerButton")));
        QVERIFY(m_app->waitUntilStill(find(QStringLiteral("drawerPanel"))));
    }

    void openFromDrawer(const char *entry)
    {
        openDrawer();
        m_app->click(find(QString::fromLatin1(entry), m_app->root()));
        QVERIFY(m_app->waitForPageCount(2));
    }

    void openSheet(const QString &method)
    {
        m_app->click(find(QStringLiteral("fontCell_") + method));
        QQuickItem *panel = find(QStringLiteral("sheetPanel"));
        QVERIFY(panel);
        QVERIFY(m_app->waitUntilStill(panel));
    }

    void openScreen(const QString &screen)
    {
        if (screen == u"drawer") {
            openDrawer();
        } else if (screen == u"sheet") {
            openSheet(QStringLiteral("aBeeZee"));
        } else if (screen == u"detail") {
            openSheet(QStringLiteral("aBeeZee"));
            m_app->click(find(QStringLiteral("sheetOpenButton")));
            QVERIFY(m_app->waitForPageCount(2));
            QVERIFY(m_app->waitUntilStill(m_app->currentPage()));
            m_app->click(find(QStringLiteral("expandArrow")));
        } else if (screen == u"settings") {
            openFromDrawer("settingsEntry");
        } else if (screen == u"editor") {
            openFromDrawer("settingsEntry");
            m_app->click(find(QStringLiteral("exampleTextSettingRow")));
            QVERIFY(m_app->waitForPageCount(3));
        } else if (screen == u"favorites") {
            openFromDrawer("favoritesEntry");
        }
        QVERIFY(m_app->waitUntilStill(m_app->currentPage()));
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
        m_app->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_app->window()));
    }

    void cleanup() { m_app.reset(); }

    // Every screen at the designed 480 x 860 looks exactly as it did before wide windows had a
    // layout of their own.
    void designedWidthLooksAsBefore_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("dark");
        for (const char *screen : {"home", "sheet", "detail", "drawer", "settings", "editor", "favorites"})
            QTest::newRow(screen) << QString::fromLatin1(screen) << false;
        QTest::newRow("home-dark") << QStringLiteral("home") << true;
        QTest::newRow("detail-dark") << QStringLiteral("detail") << true;
    }
    void designedWidthLooksAsBefore()
    {
        QFETCH(QString, screen);
        QFETCH(bool, dark);
        QCOMPARE(m_app->window().size(), QSize(480, 860));
        m_app->application().themeSwitcher().setDark(dark);
        for (const char *method : {"abel", "acme", "adamina"})
            m_app->application().favorites().add(QString::fromLatin1(method));
        QTest::qWait(500); // the theme's cross-fade
        openScreen(screen);
        QTest::qWait(1500); // ripples, fades and the sheet's measuring
        const QImage shown = m_app->window().grabWindow().convertToFormat(QImage::Format_RGB32);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        if (qEnvironmentVariableIntValue("LETTERWELL_WRITE_REFERENCE")) {
            QDir().mkpath(QFileInfo(referencePath(name)).path());
            QVERIFY(shown.save(referencePath(name)));
            return;
        }
        const QImage before = QImage(referencePath(name)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!before.isNull(), qPrintable(referencePath(name)));
        QCOMPARE(shown.size(), before.size());
        // Glyph edges may come out a shade apart from one run to the next, and a text field's
        // cursor blinks; anything else is a change.
        QRect cursor;
        if (QQuickItem *field = m_app->window().activeFocusItem(); field && field->property("cursorRectangle").isValid())
            cursor = field->mapRectToScene(field->property("cursorRectangle").toRectF()).toAlignedRect().adjusted(-2, -2, 2, 2);
        const auto apart = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) > 12 || qAbs(qGreen(a) - qGreen(b)) > 12 || qAbs(qBlue(a) - qBlue(b)) > 12;
        };
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += !cursor.contains(x, y) && apart(shown.pixel(x, y), before.pixel(x, y));
        }
        if (differing > 0) {
            const QString saved = QDir::temp().filePath(QStringLiteral("designed-width-%1.png").arg(name));
            shown.save(saved);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ from the picture before; this one is %2")
                                 .arg(differing)
                                 .arg(saved)));
        }
    }
};

LETTERWELL_TEST_MAIN(WindowWidthTest)
#include "window_width_test.moc"
