#include "app_screen.h"
#include "model/designer_set.h"
#include "model/favorites.h"
#include "model/font_info.h"
#include "platform/platform_services.h"
#include "recording_link_opener.h"
#include "test_environment.h"
#include "ui/font_list_model.h"
#include "ui/main_page_state.h"

// A family's information sheet and the screens it leads to: filtered lists by category, script
// and designer, the detail screen and the family's web page.
class FamilySheetTest : public QObject {
    Q_OBJECT

    AppScreen m_app;
    RecordingLinkOpener *m_opener = nullptr;

    std::vector<const FontInfo *> shownRows() const
    {
        QQuickItem *list = m_app.find(QStringLiteral("fontList"));
        return qobject_cast<FontListModel *>(list->property("model").value<QObject *>())->rows();
    }

    QQuickItem *openSheet(const QString &method)
    {
        m_app.click(m_app.find(QStringLiteral("fontCell_") + method));
        QQuickItem *sheet = m_app.find(QStringLiteral("fontBottomSheet"));
        QTest::qWait(300);
        return sheet;
    }

    QQuickItem *in(QQuickItem *item, const QString &objectName) const { return m_app.find(objectName, item); }

    void goBackTo(int pages)
    {
        m_app.click(m_app.find(QStringLiteral("backButton")));
        QVERIFY(m_app.waitForPageCount(pages));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.start());
        auto opener = std::make_unique<RecordingLinkOpener>();
        m_opener = opener.get();
        PlatformServices::replaceLinkOpener(std::move(opener));
    }

    void sheetPortraysTheFamily()
    {
        QQuickItem *sheet = openSheet(QStringLiteral("aBeeZee"));
        QVERIFY(sheet);
        QCOMPARE(in(sheet, QStringLiteral("sheetFamilyName"))->property("text").toString(), QStringLiteral("ABeeZee"));
        QStringList captions;
        for (QQuickItem *caption : m_app.findAll(QStringLiteral("styleCaption"), sheet))
            captions.append(caption->property("text").toString());
        QCOMPARE(captions, (QStringList{QStringLiteral("regular"), QStringLiteral("italic")}));
        QCOMPARE(in(sheet, QStringLiteral("licenseLine"))->property("text").toString(),
                 QStringLiteral("License: Open Font License"));
        QCOMPARE(in(sheet, QStringLiteral("designerLine"))->property("text").toString(),
                 QStringLiteral("Designer: Anja Meiners"));
        QCOMPARE(in(sheet, QStringLiteral("categoryChip"))->property("text").toString(), QStringLiteral("Sans Serif"));
        QCOMPARE(in(sheet, QStringLiteral("scriptChip_latin-ext"))->property("text").toString(), QStringLiteral("Latin-ext"));

        m_app.click(in(sheet, QStringLiteral("linkArea")));
        QTRY_COMPARE(m_opener->opened, QStringList{QStringLiteral("https://fonts.google.com/specimen/ABeeZee")});

        m_app.click(in(sheet, QStringLiteral("sheetFavoriteButton")));
        QVERIFY(Favorites::instance().isFavorite(QStringLiteral("aBeeZee")));
        m_app.click(in(sheet, QStringLiteral("sheetFavoriteButton")));
        QVERIFY(!Favorites::instance().isFavorite(QStringLiteral("aBeeZee")));
    }

    void categoryChipOpensAFilteredScreenThatSearchesOnlyItsFamilies()
    {
        QQuickItem *sheet = m_app.find(QStringLiteral("fontBottomSheet"));
        m_app.click(in(sheet, QStringLiteral("categoryChip")));
        QVERIFY(m_app.waitForPageCount(2));
        QCOMPARE(m_app.find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Sans Serif"));
        QVERIFY(m_app.find(QStringLiteral("backButton"))->isVisible());
        QTRY_VERIFY(!shownRows().empty());
        for (const FontInfo *info : shownRows())
            QCOMPARE(info->category, QStringLiteral("Sans Serif"));

        m_app.click(m_app.find(QStringLiteral("searchButton")));
        QTRY_VERIFY(m_app.find(QStringLiteral("searchField"))->hasActiveFocus());
        m_app.typeText(QStringLiteral("roboto"));
        QStringList names;
        for (const FontInfo *info : shownRows())
            names.append(info->name);
        QVERIFY(names.contains(QStringLiteral("Roboto")));
        QVERIFY(!names.contains(QStringLiteral("Roboto Mono")));
        QVERIFY(!names.contains(QStringLiteral("Roboto Slab")));

        // Back on the home screen, the sheet is still open.
        goBackTo(1);
        QVERIFY(m_app.find(QStringLiteral("fontBottomSheet")));
    }

    void scriptChipFiltersByScript()
    {
        m_app.click(in(m_app.find(QStringLiteral("fontBottomSheet")), QStringLiteral("scriptChip_latin-ext")));
        QVERIFY(m_app.waitForPageCount(2));
        QCOMPARE(m_app.find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Latin-ext"));
        QTRY_VERIFY(shownRows().size() > 100);
        for (const FontInfo *info : shownRows())
            QVERIFY(info->coverage->contains(QStringLiteral("latin-ext")));
        goBackTo(1);
    }

    void openButtonShowsTheDetailScreen()
    {
        m_app.click(in(m_app.find(QStringLiteral("fontBottomSheet")), QStringLiteral("sheetOpenButton")));
        QVERIFY(m_app.waitForPageCount(2));
        QCOMPARE(m_app.currentPage()->objectName(), QStringLiteral("detailPage"));
        QCOMPARE(m_app.find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("ABeeZee"));
        goBackTo(1);
    }

    void tapOutsideClosesTheSheet()
    {
        m_app.click(m_app.find(QStringLiteral("sheetScrim")), Qt::LeftButton, {20, 20});
        QTRY_VERIFY(!m_app.find(QStringLiteral("fontBottomSheet")));
    }

    void updateBannerOpensTheDownload()
    {
        QQuickItem *banner = m_app.find(QStringLiteral("updateBanner"));
        QVERIFY(!banner->isVisible());
        auto *state = m_app.currentPage()->findChild<MainPageState *>();
        state->setUpdate(QStringLiteral("1.1.0"), QStringLiteral("https://letterwell.app/download"));
        QVERIFY(banner->isVisible());
        QTest::qWait(100); // the screen lays the banner out on its next frame
        QCOMPARE(m_app.find(QStringLiteral("updateBannerText"))->property("text").toString(),
                 QStringLiteral("Update 1.1.0 available. Download"));
        m_opener->opened.clear();
        m_app.click(banner);
        QTRY_COMPARE(m_opener->opened, QStringList{QStringLiteral("https://letterwell.app/download")});
        QVERIFY(banner->isVisible());
    }

    void designerLineIsALinkOnlyForABrowsableFirstDesigner()
    {
        // The first of several designers is not one of the browsable designers: plain text.
        QQuickItem *sheet = openSheet(QStringLiteral("aDLaMDisplay"));
        QQuickItem *line = in(sheet, QStringLiteral("designerLine"));
        QCOMPARE(line->property("text").toString(), QStringLiteral("Designers: Mark Jamra, Neil Patel, Andrew Footit"));
        QVERIFY(!isInDesignerList(QStringLiteral("Mark Jamra")));
        m_app.click(line);
        QTest::qWait(300);
        QCOMPARE(m_app.pageCount(), 1);
        m_app.click(m_app.find(QStringLiteral("sheetScrim")), Qt::LeftButton, {20, 20});
        QTRY_VERIFY(!m_app.find(QStringLiteral("fontBottomSheet")));

        sheet = openSheet(QStringLiteral("abel"));
        line = in(sheet, QStringLiteral("designerLine"));
        QCOMPARE(line->property("text").toString(), QStringLiteral("Designer: MADType"));
        m_app.click(line);
        QVERIFY(m_app.waitForPageCount(2));
        QCOMPARE(m_app.find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("MADType"));
        QTRY_VERIFY(shownRows().size() > 1);
        for (const FontInfo *info : shownRows())
            QVERIFY(info->designers->contains(QStringLiteral("MADType")));
        goBackTo(1);
    }
};

LETTERWELL_TEST_MAIN(FamilySheetTest)
#include "family_sheet_test.moc"
