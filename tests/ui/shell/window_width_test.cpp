// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens at the window's designed width and on wide windows, on the real window (xcb under a
// virtual X server, see CMakeLists.txt).
#include "app_screen.h"
#include "catalogue/font_info.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "run_command.h"
#include "state/favorites.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

#include <QDir>

#include <QQuickWindow>
#include <algorithm>
#include <functional>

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

    void resizeWindow(QSize size)
    {
        m_app->window().resize(size);
        QTRY_COMPARE(m_app->window().size(), size);
        QTRY_COMPARE(m_app->currentPage()->width(), qreal(size.width()));
    }

    QQuickItem *list() const { return find(QStringLiteral("fontList")); }

    // The card of the family at a place of the list, when the list has made it.
    QQuickItem *card(int family) const
    {
        return find(QStringLiteral("fontCell_") + m_app->shownFamilies().value(family)->method, list());
    }

    // The cards the list has made, on screen or in its buffer (not those it keeps for reuse).
    int madeCards() const
    {
        int made = 0;
        for (QQuickItem *item : list()->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (!item->isVisible())
                continue;
            for (QQuickItem *child : item->childItems())
                made += child->objectName().startsWith(u"fontCell_");
        }
        return made;
    }

    // The place in the list's view of an item of its content.
    QRectF inView(QQuickItem *item) const { return item->mapRectToItem(list(), item->boundingRect()); }

    // The family whose card stands first (top left) in the view.
    QString firstVisibleFamily() const
    {
        QMetaObject::invokeMethod(list(), "forceLayout");
        for (const FontInfo *info : m_app->shownFamilies()) {
            QQuickItem *cell = find(QStringLiteral("fontCell_") + info->method, list());
            if (cell && cell->parentItem()->isVisible() && inView(cell).bottom() > 1)
                return info->name;
        }
        return {};
    }

    void openScreen(const QString &screen)
    {
        if (screen == u"drawer") {
            QVERIFY(m_app->openDrawer());
        } else if (screen == u"sheet") {
            QVERIFY(m_app->openSheet(QStringLiteral("aBeeZee")));
        } else if (screen == u"detail") {
            QVERIFY(m_app->openDetail(QStringLiteral("aBeeZee")));
            m_app->click(find(QStringLiteral("expandArrow")));
        } else if (screen == u"settings") {
            QVERIFY(m_app->openFromDrawer(QStringLiteral("settingsEntry")));
        } else if (screen == u"editor") {
            QVERIFY(m_app->openFromDrawer(QStringLiteral("settingsEntry")));
            m_app->click(find(QStringLiteral("exampleTextSettingRow")));
            QVERIFY(m_app->waitForPageCount(3));
        } else if (screen == u"favorites") {
            QVERIFY(m_app->openFromDrawer(QStringLiteral("favoritesEntry")));
        }
        QVERIFY(m_app->waitUntilStill(m_app->currentPage()));
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->startActive());
    }

    void cleanup() { m_app.reset(); }

    // The pictures hold on any machine: fontconfig lists only the fonts the program carries, the
    // fixtures and the test's own user fonts, whatever fonts the system has.
    void drawsWithTheTestsFontsAlone()
    {
        QByteArray listing;
        QCOMPARE(runCommand(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("file")}, &listing), 0);
        const QStringList folders{qEnvironmentVariable("LETTERWELL_TEST_FONTS") + u'/',
                                  sourcePath(QStringLiteral("tests/fixtures/fonts/")),
                                  qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts/")};
        const QStringList files = QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(files.size() > 10);
        for (const QString &file : files)
            QVERIFY2(std::any_of(folders.begin(), folders.end(),
                                 [&](const QString &folder) { return file.startsWith(folder); }),
                     qPrintable(file));
    }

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
        // Scroll bars show while their view moves, for a moment that varies from run to run.
        QList<QRect> scrollBars;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator"))
                scrollBars.append(item->mapRectToScene(item->boundingRect()).toAlignedRect());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(m_app->window().contentItem());
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        if (qEnvironmentVariableIntValue("LETTERWELL_WRITE_REFERENCE")) {
            QDir().mkpath(QFileInfo(referencePath(name)).path());
            QVERIFY(shown.save(referencePath(name)));
            return;
        }
        const QImage before = QImage(referencePath(name)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!before.isNull(), qPrintable(referencePath(name)));
        QCOMPARE(shown.size(), before.size());
        // Glyph edges may come out a shade apart from one run to the next, a text field's cursor
        // blinks and scroll bars fade; anything else is a change.
        QRect cursor;
        if (QQuickItem *field = m_app->window().activeFocusItem();
            field && field->property("cursorRectangle").isValid())
            cursor = field->mapRectToScene(field->property("cursorRectangle").toRectF())
                         .toAlignedRect()
                         .adjusted(-2, -2, 2, 2);
        const auto apart = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) > 12 || qAbs(qGreen(a) - qGreen(b)) > 12 || qAbs(qBlue(a) - qBlue(b)) > 12;
        };
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += !cursor.contains(x, y) && apart(shown.pixel(x, y), before.pixel(x, y))
                    && std::none_of(scrollBars.begin(), scrollBars.end(),
                                    [&](const QRect &bar) { return bar.contains(x, y); });
        }
        if (differing > 0) {
            // Kept beside the test in the build tree, where the failure is looked at, not in /tmp.
            const QString saved = QDir::current().absoluteFilePath(QStringLiteral("designed-width-%1.png").arg(name));
            shown.save(saved);
            QFAIL(qPrintable(
                QStringLiteral("%1 pixels differ from the picture before; this one is %2").arg(differing).arg(saved)));
        }
    }

    // The home screen's list: as many equal columns as cards of the least width fit, at least
    // one; each card as wide as its column, a row's cards side by side; and still only the cards
    // on screen and just beyond are made.
    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        for (const auto &[width, columns] : std::initializer_list<std::pair<int, int>>{{360, 1},
                                                                                       {480, 1},
                                                                                       {799, 1},
                                                                                       {800, 2},
                                                                                       {1199, 2},
                                                                                       {1200, 3},
                                                                                       {1400, 3},
                                                                                       {1920, 4}})
            QTest::addRow("%d", width) << width << columns;
    }
    void columnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        resizeWindow({width, 860});
        QTRY_COMPARE(list()->property("columns").toInt(), columns);
        QTRY_VERIFY(card(columns - 1));
        QMetaObject::invokeMethod(list(), "forceLayout");
        for (int column = 0; column < columns; ++column) {
            const QRectF place = inView(card(column));
            QVERIFY2(qAbs(place.x() - qreal(width) * column / columns) <= 1, qPrintable(QString::number(place.x())));
            QVERIFY2(qAbs(place.width() - qreal(width) / columns) <= 1, qPrintable(QString::number(place.width())));
            QCOMPARE(place.y(), inView(card(0)).y());
        }
        QCOMPARE(inView(card(columns)).x(), 0.0);
        QVERIFY(inView(card(columns)).y() >= inView(card(0)).bottom());
        QVERIFY2(madeCards() < 25 * columns, qPrintable(QString::number(madeCards())));
    }

    // Page Down through the grid and End reach the last family, also where the last row is not
    // full; Home returns to the first.
    void pagingAndEndReachTheLastFamily()
    {
        resizeWindow({1400, 1000});
        QTRY_COMPARE(list()->property("columns").toInt(), 3);
        list()->property("families").value<QObject *>()->setProperty("filterText", QStringLiteral("sans"));
        const int families = m_app->listCount();
        QVERIFY2(families > 30 && families % 3 != 0, qPrintable(QString::number(families)));
        list()->forceActiveFocus();
        const auto lastShown = [&] {
            QQuickItem *last = card(families - 1);
            return last && last->parentItem()->isVisible() && inView(last).bottom() <= list()->height() + 1
                && inView(last).top() >= 0;
        };
        for (int page = 0; page < 100 && !list()->property("atYEnd").toBool(); ++page) {
            QTest::keyClick(&m_app->window(), Qt::Key_PageDown);
            QTest::qWait(20);
        }
        QTRY_VERIFY(lastShown());
        QTest::keyClick(&m_app->window(), Qt::Key_Home);
        QTRY_VERIFY(list()->property("atYBeginning").toBool());
        QTRY_VERIFY(!lastShown());
        QTest::keyClick(&m_app->window(), Qt::Key_End);
        QTRY_VERIFY(lastShown());
        QTRY_VERIFY(list()->property("atYEnd").toBool());
    }

    // The arrow keys move the keyboard from a focused card to the card beside, above or below
    // it, in reading order across the rows; nothing lies above the first row.
    void arrowKeysMoveBetweenCards()
    {
        resizeWindow({1400, 1000});
        QTRY_COMPARE(list()->property("columns").toInt(), 3);
        QTRY_VERIFY(card(0));
        card(0)->forceActiveFocus(Qt::TabFocusReason);
        QQuickWindow &window = m_app->window();
        const QList<std::pair<Qt::Key, int>> moves{{Qt::Key_Right, 1}, {Qt::Key_Down, 4}, {Qt::Key_Right, 5},
                                                   {Qt::Key_Right, 6}, {Qt::Key_Left, 5}, {Qt::Key_Up, 2},
                                                   {Qt::Key_Up, 2},    {Qt::Key_Left, 1}, {Qt::Key_Left, 0}};
        for (const auto &[key, family] : moves) {
            QTest::keyClick(&window, key);
            QTRY_COMPARE(window.activeFocusItem(), card(family));
        }
        // Down from the second row of a long list leaves the view where the card is made.
        for (int row = 0; row < 12; ++row)
            QTest::keyClick(&window, Qt::Key_Down);
        QTRY_COMPARE(window.activeFocusItem(), card(36));
        QVERIFY(inView(card(36)).bottom() <= list()->height() + 1);
    }

    // The item a popup draws in, found by an item inside it once it is shown and still.
    QQuickItem *shownPopup(const char *inside) const
    {
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find(QString::fromLatin1(inside))) && item->isVisible(); })
            || !m_app->waitUntilStill(item))
            return nullptr;
        while (item && qstrcmp(item->metaObject()->className(), "QQuickPopupItem") != 0)
            item = item->parentItem();
        return item;
    }

    // On a wide window a card's menu opens at a menu's width where it was asked for, under the
    // family's name: at the pointer for a right click, beside the card for the menu key. At the
    // designed width it rises from the foot across the window, as it always has.
    void aCardsMenuOpensWhereItWasAskedFor()
    {
        resizeWindow({1400, 1000});
        QTRY_COMPARE(list()->property("columns").toInt(), 3);
        QQuickWindow &window = m_app->window();
        QTRY_VERIFY(card(4));
        const QPoint click = card(4)->mapToScene({card(4)->width() * 0.7, card(4)->height() / 2}).toPoint();
        QTest::mouseClick(&window, Qt::RightButton, {}, click);
        QQuickItem *menu = shownPopup("cancelRow");
        QVERIFY(menu);
        const QRectF box = menu->mapRectToScene(menu->boundingRect());
        QVERIFY(box.width() <= 400);
        QVERIFY2((box.topLeft() - QPointF(click)).manhattanLength() < 2,
                 qPrintable(QStringLiteral("%1,%2").arg(box.x()).arg(box.y())));
        QCOMPARE(find(QStringLiteral("menuTitle"))->property("text").toString(), m_app->shownFamilies().value(4)->name);
        QVERIFY(find(QStringLiteral("menuTitle"))->isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        // The menu key on the last card of a row: beside the card, inside the window.
        card(5)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Menu);
        QVERIFY((menu = shownPopup("cancelRow")));
        const QRectF cardBox = card(5)->mapRectToScene(card(5)->boundingRect());
        const QRectF besideBox = menu->mapRectToScene(menu->boundingRect());
        QVERIFY(besideBox.intersects(cardBox));
        QVERIFY(QRectF(0, 0, window.width(), window.height()).contains(besideBox));
        QCOMPARE(find(QStringLiteral("menuTitle"))->property("text").toString(), m_app->shownFamilies().value(5)->name);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        resizeWindow({480, 860});
        QTRY_VERIFY(card(1));
        QTest::mouseClick(&window, Qt::RightButton, {}, card(1)->mapToScene({100, 20}).toPoint());
        QVERIFY((menu = shownPopup("cancelRow")));
        const QRectF footBox = menu->mapRectToScene(menu->boundingRect());
        QCOMPARE(footBox.width(), qreal(window.width()));
        QCOMPARE(footBox.bottom(), qreal(window.height()));
        QVERIFY(!find(QStringLiteral("menuTitle"))->isVisible());
    }

    // Resizing, also through the widths where the columns change, keeps the family that stood
    // first in view at the top, and the list comes to rest.
    void resizeKeepsTheFirstVisibleFamily()
    {
        resizeWindow({1400, 1000});
        QTRY_COMPARE(list()->property("columns").toInt(), 3);
        list()->forceActiveFocus();
        for (int page = 0; page < 20; ++page)
            QTest::keyClick(&m_app->window(), Qt::Key_PageDown);
        QTest::qWait(300);
        const QString first = firstVisibleFamily();
        QVERIFY(!first.isEmpty());
        for (const int width : {1300, 1100, 900, 700, 480, 800, 1920, 1400}) {
            m_app->window().resize(width, 1000);
            QTest::qWait(30);
        }
        QTRY_COMPARE(list()->width(), 1400.0);
        QTest::qWait(700);
        QCOMPARE(firstVisibleFamily(), first);
        const qreal restingY = list()->property("contentY").toReal();
        QTest::qWait(300);
        QCOMPARE(list()->property("contentY").toReal(), restingY);

        resizeWindow({480, 860});
        QTest::qWait(700);
        QCOMPARE(firstVisibleFamily(), first);
    }

    // On a wide window the sheet, the settings and the editor keep to a readable width,
    // centred; the detail screen shows its styles and pairings side by side.
    void wideScreensKeepAReadableWidth_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("content");
        QTest::newRow("sheet") << QStringLiteral("sheet") << QStringLiteral("sheetPanel");
        QTest::newRow("settings") << QStringLiteral("settings") << QStringLiteral("darkModeSettingRow");
        QTest::newRow("editor") << QStringLiteral("editor") << QStringLiteral("exampleTextField");
        QTest::newRow("detail bar") << QStringLiteral("detail") << QStringLiteral("sizeRow");
    }
    void wideScreensKeepAReadableWidth()
    {
        QFETCH(QString, screen);
        QFETCH(QString, content);
        resizeWindow({1400, 1000});
        openScreen(screen);
        QQuickItem *item = find(content);
        QVERIFY(item);
        QTRY_VERIFY(m_app->waitUntilStill(item));
        const QRectF place(item->mapToScene({0, 0}), item->size());
        QVERIFY2(place.width() <= 640 && place.width() >= 560, qPrintable(QString::number(place.width())));
        QVERIFY2(qAbs(place.center().x() - 700) <= 10, qPrintable(QString::number(place.center().x())));
    }

    void detailScreenShowsStylesBesidePairings()
    {
        resizeWindow({1400, 1000});
        openScreen(QStringLiteral("detail"));
        QQuickItem *styles = find(QStringLiteral("detailList"));
        QQuickItem *pairings = find(QStringLiteral("detailPairingsList"));
        QVERIFY(pairings && pairings->isVisible());
        QCOMPARE(styles->width(), 700.0);
        QVERIFY(pairings->x() > 700);
        QTRY_VERIFY(find(QStringLiteral("pairingLabel"), pairings));
        QVERIFY(!find(QStringLiteral("pairingLabel"), styles));
        QVERIFY(find(QStringLiteral("variantText"), styles));
        QVERIFY(!find(QStringLiteral("variantText"), pairings));

        // Back at the designed width, one list holds them all again.
        resizeWindow({480, 860});
        QTRY_VERIFY(!pairings->isVisible());
        QTRY_VERIFY(find(QStringLiteral("pairingLabel"), styles));
    }

    // On the smallest window the expanded detail bar takes at most half of the screen below the
    // app bar: the rows above its size row scroll, the size row and its arrow stay in view, and
    // the list keeps the rest.
    void expandedDetailBarLeavesTheListRoomOnTheSmallestWindow()
    {
        resizeWindow({360, 480});
        openScreen(QStringLiteral("detail"));
        QQuickItem *bar = find(QStringLiteral("bottomDetailPropertiesBar"));
        QTRY_VERIFY(find(QStringLiteral("titleWeightRow"))->isVisible());
        QTRY_VERIFY2(find(QStringLiteral("detailList"))->height() >= 200,
                     qPrintable(QString::number(find(QStringLiteral("detailList"))->height())));
        QVERIFY(bar->height() <= (480 - 56) / 2 + 1);
        QQuickItem *scroll = find(QStringLiteral("detailBarScroll"));
        QVERIFY(scroll->property("interactive").toBool());
        const auto inBar = [&](const char *name) {
            QQuickItem *item = find(QString::fromLatin1(name));
            const QRectF place = item->mapRectToItem(bar, item->boundingRect());
            return place.top() >= 0 && place.bottom() <= bar->height();
        };
        // Scrolled to its foot, the bar shows the body's rows; the size row stays all the while.
        QVERIFY(inBar("weight2Cell"));
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        QVERIFY(inBar("lineSpacingSlider"));
        QVERIFY(inBar("expandArrow"));
        QVERIFY(inBar("detailSizeSlider"));
        m_app->click(find(QStringLiteral("expandArrow")));
        QTRY_VERIFY(!find(QStringLiteral("titleWeightRow"))->isVisible());
        QTRY_COMPARE(scroll->height(), 0.0);
    }
};

LETTERWELL_TEST_MAIN(WindowWidthTest)
#include "window_width_test.moc"
