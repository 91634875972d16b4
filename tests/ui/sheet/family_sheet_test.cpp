// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "browse/main_page_state.h"
#include "catalogue/designer_set.h"
#include "catalogue/font_info.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "recording_link_opener.h"
#include "snippets/snippets.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "test_environment.h"

#include <QClipboard>
#include <QFont>

// A family's information sheet and the screens it leads to: filtered lists by category, script
// and designer, the detail screen and the family's web page. Every test function starts the
// program afresh.
class FamilySheetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QStringList &opened() const { return m_app->services().linkOpener().opened; }

    QQuickItem *in(QQuickItem *item, const QString &objectName) const { return m_app->find(objectName, item); }

    // The tooltip a control shows while the pointer rests on it, or null when it shows none. The
    // attached ToolTip is named in the control's own file, which imports the controls; the file
    // that places the control need not.
    QObject *shownToolTip(QQuickItem *control)
    {
        return m_app->shownToolTip(control, control->property("contentItem").value<QQuickItem *>());
    }

    QString title() const { return m_app->find(QStringLiteral("pageTitle"))->property("text").toString(); }

    void goBackTo(int pages)
    {
        m_app->click(m_app->find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(pages));
    }

    // Opens the sheet of `method` and presses the sheet's item `objectName`, which pushes a screen.
    void pushFromSheet(const QString &method, const QString &objectName)
    {
        QQuickItem *sheet = m_app->openSheet(method);
        QVERIFY(sheet);
        m_app->click(in(sheet, objectName));
        QVERIFY(m_app->waitForPageCount(2));
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void sheetPortraysTheFamily()
    {
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        QVERIFY(sheet);
        QCOMPARE(in(sheet, QStringLiteral("sheetFamilyName"))->property("text").toString(), QStringLiteral("ABeeZee"));
        QStringList captions;
        for (QQuickItem *caption : m_app->findAll(QStringLiteral("styleCaption"), sheet))
            captions.append(caption->property("text").toString());
        QCOMPARE(captions, (QStringList{QStringLiteral("regular"), QStringLiteral("italic")}));
        QCOMPARE(in(sheet, QStringLiteral("licenseLine"))->property("text").toString(),
                 QStringLiteral("License: Open Font License"));
        QCOMPARE(in(sheet, QStringLiteral("designerLine"))->property("text").toString(),
                 QStringLiteral("Designer: Anja Meiners"));
        QCOMPARE(in(sheet, QStringLiteral("categoryChip"))->property("text").toString(), QStringLiteral("Sans Serif"));
        QCOMPARE(in(sheet, QStringLiteral("scriptChip_latin-ext"))->property("text").toString(),
                 QStringLiteral("Latin-ext"));

        m_app->click(in(sheet, QStringLiteral("linkArea")));
        QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://fonts.google.com/specimen/ABeeZee")});

        Favorites &favorites = m_app->application().favorites();
        m_app->click(in(sheet, QStringLiteral("sheetFavoriteButton")));
        QVERIFY(favorites.isFavorite(QStringLiteral("aBeeZee")));
        m_app->click(in(sheet, QStringLiteral("sheetFavoriteButton")));
        QVERIFY(!favorites.isFavorite(QStringLiteral("aBeeZee")));
    }

    // A variable family's sheet lists its axes with their ranges, by the registry's names, negative
    // ones with minus signs; a static family's sheet says nothing of axes.
    void variableFamilyListsItsAxes()
    {
        const auto axesLine = [this](const QString &family) {
            QQuickItem *sheet = m_app->openSheet(family);
            if (!sheet)
                return QStringLiteral("no sheet");
            QQuickItem *axes = in(sheet, QStringLiteral("sheetAxesLine"));
            const QString text = axes->isVisible() ? axes->property("text").toString() : QString();
            m_app->click(m_app->find(QStringLiteral("sheetScrim")), Qt::LeftButton, {20, 20});
            const bool closed = QTest::qWaitFor([this] { return !m_app->find(QStringLiteral("fontBottomSheet")); });
            return closed ? text : QStringLiteral("sheet left open");
        };
        QCOMPARE(axesLine(QStringLiteral("arOneSans")),
                 u"Axes: Weight 400\u2013\u2060700, AR retinal resolution 10\u2013\u206060"_qs);
        QCOMPARE(axesLine(QStringLiteral("aBeeZee")), QString());

        // Far down the list: the search brings its card.
        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(QStringLiteral("Roboto Flex"));
        QTRY_VERIFY(m_app->find(QStringLiteral("fontCell_robotoFlex")));
        const QString flex = axesLine(QStringLiteral("robotoFlex"));
        QVERIFY2(flex.contains(u"Slant \u221210\u00a0to\u00a00,"_qs), qPrintable(flex));
        QVERIFY2(flex.contains(u"Descender depth \u2212305\u00a0to\u00a0\u221298,"_qs), qPrintable(flex));
        QVERIFY2(!flex.contains(u'-'), qPrintable(flex));
    }

    void sheetLayout()
    {
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        QQuickItem *name = in(sheet, QStringLiteral("sheetFamilyName"));
        // Centred 22 units from the top of the header band.
        QCOMPARE(name->y() + name->height() / 2, 22.0);
        QVERIFY(qAbs(name->x() + name->width() / 2 - name->parentItem()->width() / 2) <= 1); // whole pixels
        // The style previews span the sheet within the inset of its chips and facts.
        QQuickItem *upper = in(sheet, QStringLiteral("sheetUpperArea"));
        const double left = in(sheet, QStringLiteral("designerLine"))->mapToScene({0, 0}).x();
        QCOMPARE(left, upper->mapToScene({0, 0}).x() + 10);
        for (QQuickItem *preview : m_app->findAll(QStringLiteral("stylePreviewText"), sheet)) {
            QCOMPARE(preview->mapToScene({0, 0}).x(), left);
            QCOMPARE(preview->width(), upper->width() - 20);
        }
    }

    // The sheet shows the size and text of the moment it opened, whatever changes after.
    void sheetReadsTheSizeAndTextOnce()
    {
        FontProperties &properties = m_app->application().fontProperties();
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        properties.setFontSize(40);
        properties.setExampleText(QStringLiteral("Changed"));
        for (QQuickItem *preview : m_app->findAll(QStringLiteral("stylePreviewText"), sheet)) {
            QCOMPARE(preview->property("font").value<QFont>().pixelSize(), 20);
            QCOMPARE(preview->property("text").toString(), Settings::defaultExampleText);
        }
    }

    // A vertical wheel over the chip strip scrolls it sideways while it holds more than it shows.
    void verticalWheelScrollsTheChipStrip()
    {
        m_app->find(QStringLiteral("fontList"))
            ->property("families")
            .value<QObject *>()
            ->setProperty("filterText", "Roboto");
        QTRY_VERIFY(m_app->find(QStringLiteral("fontCell_roboto")));
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("roboto"));
        QQuickItem *strip = in(sheet, QStringLiteral("chipStrip"));
        QVERIFY(strip->property("contentWidth").toDouble() > strip->width());
        m_app->wheel(strip, 20);
        QCOMPARE(strip->property("contentX").toDouble(), strip->property("contentWidth").toDouble() - strip->width());
    }

    // Tab through a strip that holds more chips than it shows: each chip with the keyboard comes
    // wholly into view, with the whole of its ring.
    void tabBringsEachChipIntoViewWithItsRing()
    {
        m_app->find(QStringLiteral("fontList"))
            ->property("families")
            .value<QObject *>()
            ->setProperty("filterText", "Roboto");
        QTRY_VERIFY(m_app->find(QStringLiteral("fontCell_roboto")));
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("roboto"));
        QQuickItem *strip = in(sheet, QStringLiteral("chipStrip"));
        QVERIFY(strip->property("contentWidth").toDouble() > strip->width());
        QQuickItem *first = in(sheet, QStringLiteral("categoryChip"));
        const QList<QQuickItem *> row = first->parentItem()->childItems();
        const auto chips = std::count_if(row.cbegin(), row.cend(),
                                         [](QQuickItem *item) { return item->inherits("QQuickAbstractButton"); });
        first->forceActiveFocus(Qt::TabFocusReason);
        const double ring = 3; // the ring's width and its gap
        int reached = 0;
        for (QQuickItem *chip = m_app->window().activeFocusItem();
             chip->objectName() == u"categoryChip" || chip->objectName().startsWith(u"scriptChip_");
             chip = m_app->window().activeFocusItem()) {
            const QRectF ringBox = chip->mapRectToScene(chip->boundingRect()).adjusted(-ring, -ring, ring, ring);
            QTRY_VERIFY2(strip->mapRectToScene(strip->boundingRect()).contains(ringBox),
                         qPrintable(chip->objectName()));
            ++reached;
            QTest::keyClick(&m_app->window(), Qt::Key_Tab);
        }
        QCOMPARE(reached, chips);
    }

    // Enter on a focused card opens its sheet; Enter on the sheet opens the detail screen.
    void enterOpensTheSheetAndThenTheDetailScreen()
    {
        QQuickItem *card = m_app->find(QStringLiteral("fontCell_aBeeZee"));
        card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_app->window(), Qt::Key_Return);
        QTRY_VERIFY(m_app->find(QStringLiteral("fontBottomSheet")));
        QTest::keyClick(&m_app->window(), Qt::Key_Return);
        QVERIFY(m_app->waitForPageCount(2));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("detailPage"));
    }

    // As drawn by Qt Quick's software renderer (the offscreen platform's), which draws no shader
    // effects: the panel covers the dimmed screen in the background colour and casts its shadow.
    void sheetPanelIsDrawnWithItsShadowOverTheDimmedScreen()
    {
        QQuickItem *panel = in(m_app->openSheet(QStringLiteral("aBeeZee")), QStringLiteral("sheetPanel"));
        QVERIFY(panel);
        const QImage frame = m_app->window().grabWindow();
        const QRect box = panel->mapRectToScene(panel->boundingRect()).toRect();
        const auto grey = [&](int x, int y) { return qGray(frame.pixel(x, y)); };
        // Above the family's name: the panel's own background.
        QCOMPARE(QColor(frame.pixel(box.left() + 60, box.top() + 4)), QColor(Qt::white));
        // Below the panel, the screen is dimmed, and darker still in the shadow next to the panel.
        const int dimmed = grey(box.center().x(), box.bottom() + 8);
        const int shadowed = grey(box.center().x(), box.bottom() + 2);
        QVERIFY2(dimmed < 200, qPrintable(QString::number(dimmed)));
        QVERIFY2(shadowed < dimmed - 15, qPrintable(QStringLiteral("%1 vs %2").arg(shadowed).arg(dimmed)));
    }

    // A family the Flutter package no longer has: its card copies the same line as ever, and both
    // the copy button and the sheet tell that the family's files are the way to use it. A family
    // the package offers shows neither note.
    void familyTheFlutterPackageLacksSaysSo()
    {
        QQuickItem *card = m_app->find(QStringLiteral("fontCell_aBeeZee"));
        QVERIFY(!shownToolTip(in(card, QStringLiteral("copyButton"))));
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        QVERIFY(sheet);
        QVERIFY(!in(sheet, QStringLiteral("packageNote"))->isVisible());
        m_app->click(m_app->find(QStringLiteral("sheetScrim")), Qt::LeftButton, {20, 20});
        QTRY_VERIFY(!m_app->find(QStringLiteral("fontBottomSheet")));

        const QString note =
            QStringLiteral("Not in the Flutter google_fonts package since 7.0.0: use the family's files");
        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(QStringLiteral("Roboto Condensed"));
        QTRY_VERIFY((card = m_app->find(QStringLiteral("fontCell_robotoCondensed"))));
        QQuickItem *copy = in(card, QStringLiteral("copyButton"));
        QObject *toolTip = shownToolTip(copy);
        QVERIFY(toolTip);
        QCOMPARE(toolTip->property("text").toString(), note);

        m_app->click(copy);
        const QString line = QStringLiteral("GoogleFonts.robotoCondensed(fontSize: 20.0, fontWeight: null);");
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), line);
        QQuickItem *message = m_app->find(QStringLiteral("messageText"));
        QTRY_VERIFY(message && message->isVisible());
        QCOMPARE(message->property("text").toString(), line + QStringLiteral("\ncopied to clipboard"));

        sheet = m_app->openSheet(QStringLiteral("robotoCondensed"));
        QVERIFY(sheet);
        QQuickItem *sheetNote = in(sheet, QStringLiteral("packageNote"));
        QVERIFY(sheetNote->isVisible());
        QCOMPARE(sheetNote->property("text").toString(), note);
        // Inside the panel, below the family's web page.
        QQuickItem *panel = in(sheet, QStringLiteral("sheetPanel"));
        const QRectF noteBox = sheetNote->mapRectToScene(sheetNote->boundingRect());
        QVERIFY(panel->mapRectToScene(panel->boundingRect()).contains(noteBox));
        QQuickItem *link = in(sheet, QStringLiteral("linkArea"));
        QVERIFY(link->mapRectToScene(link->boundingRect()).bottom() <= noteBox.top());

        // The notes belong to Flutter's code and follow a change of toolkit at once, both ways.
        Snippets &snippets = m_app->application().snippets();
        snippets.setCodeFor(QStringLiteral("css"));
        QVERIFY(!sheetNote->isVisible());
        QCOMPARE(copy->property("note").toString(), QString());
        snippets.setCodeFor(QStringLiteral("flutter"));
        QVERIFY(sheetNote->isVisible());
        QCOMPARE(copy->property("note").toString(), note);
    }

    void copyConfirmationKeepsIconAndTextOnOneLine()
    {
        m_app->click(m_app->find(QStringLiteral("copyButton"), m_app->find(QStringLiteral("fontCell_aBeeZee"))));
        QQuickItem *text = m_app->find(QStringLiteral("messageText"));
        QTRY_VERIFY(text && text->isVisible());
        QQuickItem *icon = text->parentItem()->childItems().first();
        QVERIFY(icon != text);
        const QRectF iconBox = icon->mapRectToScene(icon->boundingRect());
        const QRectF textBox = text->mapRectToScene(text->boundingRect());
        QVERIFY(iconBox.right() < textBox.left());
        QVERIFY(iconBox.top() < textBox.bottom() && textBox.top() < iconBox.bottom());
    }

    void keyboardBackReturnsToTheSheet()
    {
        pushFromSheet(QStringLiteral("aBeeZee"), QStringLiteral("categoryChip"));
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
        QVERIFY(m_app->find(QStringLiteral("fontBottomSheet")));

        m_app->click(in(m_app->find(QStringLiteral("fontBottomSheet")), QStringLiteral("sheetOpenButton")));
        QVERIFY(m_app->waitForPageCount(2));
        QTest::keyClick(&m_app->window(), Qt::Key_Left, Qt::AltModifier);
        QVERIFY(m_app->waitForPageCount(1));
        QVERIFY(m_app->find(QStringLiteral("fontBottomSheet")));
    }

    void categoryChipOpensAFilteredScreenThatSearchesOnlyItsFamilies()
    {
        pushFromSheet(QStringLiteral("aBeeZee"), QStringLiteral("categoryChip"));
        QCOMPARE(title(), QStringLiteral("Sans Serif"));
        QVERIFY(m_app->find(QStringLiteral("backButton"))->isVisible());
        QTRY_VERIFY(m_app->listCount() > 0);
        for (const FontInfo *info : m_app->shownFamilies())
            QCOMPARE(info->category, QStringLiteral("Sans Serif"));

        m_app->click(m_app->find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app->find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app->typeText(QStringLiteral("roboto"));
        QStringList names;
        for (const FontInfo *info : m_app->shownFamilies())
            names.append(info->name);
        QVERIFY(names.contains(QStringLiteral("Roboto")));
        QVERIFY(!names.contains(QStringLiteral("Roboto Mono")));
        QVERIFY(!names.contains(QStringLiteral("Roboto Slab")));

        // Back on the home screen, the sheet is still open.
        goBackTo(1);
        QVERIFY(m_app->find(QStringLiteral("fontBottomSheet")));
    }

    void scriptChipFiltersByScript()
    {
        pushFromSheet(QStringLiteral("aBeeZee"), QStringLiteral("scriptChip_latin-ext"));
        QCOMPARE(title(), QStringLiteral("Latin-ext"));
        QTRY_VERIFY(m_app->listCount() > 100);
        for (const FontInfo *info : m_app->shownFamilies())
            QVERIFY(info->coverage->contains(QStringLiteral("latin-ext")));
    }

    void openButtonShowsTheDetailScreen()
    {
        pushFromSheet(QStringLiteral("aBeeZee"), QStringLiteral("sheetOpenButton"));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("detailPage"));
        QCOMPARE(title(), QStringLiteral("ABeeZee"));
        goBackTo(1);
        QVERIFY(m_app->find(QStringLiteral("fontBottomSheet")));
    }

    void tapOutsideClosesTheSheet()
    {
        QVERIFY(m_app->openSheet(QStringLiteral("aBeeZee")));
        m_app->click(m_app->find(QStringLiteral("sheetScrim")), Qt::LeftButton, {20, 20});
        QTRY_VERIFY(!m_app->find(QStringLiteral("fontBottomSheet")));
    }

    void updateBannerOpensTheDownload()
    {
        QQuickItem *banner = m_app->find(QStringLiteral("updateBanner"));
        QVERIFY(!banner->isVisible());
        auto *state = m_app->currentPage()->findChild<MainPageState *>();
        state->setUpdate(QStringLiteral("1.1.0"), QStringLiteral("https://letterwell.app/download"));
        QVERIFY(banner->isVisible());
        QCOMPARE(m_app->find(QStringLiteral("updateBannerText"))->property("text").toString(),
                 QStringLiteral("Update 1.1.0 available. Download"));
        m_app->click(banner);
        QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://letterwell.app/download")});
        QVERIFY(banner->isVisible());
    }

    void designerLineIsALinkOnlyForABrowsableFirstDesigner()
    {
        // The first of several designers is not one of the browsable designers: plain text.
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aDLaMDisplay"));
        QQuickItem *line = in(sheet, QStringLiteral("designerLine"));
        QCOMPARE(line->property("text").toString(), QStringLiteral("Designers: Mark Jamra, Neil Patel, Andrew Footit"));
        QVERIFY(!isInDesignerList(QStringLiteral("Mark Jamra")));
        m_app->click(line);
        // A link pushes its screen at once, within the click.
        QCOMPARE(m_app->pageCount(), 1);
        m_app->click(m_app->find(QStringLiteral("sheetScrim")), Qt::LeftButton, {20, 20});
        QTRY_VERIFY(!m_app->find(QStringLiteral("fontBottomSheet")));

        pushFromSheet(QStringLiteral("abel"), QStringLiteral("designerLine"));
        QCOMPARE(title(), QStringLiteral("MADType"));
        QTRY_VERIFY(m_app->listCount() > 1);
        for (const FontInfo *info : m_app->shownFamilies())
            QVERIFY(info->designers->contains(QStringLiteral("MADType")));
    }
};

LETTERWELL_TEST_MAIN(FamilySheetTest)
#include "family_sheet_test.moc"
