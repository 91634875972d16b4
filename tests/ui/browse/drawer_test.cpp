// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "catalogue/catalogue_vocabularies.h"
#include "catalogue/font_info.h"
#include "catalogue_records.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "state/browsing_choices.h"
#include "state/family_order.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

// The home screen's drawer: its chips and the screens they open, its entries and the dark-mode
// row. Every test function starts the program afresh.
class DrawerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *drawer() const { return m_app->find(QStringLiteral("drawer"), m_app->root()); }
    bool drawerOpen() const { return drawer() && drawer()->property("shown").toBool(); }

    QQuickItem *chip(const char *group, const QString &label) const
    {
        for (QQuickItem *item : m_app->findAll(QString::fromLatin1(group), drawer())) {
            if (item->property("text").toString() == label)
                return item;
        }
        return nullptr;
    }

    // The catalogue's families that pass, in order.
    static QStringList familiesWhere(const std::function<bool(const FontInfo &)> &passes)
    {
        QStringList names;
        for (const FontInfo &info : shippedRecords()) {
            if (passes(info))
                names.append(info.name);
        }
        return names;
    }

    QStringList shownNames() const { return m_app->shownNames(); }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    // The home screen starts without its drawer (its chips cost start-up time and memory) and
    // keeps the one made at the first opening.
    void theDrawerIsMadeWhenFirstOpenedAndKept()
    {
        QCOMPARE(drawer(), nullptr);
        QVERIFY(m_app->openDrawer());
        QPointer<QQuickItem> first = drawer();
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!first->isVisible());
        QVERIFY(m_app->openDrawer());
        QCOMPARE(drawer(), first.data());
    }

    void chipsFollowTheVocabulariesWithGapsOnlyBetweenThem_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("chips");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("categories") << "categoryChips"
                                    << "drawerCategoryChip" << categoryList();
        QStringList scripts;
        for (const QString &key : coverageList())
            scripts.append(key.left(1).toUpper() + key.mid(1));
        QTest::newRow("scripts") << "scriptChips"
                                 << "drawerScriptChip" << scripts;
    }

    void chipsFollowTheVocabulariesWithGapsOnlyBetweenThem()
    {
        QFETCH(QString, group);
        QFETCH(QString, chips);
        QFETCH(QStringList, labels);
        QVERIFY(m_app->openDrawer());
        QQuickItem *wrap = m_app->find(group, drawer());
        const QList<QQuickItem *> items = m_app->findAll(chips, wrap);
        QStringList shown;
        for (QQuickItem *item : items)
            shown.append(item->property("text").toString());
        QCOMPARE(shown, labels);
        QVERIFY(labels.contains(QStringLiteral("Latin-ext")) || group == u"categoryChips");

        // 5 units between chips of a line, 12 between lines, nothing after the last of either.
        qreal bottom = 0;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QQuickItem *item = items[i];
            const bool startsLine = i == 0 || item->y() > items[i - 1]->y();
            if (startsLine) {
                QCOMPARE(item->x(), 0.0);
                if (i > 0)
                    QCOMPARE(item->y(), items[i - 1]->y() + items[i - 1]->height() + 12);
            } else {
                QCOMPARE(item->x(), items[i - 1]->x() + items[i - 1]->width() + 5);
            }
            QVERIFY(item->x() + item->width() <= wrap->width());
            bottom = qMax(bottom, item->y() + item->height());
        }
        QCOMPARE(wrap->height(), bottom);
    }

    void chipsOpenTheirFamiliesOverTheOpenDrawer_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("Serif") << "drawerCategoryChip"
                               << "Serif"
                               << "Serif"
                               << familiesWhere([](const FontInfo &info) { return info.category == u"Serif"; });
        QTest::newRow("latin-ext") << "drawerScriptChip"
                                   << "Latin-ext"
                                   << "Latin-ext" << familiesWhere([](const FontInfo &info) {
                                          return info.coverage->contains(QStringLiteral("latin-ext"));
                                      });
        // Below the scripts, which the chip area scrolls to.
        QTest::newRow("variable") << "drawerVariableChip"
                                  << "Variable families"
                                  << "Variable families"
                                  << familiesWhere([](const FontInfo &info) { return info.axes.has_value(); });
        QTest::newRow("width axis") << "drawerAxisChip_wdth"
                                    << "Width"
                                    << "Width axis" << familiesWhere([](const FontInfo &info) {
                                           return info.axes
                                               && std::any_of(info.axes->begin(), info.axes->end(),
                                                              [](const FontAxis &a) { return a.tag == u"wdth"; });
                                       });
    }

    void chipsOpenTheirFamiliesOverTheOpenDrawer()
    {
        QFETCH(QString, group);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QStringList, families);
        QVERIFY(families.size() > 10);
        QVERIFY(m_app->openDrawer());
        QQuickItem *item = chip(qPrintable(group), label);
        QVERIFY(item);
        QQuickItem *area = m_app->find(QStringLiteral("drawerChipArea"), drawer());
        const qreal below = item->mapToItem(area, QPointF(0, item->height())).y() - area->height();
        if (below > 0)
            area->setProperty("contentY", area->property("contentY").toReal() + below);
        m_app->click(item);
        QVERIFY(m_app->waitForPageCount(2));
        QCOMPARE(m_app->find(QStringLiteral("pageTitle"))->property("text").toString(), title);
        QTRY_COMPARE(shownNames(), families);
        // Filtered screens have no drawer of their own.
        QVERIFY(!m_app->find(QStringLiteral("drawerButton"))->isVisible());

        m_app->click(m_app->find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        QVERIFY(drawerOpen());
    }

    // The drawer shows the registered axes and the three most common others; "More axes", reached
    // by Tab and pressed with Space, shows the rest. Once one of those is chosen, its chip stays
    // when they are hidden again.
    void lessCommonAxesShowOnRequest()
    {
        QVERIFY(m_app->openDrawer());
        const auto shownAxes = [this] {
            QStringList tags;
            for (QQuickItem *item : m_app->findAll(QStringLiteral("axisChips"), drawer()).first()->childItems()) {
                if (item->isVisible() && item->objectName().startsWith(u"drawerAxisChip_"))
                    tags.append(item->objectName().mid(15));
            }
            return tags;
        };
        const QStringList common{u"wght"_qs, u"wdth"_qs, u"opsz"_qs, u"slnt"_qs, u"CRSV"_qs, u"ELSH"_qs, u"ELXP"_qs};
        QCOMPARE(shownAxes(), common);

        QQuickItem *more = m_app->find(QStringLiteral("drawerMoreAxesChip"), drawer());
        QCOMPARE(more->property("text").toString(), QStringLiteral("More axes"));
        for (int tabs = 0; !more->hasActiveFocus() && tabs < 60; ++tabs)
            QTest::keyClick(&m_app->window(), Qt::Key_Tab);
        QVERIFY(more->hasActiveFocus());
        QTest::keyClick(&m_app->window(), Qt::Key_Space);
        QTRY_COMPARE(shownAxes().size(), 24);
        QCOMPARE(more->property("text").toString(), QStringLiteral("Fewer axes"));

        QQuickItem *scanlines = m_app->find(QStringLiteral("drawerAxisChip_SCAN"), drawer());
        QQuickItem *area = m_app->find(QStringLiteral("drawerChipArea"), drawer());
        area->setProperty("contentY",
                          scanlines->mapToItem(area->property("contentItem").value<QQuickItem *>(), {0, 0}).y());
        m_app->click(scanlines);
        QVERIFY(m_app->waitForPageCount(2));
        QCOMPARE(m_app->find(QStringLiteral("pageTitle"))->property("text").toString(),
                 QStringLiteral("Scanlines axis"));
        m_app->click(m_app->find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        QVERIFY(drawerOpen());
        m_app->click(more);
        QTRY_COMPARE(shownAxes(), common + QStringList{u"SCAN"_qs});
    }

    void entriesCloseTheDrawerBeforeTheirScreen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::newRow("favourites") << "favoritesEntry"
                                    << "favoritesPage";
        QTest::newRow("settings") << "settingsEntry"
                                  << "settingsPage";
    }

    void entriesCloseTheDrawerBeforeTheirScreen()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QVERIFY(m_app->openDrawer());
        m_app->click(m_app->find(entry, drawer()));
        QVERIFY(m_app->waitForPageCount(2));
        QCOMPARE(m_app->currentPage()->objectName(), screen);
        QVERIFY(!drawerOpen());
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
        QVERIFY(!drawerOpen());
    }

    void darkModeRowAndSwitchFlipTheTheme()
    {
        ThemeSwitcher &switcher = m_app->application().themeSwitcher();
        QVERIFY(m_app->openDrawer());
        QQuickItem *row = m_app->find(QStringLiteral("darkModeRow"), drawer());
        QQuickItem *toggle = m_app->find(QStringLiteral("darkModeSwitch"), drawer());
        QVERIFY(!toggle->property("checked").toBool());

        m_app->click(row, Qt::LeftButton, {40, row->height() / 2}); // on the text
        QVERIFY(switcher.isDark());
        QTRY_VERIFY(toggle->property("checked").toBool());
        m_app->click(toggle);
        QVERIFY(!switcher.isDark());
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(drawerOpen());

        // A change made elsewhere shows on the switch, and the divider takes the theme's colour.
        QQuickItem *divider = m_app->find(QStringLiteral("drawerDivider"), drawer());
        QTRY_COMPARE(divider->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.12f));
        switcher.setDark(true);
        QVERIFY(toggle->property("checked").toBool());
        QTRY_COMPARE(divider->property("color").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.12f));
        switcher.setDark(false);
        QVERIFY(!toggle->property("checked").toBool());
    }

    // The families of the catalogue whose name holds `text`, most popular first.
    static QStringList byPopularity(const QString &text)
    {
        std::vector<const FontInfo *> found;
        for (const FontInfo &info : shippedRecords()) {
            if (info.name.contains(text, Qt::CaseInsensitive))
                found.push_back(&info);
        }
        std::stable_sort(found.begin(), found.end(), [](const FontInfo *a, const FontInfo *b) {
            return a->popularity.value_or(INT_MAX) < b->popularity.value_or(INT_MAX);
        });
        QStringList names;
        for (const FontInfo *info : found)
            names.append(info->name);
        return names;
    }

    void sortOrderKeepsTheSearchStartsAtTheTopAndIsStored()
    {
        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(QStringLiteral("sans"));
        const QStringList byName = familiesWhere(
            [](const FontInfo &info) { return info.name.contains(QStringLiteral("sans"), Qt::CaseInsensitive); });
        QTRY_COMPARE(shownNames(), byName);
        QQuickItem *list = m_app->find(QStringLiteral("fontList"));
        list->setProperty("contentY", 3000);

        QVERIFY(m_app->openDrawer());
        QQuickItem *entry = m_app->find(QStringLiteral("sortOrderEntry"), drawer());
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Sort: Name"));
        m_app->click(entry);
        QTRY_VERIFY(m_app->find(QStringLiteral("sortOrder_popularity")));
        m_app->click(m_app->find(QStringLiteral("sortOrder_popularity")));
        QTRY_VERIFY(!m_app->find(QStringLiteral("sortOrder_popularity")));
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Sort: Popularity"));
        QVERIFY(drawerOpen());
        QCOMPARE(m_app->services().preferences().text(QStringLiteral("sortOrder")), u"popularity"_qs);

        const QStringList popular = byPopularity(QStringLiteral("sans"));
        QVERIFY(popular != byName);
        QCOMPARE(shownNames(), popular);
        QTRY_COMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        QCOMPARE(m_app->find(QStringLiteral("searchField"))->property("text").toString(), QStringLiteral("sans"));

        // Kept for the next run; a name this version does not know lists by name, quietly.
        QVERIFY(m_app->restart());
        QCOMPARE(shownNames().mid(0, 5), byPopularity(QString()).mid(0, 5));
        m_app->services().preferences().setText(QStringLiteral("sortOrder"), QStringLiteral("trending"));
        QVERIFY(m_app->restart());
        QCOMPARE(shownNames().mid(0, 5), familiesWhere([](const FontInfo &) { return true; }).mid(0, 5));
        QVERIFY(m_app->openDrawer());
        QCOMPARE(m_app->find(QStringLiteral("sortOrderEntry"), drawer())->property("text").toString(),
                 QStringLiteral("Sort: Name"));
    }

    // The first families of the whole catalogue in an order.
    static QStringList firstFamilies(const QString &order, int count)
    {
        std::vector<const FontInfo *> rows;
        for (const FontInfo &info : shippedRecords())
            rows.push_back(&info);
        const std::vector<int> ranks = familyRanks(familyOrderChoices().named(order), rows);
        QStringList names(count);
        for (size_t row = 0; row < rows.size(); ++row) {
            if (ranks[row] < count)
                names[ranks[row]] = rows[row]->name;
        }
        return names;
    }

    void chooseOrder(const QString &order)
    {
        m_app->click(m_app->find(QStringLiteral("sortOrderEntry"), drawer()));
        const QString option = QStringLiteral("sortOrder_") + order;
        QTRY_VERIFY(m_app->find(option));
        m_app->click(m_app->find(option));
        QTRY_VERIFY(!m_app->find(option));
    }

    // The name of the family whose card is at the top of the list on screen.
    QString familyOnTop() const
    {
        auto *list = qobject_cast<QQuickItem *>(m_app->find(QStringLiteral("fontList")));
        QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
        const QPointF top = content->mapFromItem(list, QPointF(20, 1));
        for (QQuickItem *row : content->childItems()) {
            if (!row->isVisible() || !row->contains(row->mapFromItem(content, top)))
                continue;
            for (QQuickItem *card : m_app->findAll(QStringLiteral("cellTitle"), row))
                return card->property("text").toString();
        }
        return {};
    }

    // Every change of order sorts the list anew, whichever order was in force, and shows its top;
    // so does a flip of the switch.
    void everyChangeOfOrderSortsAndShowsTheTop_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("popularity to styles") << "popularity"
                                              << "styles";
        QTest::newRow("styles to popularity") << "styles"
                                              << "popularity";
        // From Name, the default, and back.
        QTest::newRow("updated to name") << "updated"
                                         << "name";
    }

    void everyChangeOfOrderSortsAndShowsTheTop()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QQuickItem *list = m_app->find(QStringLiteral("fontList"));
        const auto atTop = [list] {
            return qAbs(list->property("contentY").toReal() - list->property("originY").toReal()) < 1;
        };
        QVERIFY(m_app->openDrawer());
        for (const QString &order : {from, to}) {
            list->setProperty("contentY", 9000);
            chooseOrder(order);
            QCOMPARE(shownNames().mid(0, 8), firstFamilies(order, 8));
            QTRY_VERIFY(atTop());
            QCOMPARE(familyOnTop(), firstFamilies(order, 1).first());
        }
        QQuickItem *entry = m_app->find(QStringLiteral("sortOrderEntry"), drawer());
        QCOMPARE(entry->property("text").toString(),
                 QStringLiteral("Sort: ") + familyOrderChoices().of(familyOrderChoices().named(to)).label);

        list->setProperty("contentY", 9000);
        m_app->click(m_app->find(QStringLiteral("onlyDrawableRow"), drawer()));
        QTRY_VERIFY(atTop());
        QCOMPARE(familyOnTop(), shownNames().first());
    }

    // The keyboard alone: Space on the entry opens the choice at the order in force, the arrows
    // move, Space chooses, and the keyboard is back on the entry; the switch flips with Space.
    void keyboardChoosesTheOrderAndFlipsTheSwitch()
    {
        QVERIFY(m_app->openDrawer());
        QQuickItem *entry = m_app->find(QStringLiteral("sortOrderEntry"), drawer());
        entry->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_app->window(), Qt::Key_Space);
        QTRY_VERIFY(m_app->find(QStringLiteral("sortOrder_name"))
                    && m_app->find(QStringLiteral("sortOrder_name"))->hasActiveFocus());
        QTest::keyClick(&m_app->window(), Qt::Key_Down);
        QTest::keyClick(&m_app->window(), Qt::Key_Down);
        QTest::keyClick(&m_app->window(), Qt::Key_Space);
        QTRY_COMPARE(entry->property("text").toString(), QStringLiteral("Sort: Recently updated"));
        QTRY_VERIFY(entry->hasActiveFocus());
        QVERIFY(entry->property("visualFocus").toBool());

        QTest::keyClick(&m_app->window(), Qt::Key_Tab);
        QCOMPARE(m_app->window().activeFocusItem()->objectName(), QStringLiteral("onlyDrawableRow"));
        QQuickItem *toggle = m_app->find(QStringLiteral("onlyDrawableSwitch"), drawer());
        QTest::keyClick(&m_app->window(), Qt::Key_Space);
        QVERIFY(m_app->application().browsingChoices().onlyDrawable());
        QVERIFY(toggle->property("checked").toBool());
    }

    // With the mouse, neither the choice nor the entry it gives the keyboard back to shows the
    // keyboard's mark.
    void mouseChoosesTheOrderWithoutTheKeyboardsMarks()
    {
        QVERIFY(m_app->openDrawer());
        QQuickItem *entry = m_app->find(QStringLiteral("sortOrderEntry"), drawer());
        m_app->click(entry);
        QQuickItem *option = nullptr;
        QTRY_VERIFY((option = m_app->find(QStringLiteral("sortOrder_name"))) && option->hasActiveFocus());
        QVERIFY(!option->property("visualFocus").toBool());
        QQuickItem *styles = m_app->find(QStringLiteral("sortOrder_styles"));
        QVERIFY(m_app->waitUntilStill(styles));
        m_app->click(styles);
        QTRY_COMPARE(entry->property("text").toString(), QStringLiteral("Sort: Number of styles"));
        QTRY_VERIFY(entry->hasActiveFocus());
        QVERIFY(!entry->property("visualFocus").toBool());
    }

    void keyboardOpensAndEscapeClosesTheDrawer()
    {
        QTest::keyClick(&m_app->window(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(drawerOpen());
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!drawerOpen());
        QTRY_VERIFY(!drawer()->isVisible());
        QCOMPARE(m_app->pageCount(), 1);
        // A tap beside the panel closes it too.
        QVERIFY(m_app->openDrawer());
        QQuickItem *scrim = m_app->find(QStringLiteral("drawerScrim"), drawer());
        m_app->click(scrim, Qt::LeftButton, {scrim->width() - 10, scrim->height() / 2});
        QTRY_VERIFY(!drawerOpen());
        // Ctrl+D closes the drawer it opened; Tab goes through the drawer's chips and entries.
        QTest::keyClick(&m_app->window(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(drawerOpen());
        QCOMPARE(m_app->window().activeFocusItem()->objectName(), QStringLiteral("drawerCategoryChip"));
        QTest::keyClick(&m_app->window(), Qt::Key_Tab);
        QCOMPARE(m_app->window().activeFocusItem()->objectName(), QStringLiteral("drawerCategoryChip"));
        QVERIFY(m_app->window().activeFocusItem()->property("visualFocus").toBool());
        QTest::keyClick(&m_app->window(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(!drawerOpen());
    }
};

LETTERWELL_TEST_MAIN(DrawerTest)
#include "drawer_test.moc"
