// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

#include <QQuickWindow>

#include <functional>

// Every popup of the program (the choices, the menus, the folder chooser, a tooltip) in both
// themes, also after the theme changed while the popup was made: each of its texts stands out from
// the popup's background as well as text must (a contrast ratio of 4.5 or more), measured on the
// window's picture; an icon, a graphic, by a ratio of 3 or more; a control that is off is left out.
namespace {

double luminance(QColor colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of a text on the picture: its background is the most frequent colour of its box,
// its colour the pixel that differs most from it (a glyph's core).
double textContrast(const QImage &picture, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            background = count.key();
        }
    }
    double best = 1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        best = std::max(best, contrast(QColor(count.key()), QColor(background)));
    return best;
}

// Where a text item draws its glyphs: its content's box, placed by its padding and alignment.
QRectF glyphBox(const QQuickItem *text)
{
    const auto number = [text](const char *name) { return text->property(name).toReal(); };
    const QSizeF content(number("contentWidth"), number("contentHeight"));
    const double left = number("leftPadding");
    const double top = number("topPadding");
    const double freeWidth = text->width() - left - number("rightPadding") - content.width();
    const double freeHeight = text->height() - top - number("bottomPadding") - content.height();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = left
        + (horizontal & Qt::AlignRight         ? freeWidth
               : horizontal & Qt::AlignHCenter ? freeWidth / 2
                                               : 0);
    const double y = top + (vertical & Qt::AlignBottom ? freeHeight : vertical & Qt::AlignVCenter ? freeHeight / 2 : 0);
    return {QPointF(x, y), content};
}

// An icon is a text of the icon fonts' private characters.
bool isIcon(const QQuickItem *text)
{
    const QString characters = text->property("text").toString();
    return std::all_of(characters.cbegin(), characters.cend(), [](QChar character) {
        return character.category() == QChar::Other_PrivateUse || character.isSurrogate();
    });
}

void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    // A control that is off is drawn faint on purpose.
    if (!item->isVisible() || item->opacity() == 0 || !item->isEnabled())
        return;
    if (item->inherits("QQuickText")) {
        if (!item->property("text").toString().trimmed().isEmpty())
            texts.append(item);
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

} // namespace

class PopupThemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const char *name) const { return m_app->find(QString::fromLatin1(name)); }

    // The item a popup draws in, found by an item inside it.
    QQuickItem *popupItem(const char *inside) const
    {
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find(inside)) != nullptr; }, 3000))
            return nullptr;
        while (item && qstrcmp(item->metaObject()->className(), "QQuickPopupItem") != 0)
            item = item->parentItem();
        return item;
    }

    void openSettings()
    {
        openDrawer();
        m_app->click(find("settingsEntry"));
        QVERIFY(m_app->waitForPageCount(2));
    }

    // Opens a popup of the drawer from its entry, with the keyboard: the entries below the chips
    // come into view as they take it.
    QQuickItem *openFromDrawer(const char *entryName, const char *inside)
    {
        QQuickItem *entry = find(entryName);
        entry->forceActiveFocus(Qt::TabFocusReason);
        if (!m_app->waitUntilStill(entry))
            return nullptr;
        QTest::keyClick(&m_app->window(), Qt::Key_Space);
        return popupItem(inside);
    }

    void openDrawer()
    {
        QQuickItem *drawer = m_app->find(u"drawer"_qs, m_app->root());
        if (drawer && drawer->property("shown").toBool())
            return;
        m_app->click(find("drawerButton"));
        QTRY_VERIFY(m_app->find(u"drawer"_qs, m_app->root())->property("shown").toBool());
    }

    // A popup: how to open what it belongs to (its screen, the drawer) and how to open the popup
    // itself there, which returns the item the popup draws in.
    struct Popup {
        std::function<void(PopupThemeTest &)> prepare;
        std::function<QQuickItem *(PopupThemeTest &)> open;
    };
    static QMap<QString, Popup> popups()
    {
        return {
            {u"sort choice"_qs,
             {[](PopupThemeTest &test) { test.openDrawer(); },
              [](PopupThemeTest &test) {
                  test.m_app->click(test.find("sortOrderEntry"));
                  return test.popupItem("sortOrder_name");
              }}},
            {u"code choice"_qs,
             {[](PopupThemeTest &test) { test.openSettings(); },
              [](PopupThemeTest &test) {
                  test.m_app->click(test.find("codeForRow"));
                  return test.popupItem("codeFor_flutter");
              }}},
            {u"language choice"_qs,
             {[](PopupThemeTest &test) { test.openDrawer(); },
              [](PopupThemeTest &test) { return test.openFromDrawer("languagesEntry", "languageSearchField"); }}},
            {u"feature choice"_qs,
             {[](PopupThemeTest &test) { test.openDrawer(); },
              [](PopupThemeTest &test) { return test.openFromDrawer("featureFilterEntry", "featureFilter_tnum"); }}},
            {u"card menu"_qs,
             {[](PopupThemeTest &) {},
              [](PopupThemeTest &test) {
                  test.m_app->click(test.find("fontCell_aBeeZee"), Qt::RightButton);
                  return test.popupItem("cancelRow");
              }}},
            {u"shortlist choice"_qs,
             {[](PopupThemeTest &) {},
              [](PopupThemeTest &test) {
                  test.m_app->click(test.find("fontCell_aBeeZee"), Qt::RightButton);
                  QQuickItem *add = test.popupItem("addToShortlistRow") ? test.find("addToShortlistRow") : nullptr;
                  if (!add || !test.m_app->waitUntilStill(add))
                      return static_cast<QQuickItem *>(nullptr);
                  test.m_app->click(add);
                  return test.popupItem("shortlistChoiceTitle");
              }}},
            {u"folder chooser"_qs,
             {[](PopupThemeTest &) {},
              [](PopupThemeTest &test) {
                  QQuickItem *sheet = test.find("fontBottomSheet");
                  if (!sheet && !(sheet = test.m_app->openSheet(u"aBeeZee"_qs)))
                      return static_cast<QQuickItem *>(nullptr);
                  test.m_app->click(test.m_app->find(u"sheetDownloadButton"_qs, sheet));
                  return test.popupItem("folderList");
              }}},
            {u"tooltip"_qs,
             {[](PopupThemeTest &) {},
              [](PopupThemeTest &test) {
                  QObject *toolTip = test.m_app->shownToolTip(test.find("compareButton"));
                  auto *content = toolTip ? toolTip->property("contentItem").value<QQuickItem *>() : nullptr;
                  return content ? content->parentItem() : nullptr;
              }}},
        };
    }

    void setDark(bool dark)
    {
        m_app->application().themeSwitcher().setDark(dark);
        QTest::qWait(400); // the theme's cross-fade
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void popupTextsStandOutInBothThemes_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<bool>("dark");
        for (const QString &popup : popups().keys()) {
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(popup + (dark ? u", dark"_qs : u", light"_qs))) << popup << dark;
        }
    }

    // What the popup belongs to is made in the other theme; the popup is then opened in this one,
    // and once more after a change back.
    void popupTextsStandOutInBothThemes()
    {
        QFETCH(QString, popup);
        QFETCH(bool, dark);
        setDark(!dark);
        popups().value(popup).prepare(*this);
        for (const bool theme : {dark, !dark}) {
            setDark(theme);
            QQuickItem *item = popups().value(popup).open(*this);
            QVERIFY(item);
            QVERIFY(m_app->waitUntilStill(item));
            QTRY_COMPARE(item->opacity(), 1.0); // fades in
            QList<QQuickItem *> texts;
            collectTexts(item, texts);
            QVERIFY(!texts.isEmpty());
            const QImage picture = m_app->window().grabWindow();
            const QRect window(QPoint(0, 0), picture.size());
            for (QQuickItem *text : texts) {
                const QRect box = text->mapRectToScene(glyphBox(text)).toAlignedRect() & window;
                const double ratio = textContrast(picture, box);
                const bool icon = isIcon(text);
                QVERIFY2(ratio >= (icon ? 3 : 4.5),
                         qPrintable(QStringLiteral("\"%1\" in the %2 theme: contrast %3")
                                        .arg(text->property(icon ? "name" : "text").toString(),
                                             theme ? u"dark"_qs : u"light"_qs)
                                        .arg(ratio, 0, 'f', 2)));
            }
            QTest::keyClick(&m_app->window(), Qt::Key_Escape);
            QTest::mouseMove(&m_app->window(), {1, m_app->window().height() / 2});
            QTRY_VERIFY(!item->isVisible());
        }
    }

    // A popup dims the screen behind it, darker in either theme.
    void theScreenBehindAPopupIsDimmedDarker_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void theScreenBehindAPopupIsDimmedDarker()
    {
        QFETCH(bool, dark);
        setDark(dark);
        openSettings();
        const QPoint behind(10, m_app->window().height() - 10); // below the settings' rows
        const auto shade = [&] { return luminance(QColor(m_app->window().grabWindow().pixel(behind))); };
        const double before = shade();
        QQuickItem *item = popups().value(u"code choice"_qs).open(*this);
        QVERIFY(item);
        QTRY_COMPARE(item->opacity(), 1.0);
        QTest::qWait(200); // the dimming's fade
        QVERIFY2(shade() < before, qPrintable(QString::number(shade()) + u" after "_qs + QString::number(before)));
    }
};

LETTERWELL_TEST_MAIN(PopupThemeTest)
#include "popup_theme_test.moc"
