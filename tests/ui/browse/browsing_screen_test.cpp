// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "catalogue/font_info.h"
#include "catalogue/font_info_view.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/preferences_store.h"
#include "state/base_font.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/theme_switcher.h"
#include "test_environment.h"


#include <QClipboard>
#include <QFontInfo>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>

// The home screen as a user meets it: searching, the card's buttons and menu, the size slider
// and the compare button. Every test function starts the program afresh on its own preferences.
class BrowsingScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    LetterwellApplication &application() const { return m_app->application(); }

    QStringList shownNames() const { return m_app->shownNames(); }

    QQuickItem *cell(const QString &method) const { return m_app->find(QStringLiteral("fontCell_") + method); }
    QQuickItem *in(QQuickItem *item, const char *objectName) const
    {
        return m_app->find(QString::fromLatin1(objectName), item);
    }

    QString storedText(const char *key) const
    {
        m_app->services().preferences().flush();
        return m_app->services().preferences().text(QString::fromLatin1(key)).value_or(QStringLiteral("<absent>"));
    }

    void openSearch()
    {
        if (!m_app->currentPage()->property("isSearching").toBool())
            m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
    }

    void typeSearch(const QString &text)
    {
        openSearch();
        m_app->typeText(text);
        QCOMPARE(m_app->find(QStringLiteral("searchField"))->property("text").toString(), text);
    }

    // Opens a card's menu with a long press, as on a touch screen, and returns one of its rows
    // (null when the menu does not open).
    QQuickItem *longPressMenuRow(QQuickItem *card, const char *name)
    {
        const auto row = [&] { return m_app->find(QString::fromLatin1(name)); };
        m_app->press(card);
        const bool opened = QTest::qWaitFor([&] { return row() && row()->isVisible(); }, 3000);
        m_app->release(card);
        return opened ? row() : nullptr;
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void homeScreenListsTheWholeCatalogueInFileOrder()
    {
        const QStringList names = shownNames();
        QVERIFY(names.size() > 1800);
        QCOMPARE(names.first(), QStringLiteral("ABeeZee"));
        QCOMPARE(m_app->find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Letterwell"));
        QVERIFY(!m_app->find(QStringLiteral("backButton"))->isVisible());
        QVERIFY(!m_app->find(QStringLiteral("updateBanner"))->isVisible());
    }

    void searchMatchesNamesOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mustShow");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("spaces only") << "   "
                                     << "Zilla Slab" << false;
        QTest::newRow("capitals and spaces") << "  ROBO "
                                             << "Roboto" << true;
        QTest::newRow("a category is no name") << "Handwriting"
                                               << "" << true;
        QTest::newRow("a designer is no name") << "Christian Robertson"
                                               << "" << true;
        QTest::newRow("text of another script") << QStringLiteral("日本") << "" << true;
    }

    void searchMatchesNamesOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, mustShow);
        QFETCH(bool, filtered);
        const int catalogueSize = shownNames().size();
        typeSearch(text);
        const QStringList names = shownNames();
        QCOMPARE(names.size() < catalogueSize, filtered);
        if (!mustShow.isEmpty())
            QVERIFY(names.contains(mustShow));
        else
            QVERIFY(names.isEmpty());
        for (const QString &name : names)
            QVERIFY2(!filtered || name.toLower().contains(text.trimmed().toLower()), qPrintable(name));
    }

    void closingWithTheMagnifierKeepsTheText()
    {
        typeSearch(QStringLiteral("lato"));
        QVERIFY(shownNames().size() < 20);
        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QVERIFY(shownNames().size() > 1800);
        QVERIFY(!m_app->find(QStringLiteral("searchField"))->isVisible());

        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        QCOMPARE(m_app->find(QStringLiteral("searchField"))->property("text").toString(), QStringLiteral("lato"));
        // The list is searched again only when the text changes.
        QVERIFY(shownNames().size() > 1800);

        // The kept text is selected, so typing replaces it.
        m_app->typeText(QStringLiteral("oswald"));
        QCOMPARE(m_app->find(QStringLiteral("searchField"))->property("text").toString(), QStringLiteral("oswald"));
        QCOMPARE(shownNames(), QStringList{QStringLiteral("Oswald")});

        m_app->click(m_app->find(QStringLiteral("clearSearchButton")));
        QVERIFY(!m_app->currentPage()->property("isSearching").toBool());
        QCOMPARE(m_app->find(QStringLiteral("searchField"))->property("text").toString(), QString());
    }

    void keyboardOpensAndClosesTheSearch()
    {
        QTest::keySequence(&m_app->window(), QKeySequence::Find);
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(QStringLiteral("zilla"));
        QVERIFY(shownNames().size() < 10);
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QVERIFY(!m_app->currentPage()->property("isSearching").toBool());
        QVERIFY(shownNames().size() > 1800);
    }

    void escapeActsOnTheTopmostOnly()
    {
        typeSearch(QStringLiteral("abee"));
        const QStringList searched = shownNames();
        m_app->click(cell(QStringLiteral("aBeeZee")));
        QTRY_VERIFY(m_app->find(QStringLiteral("fontBottomSheet")));

        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find(QStringLiteral("fontBottomSheet")));
        QVERIFY(m_app->currentPage()->property("isSearching").toBool());
        QCOMPARE(shownNames(), searched);

        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QVERIFY(!m_app->currentPage()->property("isSearching").toBool());
        QVERIFY(shownNames().size() > 1800);
        // Nothing is left to close on the home screen.
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QCOMPARE(m_app->pageCount(), 1);
    }

    void keyboardMovesThroughTheList()
    {
        // The list has the keyboard from the start, and again once the search has closed.
        QQuickItem *list = m_app->find(QStringLiteral("fontList"));
        QTRY_VERIFY(list->hasActiveFocus());
        const auto contentY = [list] {
            return list->property("contentY").toDouble() - list->property("originY").toDouble();
        };
        QTest::keyClick(&m_app->window(), Qt::Key_PageDown);
        QTRY_COMPARE(contentY(), list->height());
        QTest::keyClick(&m_app->window(), Qt::Key_End);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTest::keyClick(&m_app->window(), Qt::Key_Home);
        QTRY_VERIFY(list->property("atYBeginning").toBool());
    }

    // After Page Down, Page Up, End, Home or a turn of the wheel the keyboard is on the first card
    // wholly shown; Tab
    // goes on through the cards shown in their order (a card, its heart, its copy button, the
    // next card) and never rests on anything the list does not show; Space opens the family shown.
    void pagingKeysAndTabKeepTheKeyboardOnTheCardsShown()
    {
        QQuickWindow &window = m_app->window();
        QQuickItem *list = m_app->find(QStringLiteral("fontList"));
        QTRY_VERIFY(list->hasActiveFocus());
        QStringList methods;
        for (const FontInfo *info : m_app->shownFamilies())
            methods.append(info->method);
        const QRectF view = list->mapRectToScene(list->boundingRect());
        const auto box = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        // The card an item belongs to, and its family's place in the list.
        const auto cardOf = [](QQuickItem *item) {
            while (item && !item->objectName().startsWith(u"fontCell_"))
                item = item->parentItem();
            return item;
        };
        const auto place = [&](QQuickItem *card) { return methods.indexOf(card->objectName().mid(9)); };
        const auto firstWhollyShown = [&] {
            int first = -1;
            for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
                for (QQuickItem *card : row->childItems()) {
                    if (row->isVisible() && card->objectName().startsWith(u"fontCell_") && view.contains(box(card))
                        && (first < 0 || place(card) < first))
                        first = place(card);
                }
            }
            return first;
        };
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home}) {
            QTest::keyClick(&window, key);
            QTRY_VERIFY(cardOf(window.activeFocusItem()) == window.activeFocusItem()
                        && view.contains(box(window.activeFocusItem())));
            QTRY_COMPARE(place(window.activeFocusItem()), firstWhollyShown());
        }

        // The wheel takes the card with the keyboard out of sight (its row is reused for others).
        QTest::keyClick(&window, Qt::Key_PageDown);
        const double top = list->property("contentY").toDouble();
        for (int notch = 0; notch < 200 && list->property("contentY").toDouble() < top + 2 * list->height(); ++notch) {
            m_app->wheel(list, 1);
            QTest::qWait(20);
        }
        QVERIFY(list->property("contentY").toDouble() > top + 2 * list->height());
        QTRY_COMPARE(place(window.activeFocusItem()), firstWhollyShown());
        QQuickItem *last = window.activeFocusItem();
        for (int stop = 0; stop < 9; ++stop) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            QVERIFY(view.intersects(box(focused)));
            QQuickItem *card = cardOf(focused);
            QVERIFY(card);
            QCOMPARE(place(card), place(cardOf(last)) + (card == focused ? 1 : 0));
            last = focused;
        }
        while (cardOf(window.activeFocusItem()) != window.activeFocusItem())
            QTest::keyClick(&window, Qt::Key_Tab);
        const QString family = methods.at(place(window.activeFocusItem()));
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY(m_app->find(QStringLiteral("fontBottomSheet")));
        QCOMPARE(m_app->find(QStringLiteral("fontBottomSheet"))->property("info").value<FontInfoView>().info()->method,
                 family);
    }

    void copyButtonPutsTheCardsLineOnTheClipboard()
    {
        QGuiApplication::clipboard()->clear();
        m_app->click(in(cell(QStringLiteral("aBeeZee")), "copyButton"));
        const QString expected = QStringLiteral("GoogleFonts.aBeeZee(fontSize: 20.0, fontWeight: null);");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QQuickItem *message = m_app->find(QStringLiteral("messageText"));
        QTRY_VERIFY(message && message->isVisible());
        QCOMPARE(message->property("text").toString(), expected + QStringLiteral("\ncopied to clipboard"));
        // The confirmation stays for 3 seconds.
        QElapsedTimer shown;
        shown.start();
        QTRY_VERIFY_WITH_TIMEOUT(!message->isVisible(), 4500);
        QVERIFY2(shown.elapsed() > 2500, qPrintable(QString::number(shown.elapsed())));

        // Return on the focused button copies too, and leaves the card's sheet closed.
        QGuiApplication::clipboard()->clear();
        in(cell(QStringLiteral("aBeeZee")), "copyButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_app->window(), Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QTest::qWait(300);
        QVERIFY(!m_app->find(QStringLiteral("fontBottomSheet")));
    }

    // The confirmation lies over the bottom bar. It stays while the pointer rests on it and goes
    // once the pointer has left; a click on it dismisses it and reaches nothing beneath (the size
    // slider, a card); a second copy replaces the message at once.
    void copyConfirmationStaysWhilePointedAtAndTakesItsClicks()
    {
        m_app->click(in(cell(QStringLiteral("aBeeZee")), "copyButton"));
        QQuickItem *bar = m_app->find(QStringLiteral("messageBar"));
        QTRY_VERIFY(bar->isVisible());
        QQuickItem *slider = m_app->find(QStringLiteral("sizeSlider"));
        const QPoint onSlider = slider->mapToScene({slider->width() * 0.9, slider->height() / 2}).toPoint();
        QVERIFY(bar->mapRectToScene(bar->boundingRect()).contains(onSlider));
        QTest::mouseMove(&m_app->window(), onSlider);
        QTest::qWait(4000);
        QVERIFY(bar->isVisible());
        QTest::mouseMove(&m_app->window(), {m_app->window().width() / 2, 100});
        QElapsedTimer left;
        left.start();
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 5000);
        QVERIFY2(left.elapsed() > 2500, qPrintable(QString::number(left.elapsed())));

        const double size = m_app->application().fontProperties().fontSize();
        for (const QPoint at : {onSlider, bar->mapToScene({bar->width() / 2, 4}).toPoint()}) {
            m_app->click(in(cell(QStringLiteral("aBeeZee")), "copyButton"));
            QTRY_VERIFY(bar->isVisible() && bar->opacity() == 1);
            QTest::mouseClick(&m_app->window(), Qt::LeftButton, {}, at);
            QTRY_VERIFY(!bar->isVisible());
            QCOMPARE(m_app->application().fontProperties().fontSize(), size);
            QVERIFY(!m_app->find(QStringLiteral("fontBottomSheet")));
        }

        m_app->click(in(cell(QStringLiteral("aBeeZee")), "copyButton"));
        QTRY_VERIFY(bar->isVisible());
        m_app->click(in(cell(QStringLiteral("aDLaMDisplay")), "copyButton"));
        QVERIFY(bar->property("message").toString().startsWith(QStringLiteral("GoogleFonts.aDLaMDisplay(")));
    }

    // Every stop of Tab (forwards from the list into the cards, backwards into the app bar) shows
    // a mark on the control that has the keyboard, in both themes: its picture differs from the
    // one without the focus. The app bar's marks are centred on their buttons.
    void tabStopsShowAFocusMark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void tabStopsShowAFocusMark()
    {
        QFETCH(bool, dark);
        m_app->application().themeSwitcher().setDark(dark);
        QQuickWindow &window = m_app->window();
        QQuickItem *list = m_app->find(QStringLiteral("fontList"));
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::qWait(500); // the theme's cross-fade
        const auto settled = [&] {
            QTest::qWait(350); // the style's focus highlights fade in
            return window.grabWindow();
        };
        QStringList unmarked;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            list->forceActiveFocus();
            for (int stop = 0; stop < (key == Qt::Key_Tab ? 9 : 2); ++stop) {
                QTest::keyClick(&window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QQuickItem *focused = window.activeFocusItem();
                QVERIFY(focused && focused != list);
                const QImage marked = settled();
                // The same screen without the focus on the control.
                focused->setFocus(false);
                QVERIFY(!focused->hasActiveFocus());
                const QImage plain = settled();
                focused->forceActiveFocus(Qt::TabFocusReason);
                // The pixels of the control (and just around it) that the focus changed.
                const QRect box =
                    focused->mapRectToScene(focused->boundingRect()).toAlignedRect().adjusted(-4, -4, 4, 4)
                    & QRect(QPoint(0, 0), plain.size());
                QRect changed;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        const QColor a = plain.pixelColor(x, y);
                        const QColor b = marked.pixelColor(x, y);
                        if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 24)
                            changed |= QRect(x, y, 1, 1);
                    }
                }
                const QString name = focused->objectName().isEmpty()
                    ? QString::fromLatin1(focused->metaObject()->className())
                    : focused->objectName();
                if (changed.width() * changed.height() < 40) {
                    unmarked.append(name);
                    continue;
                }
                if (name == u"drawerButton" || name == u"searchButton") {
                    const QPointF centre = focused->mapToScene({focused->width() / 2, focused->height() / 2});
                    QVERIFY2((QPointF(changed.center()) - centre).manhattanLength() <= 3,
                             qPrintable(QStringLiteral("%1 mark off centre").arg(name)));
                }
            }
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("no mark on ") + unmarked.join(QStringLiteral(", "))));
    }

    void cardHeaderNamesInMediumAndCategoryInLight()
    {
        QQuickItem *card = cell(QStringLiteral("aBeeZee"));
        QQuickItem *name = in(card, "cellTitle");
        QQuickItem *category = in(card, "cellCategory");
        QCOMPARE(name->property("text").toString(), QStringLiteral("ABeeZee"));
        QCOMPARE(category->property("text").toString(), QStringLiteral(" / Sans Serif"));
        QCOMPARE(name->property("font").value<QFont>().weight(), QFont::Medium);
        QCOMPARE(category->property("font").value<QFont>().weight(), QFont::Light);
        QCOMPARE(category->x(), name->x() + name->width());
    }

    void textsAreDrawnAsTyped()
    {
        // An example text that would be markup if it were read as such: bold, and an image that
        // would be fetched from this server.
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const QString text = QStringLiteral("<b>Bold?</b> <img src=\"%1/beacon.png\"> &amp;").arg(server.baseUrl());
        application().fontProperties().setExampleText(text);
        QQuickItem *preview = in(cell(QStringLiteral("aBeeZee")), "previewText");
        QCOMPARE(preview->property("text").toString(), text);

        // Every text item of the program's own screens draws plain text.
        QList<QQuickItem *> texts;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickText") && qmlContext(item)
                && qmlContext(item)->baseUrl().toString().startsWith(u"qrc:/qt/qml/Letterwell/"))
                texts.append(item);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(m_app->window().contentItem());
        QVERIFY(texts.size() > 20);
        for (QQuickItem *item : std::as_const(texts))
            QVERIFY2(item->property("textFormat").toInt() == 0, qPrintable(item->property("text").toString()));
        QSignalSpy frames(&m_app->window(), &QQuickWindow::frameSwapped);
        QTRY_VERIFY(frames.size() >= 3);
        QCOMPARE(server.totalRequests(), 0);
    }

    void darkThemeCrossFadesAndKeepsTheBarReadable()
    {
        QQuickItem *fade = m_app->find(QStringLiteral("themeCrossfade"), m_app->root());
        QQuickItem *slider = m_app->find(QStringLiteral("sizeSlider"));
        QQuickItem *value = m_app->find(QStringLiteral("sizeValue"));
        QVERIFY(!fade->isVisible());
        QElapsedTimer clock;
        clock.start();
        application().themeSwitcher().setDark(true);
        QVERIFY(fade->isVisible());
        QTRY_VERIFY(!fade->isVisible());
        QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));

        QQuickItem *track = slider->property("background").value<QQuickItem *>();
        QCOMPARE(track->property("color").value<QColor>(), QColor::fromRgba(0x642196F3));
        QCOMPARE(track->childItems().first()->property("color").value<QColor>(), QColor(0xFF2196F3));
        QCOMPARE(value->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(m_app->find(QStringLiteral("bottomPropertiesBar"))->property("color").value<QColor>(),
                 QColor(0xFF424242));
    }

    void heartTogglesTheFavouriteByMethod()
    {
        Favorites &favorites = application().favorites();
        QQuickItem *heart = in(cell(QStringLiteral("aBeeZee")), "favoriteButton");
        m_app->click(heart);
        QVERIFY(favorites.isFavorite(QStringLiteral("aBeeZee")));
        QCOMPARE(storedText("favorites"), QStringLiteral("aBeeZee"));
        QCOMPARE(heart->property("contentItem").value<QQuickItem *>()->property("isFavorite").toBool(), true);
        m_app->click(heart);
        QVERIFY(!favorites.isFavorite(QStringLiteral("aBeeZee")));
        QCOMPARE(storedText("favorites"), QString());
    }

    void setAsBaseFontMovesTheBaseTag()
    {
        QVERIFY(!in(cell(QStringLiteral("aBeeZee")), "baseTag")->isVisible());
        m_app->click(cell(QStringLiteral("aBeeZee")), Qt::RightButton);
        QQuickItem *row = m_app->find(QStringLiteral("setAsBaseRow"));
        QTRY_VERIFY(row && row->isVisible());
        m_app->click(row);
        QCOMPARE(application().baseFont().fontName(), QStringLiteral("ABeeZee"));
        QCOMPARE(storedText("baseFontName"), QStringLiteral("ABeeZee"));
        QVERIFY(in(cell(QStringLiteral("aBeeZee")), "baseTag")->isVisible());
        QVERIFY(!in(cell(QStringLiteral("aDLaMDisplay")), "baseTag")->isVisible());
        QTRY_VERIFY(!row->isVisible());
    }

    // A card's menu is made at its first opening and kept while the list reuses the card for
    // other families: it acts on the family the card shows now.
    void aReusedCardsMenuActsOnItsNewFamily()
    {
        QQuickItem *card = cell(QStringLiteral("aBeeZee"));
        QQuickItem *cancel = longPressMenuRow(card, "cancelRow");
        QVERIFY(cancel);
        m_app->click(cancel);
        QTRY_VERIFY(!cancel->isVisible());

        card->setProperty("info", cell(QStringLiteral("aDLaMDisplay"))->property("info"));
        m_app->click(card, Qt::RightButton);
        QQuickItem *row = m_app->find(QStringLiteral("setAsBaseRow"));
        QTRY_VERIFY(row && row->isVisible());
        m_app->click(row);
        QCOMPARE(application().baseFont().fontName(), QStringLiteral("ADLaM Display"));
    }

    void longPressMenuCancelChangesNothing()
    {
        QQuickItem *cancel = longPressMenuRow(cell(QStringLiteral("aDLaMDisplay")), "cancelRow");
        QVERIFY(cancel);
        m_app->click(cancel);
        QTRY_VERIFY(!cancel->isVisible());
        QCOMPARE(application().baseFont().fontName(), QStringLiteral("Roboto"));
        QCOMPARE(storedText("baseFontName"), QStringLiteral("<absent>"));
    }

    void sizeSliderFollowsTheIntegerSizePreference()
    {
        QQuickItem *slider = m_app->find(QStringLiteral("sizeSlider"));
        QQuickItem *value = m_app->find(QStringLiteral("sizeValue"));
        FontProperties &properties = application().fontProperties();
        m_app->click(slider, Qt::LeftButton, {1, slider->height() / 2});
        QCOMPARE(properties.fontSize(), 10.0);
        QCOMPARE(value->property("text").toString(), QStringLiteral("10.0"));
        m_app->click(slider, Qt::LeftButton, {slider->width() - 1, slider->height() / 2});
        QCOMPARE(properties.fontSize(), 50.0);

        const QPointF between(slider->width() * 0.37, slider->height() / 2);
        m_app->click(slider, Qt::LeftButton, between);
        const double free = properties.fontSize();
        QVERIFY(free != std::round(free));
        QCOMPARE(value->property("text").toString(), QString::number(free, 'f', 1));
        // Cards draw the size unrounded: the font at the nearest whole size, scaled by the rest.
        QQuickItem *preview = in(cell(QStringLiteral("aBeeZee")), "previewText");
        QCOMPARE(QFontInfo(preview->property("font").value<QFont>()).pixelSize(), qRound(free));
        QCOMPARE(preview->property("drawnSize").toDouble(), free);

        // The preference is read afresh at the next move.
        application().settings().setIntFontSize(true);
        m_app->click(slider, Qt::LeftButton, {slider->width() * 0.63, slider->height() / 2});
        const double whole = properties.fontSize();
        QCOMPARE(whole, std::round(whole));
        QVERIFY(whole > free);
        QVERIFY(value->property("text").toString().endsWith(QStringLiteral(".0")));
    }

    void compareButtonShowsTheBaseFamilyWhileHeld()
    {
        QQuickItem *button = m_app->find(QStringLiteral("compareButton"));
        QQuickItem *comparison = in(cell(QStringLiteral("aBeeZee")), "comparisonText");
        QVERIFY(!comparison->isVisible());
        m_app->press(button);
        QVERIFY(application().fontProperties().showComparison());
        QVERIFY(comparison->isVisible());
        QCOMPARE(comparison->property("text"), in(cell(QStringLiteral("aBeeZee")), "previewText")->property("text"));
        m_app->release(button);
        QVERIFY(!application().fontProperties().showComparison());
        QVERIFY(!comparison->isVisible());
        // A click that seemed to do nothing is explained by the tip of the button under the pointer.
        QObject *toolTip = m_app->shownToolTip(button);
        QVERIFY(toolTip);
        QCOMPARE(toolTip->property("text").toString(), QStringLiteral("Hold to compare with the base family"));

        // From the keyboard: Tab reaches it after the size slider, and it compares while Space is
        // held down, auto-repeat included.
        QQuickWindow &window = m_app->window();
        bool reached = false;
        for (int press = 0; press < 80 && !reached; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            reached = window.activeFocusItem() && window.activeFocusItem()->parentItem() == button;
        }
        QVERIFY(reached);
        QTest::keyPress(&window, Qt::Key_Space);
        QVERIFY(comparison->isVisible());
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(&window, &repeat);
        QVERIFY(comparison->isVisible());
        QTest::keyRelease(&window, Qt::Key_Space);
        QVERIFY(!comparison->isVisible());
    }
};

LETTERWELL_TEST_MAIN(BrowsingScreenTest)
#include "browsing_screen_test.moc"
