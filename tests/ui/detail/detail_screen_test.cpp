// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The detail screen as a user meets it, on a small catalogue of its own (tests/fixtures/catalogue):
// its style and pairing rows, the pairing rows' swap and copy buttons, the detail bar, the reset
// of ratio and spacings on opening, the heart, the keyboard and the row menu. Every test function
// starts the program afresh on its own preferences.
#include "app_screen.h"
#include "described_rows.h"
#include "letterwell_application.h"
#include "main_window.h"
#include "standard_output_capture.h"
#include "state/favorites.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "state/theme_switcher.h"
#include "test_environment.h"

#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

const QColor black(Qt::black);
// The theme's body text (black) at 40%: the captions while their value is off its default.
const QColor dimmed = QColor::fromRgbF(0, 0, 0, 0.4);

QString text(QQuickItem *item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }

} // namespace

// The tests act through clicks and keys on the real window or set the shared font properties
// directly, then read the result from items found by objectName. The list makes and drops rows as
// it scrolls, so a row is best fetched anew with row() after anything that may scroll the list or
// change the page.
class DetailScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    // The reference belongs to the running program and ends with m_app; tests that restart the
    // program must fetch it again.
    FontProperties &properties() const { return m_app->application().fontProperties(); }
    // Give the second argument where a name occurs more than once, such as pairingLabel in several
    // rows or italicWord in both italic boxes; the search then stays inside that item.
    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }
    QQuickItem *list() const { return m_app->find(QStringLiteral("detailList")); }

    // A row of the list by objectName ("variantCell_700", "pairingCell_Roboto"), scrolled to the
    // top of the list (as far as it goes); the list makes rows only for what is on screen.
    QQuickItem *row(const QString &name)
    {
        // Both prefixes are twelve characters long, so mid(12) leaves the key or family:
        // "variantCell_700" becomes "style:700". A name without the style prefix is taken as a
        // pairing.
        const QString described = name.startsWith(u"variantCell_") ? QStringLiteral("style:") + name.mid(12)
                                                                   : QStringLiteral("pairing:") + name.mid(12);
        // The index counts headers, the features row and the divider too, as the list does, so it
        // can be passed straight to positionViewAtIndex. A name the state does not list gives null
        // at once, without the wait below.
        const int index = int(rows().indexOf(described));
        if (index < 0)
            return nullptr;
        // Rows come and go while the list corrects its estimate of the heights of rows it has not
        // made: position it again until the same row stays in the same place for a few readings.
        QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* Beginning */));
        // The list may destroy the row between two readings. QPointer then turns null, so the
        // comparison with the next row found is not made against a dangling pointer.
        QPointer<QQuickItem> last;
        QPointF lastPlace;
        int steady = 0;
        (void)QTest::qWaitFor(
            [&] {
                QQuickItem *now = find(name, list());
                if (!now)
                    QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, index),
                                              Q_ARG(int, 1 /* Beginning */));
                const QPointF place = now ? now->mapToScene({0, 0}) : QPointF();
                // Counts repeats of the same item in the same place. The first sighting gives 0
                // and four unchanged readings after it give 4; a new item, a move or a missing row
                // starts again from 0.
                steady = now && now == last && place == lastPlace ? steady + 1 : 0;
                last = now;
                lastPlace = place;
                return steady >= 4;
            },
            3000);
        // After a timeout the result is null even if some row was found, since a click on a row
        // that still moves could land elsewhere.
        return steady >= 4 ? last.data() : nullptr;
    }

    // Waits until the copy confirmation, which covers the foot of the window, has gone.
    void waitForTheMessageToGo()
    {
        // If no message item exists there is nothing to wait for, and the condition holds at once.
        QQuickItem *message = find(QStringLiteral("messageText"));
        QTRY_VERIFY_WITH_TIMEOUT(!message || !message->isVisible(), 5000);
    }

    // QVERIFY in a helper returns from the helper alone: a failure here is recorded, but the
    // calling test runs on to its next line.
    void goBack()
    {
        m_app->click(find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        // The sheet is still open on the home screen; close it as a user would.
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("fontBottomSheet")));
    }

    // The rows of the detail screen's list as its state lists them: kind and text.
    QStringList rows() const
    {
        // Looks in the topmost page, so this helper, and row() and pairingRows() with it, need the
        // detail screen to be the current page. Each entry has the form "kind:text".
        QObject *state = m_app->currentPage()->findChild<QObject *>(QStringLiteral("detailPageState"));
        return describedRows(*state->property("rows").value<QAbstractItemModel *>());
    }

    // Gives the families in the order of the list, with the eight characters of "pairing:"
    // removed. The result is empty when the screen has the pairings header with nothing under it.
    QStringList pairingRows() const
    {
        QStringList families;
        for (const QString &described : rows()) {
            if (described.startsWith(u"pairing:"))
                families.append(described.mid(8));
        }
        return families;
    }

    // The arrow toggles the bar, so it is clicked only while the bar is closed; calling this on an
    // open bar leaves it open.
    void expandBar()
    {
        if (!find(QStringLiteral("ratioRow"))->isVisible())
            m_app->click(find(QStringLiteral("expandArrow")));
        QVERIFY(find(QStringLiteral("ratioRow"))->isVisible());
    }

    QColor captionColor(const char *cell) const
    {
        return find(QString::fromLatin1(cell))->property("captionColor").value<QColor>();
    }

    QString value(const char *name) const { return text(find(QString::fromLatin1(name))); }

    // Clicks a slider at a fraction of its track.
    void clickSlider(const char *name, double fraction)
    {
        QQuickItem *slider = find(QString::fromLatin1(name));
        // The handle's track lies between the paddings. Leaving them out makes fraction 0 the
        // slider's lowest value and 1 its highest. Positions between them come out to within about
        // a pixel, so tests compare such values loosely or rely on the slider's rounding.
        const double left = slider->property("leftPadding").toDouble();
        const double track = slider->width() - left - slider->property("rightPadding").toDouble();
        m_app->click(slider, Qt::LeftButton, {left + track * fraction, slider->height() / 2});
    }

private slots:
    // Runs before every test function and every data row. The catalogue is set before start(), so
    // the program comes up with the small one.
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        m_app->services().useCatalogue(sourcePath(QStringLiteral("tests/fixtures/catalogue/detail_families.json")));
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void screenShowsEveryStyleAndThePairings()
    {
        StandardOutputCapture output;
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        output.stop();
        // Opening the screen looks up the partners first and the base family last. Lato's missing
        // partner is reported and gets no row below, and Roboto is appended because Lato's list
        // does not name it.
        QCOMPARE(output.lines(),
                 (QList<QByteArray>{"getFont failed: Nowhere Sans", "font = Roboto regular, ready from shipped"}));
        // The styles are not sorted by weight: 700 stands before regular, and 300italic before
        // italic. The features row and the divider separate them from the pairings.
        QCOMPARE(rows(),
                 (QStringList{"header:STYLES", "style:700", "style:regular", "style:300italic", "style:italic",
                              "features:", "divider:", "header:FONT PAIRINGS", "pairing:Merriweather",
                              "pairing:Roboto Slab", "pairing:Roboto"}));

        QQuickItem *title = find(QStringLiteral("pageTitle"));
        QCOMPARE(text(title), QStringLiteral("Lato"));
        QCOMPARE(title->property("family").toString(), QStringLiteral("Lato"));

        // Headers in Bebas Neue at the size × 1.618², with the rows' margins.
        const QList<QQuickItem *> headers = m_app->findAll(QStringLiteral("detailHeader"));
        QCOMPARE(headers.size(), 2);
        QCOMPARE(text(headers[0]), QStringLiteral("STYLES"));
        QCOMPARE(text(headers[1]), QStringLiteral("FONT PAIRINGS"));
        const QFont headerFont = headers[0]->property("font").value<QFont>();
        QVERIFY2(headerFont.family().contains(QStringLiteral("Bebas")), qPrintable(headerFont.family()));
        QQuickItem *headerText = find(QStringLiteral("detailHeaderText"), headers[0]);
        // The margins are 20 at each side and 10 above, hence the width of the header less 40.
        QCOMPARE(headerText->position(), QPointF(20.0, 10.0));
        QCOMPARE(headerText->width(), headers[0]->width() - 40.0);
        QCOMPARE(headers[0]->property("size").toDouble(), 20 * 1.618 * 1.618);
        // The size changes while the screen is open, and the headers must follow without being
        // made again: 30 × 1.618² = 78.54, drawn at 79 pixels.
        properties().setFontSize(30);
        QCOMPARE(headers[1]->property("size").toDouble(), 30 * 1.618 * 1.618);
        QCOMPARE(QFontInfo(headers[1]->property("font").value<QFont>()).pixelSize(), qRound(30 * 1.618 * 1.618));

        // Each style row draws its key's weight and slant.
        const auto styleFont = [&](const char *key) {
            // Scrolls to the style first, as its row may not exist yet. The font is returned by
            // value, so it stays usable after the list drops the row.
            QQuickItem *cell = row(QStringLiteral("variantCell_") + QString::fromLatin1(key));
            return cell ? find(QStringLiteral("variantText"), cell)->property("font").value<QFont>() : QFont();
        };
        QCOMPARE(styleFont("700").weight(), QFont::Bold);
        QCOMPARE(styleFont("regular").weight(), QFont::Normal);
        QVERIFY(!styleFont("regular").italic());
        QCOMPARE(styleFont("300italic").weight(), QFont::Light);
        QVERIFY(styleFont("300italic").italic());
        // A key without a number has the normal weight: "italic" is 400 slanted, while "300italic"
        // is light and slanted.
        QCOMPARE(styleFont("italic").weight(), QFont::Normal);
        QVERIFY(styleFont("italic").italic());
        QCOMPARE(text(find(QStringLiteral("variantCaption"), row(QStringLiteral("variantCell_300italic")))),
                 QStringLiteral("300italic"));
    }

    // The four families of the fixture cover the four cases: no list, an empty list, a list that
    // names the base family, and the base family itself. The base family is appended, and its line
    // printed, for the empty list alone.
    void pairingRowsDependOnTheList_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("pairings");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("no list") << "merriweather" << QStringList() << QList<QByteArray>();
        QTest::newRow("empty list") << "oswald" << QStringList{"Roboto"}
                                    << QList<QByteArray>{"font = Roboto regular, ready from shipped"};
        QTest::newRow("list with the base family")
            << "openSans" << QStringList{"Roboto", "Lato"} << QList<QByteArray>();
        QTest::newRow("the base family's own screen") << "roboto" << QStringList{"Lato"} << QList<QByteArray>();
    }

    void pairingRowsDependOnTheList()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, pairings);
        QFETCH(QList<QByteArray>, lines);
        StandardOutputCapture output;
        QVERIFY(m_app->openDetail(method));
        output.stop();
        QCOMPARE(output.lines(), lines);
        QCOMPARE(pairingRows(), pairings);
        // Without any pairing the header still stands, as the last row of the list.
        QCOMPARE(rows().last(),
                 pairings.isEmpty() ? QStringLiteral("header:FONT PAIRINGS")
                                    : QStringLiteral("pairing:") + pairings.last());
        // The list may make its rows a little after the page has opened, so the count of drawn
        // labels is awaited until it agrees with the state.
        QTRY_COMPARE(m_app->findAll(QStringLiteral("pairingLabel")).size(), pairings.size());
    }

    void swapIsKeptForTheScreensFamilyOnly()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        QQuickItem *cell = row(QStringLiteral("pairingCell_Roboto"));
        QVERIFY(cell);
        // The title takes size × ratio, 20 × 1.618 = 32.36, and the body the plain size.
        QCOMPARE(text(find(QStringLiteral("pairingLabel"), cell)), QStringLiteral("Roboto (32.4) - Lato (20.0)"));
        QQuickItem *swapIcon = find(QStringLiteral("swapIcon"), cell);
        const QColor off = swapIcon->property("color").value<QColor>();
        // The icon's opacity is the mark of the swap: alpha 50 when off and 200 when on.
        QCOMPARE(off.alpha(), 50);
        m_app->click(find(QStringLiteral("swapButton"), cell));
        QCOMPARE(text(find(QStringLiteral("pairingLabel"), cell)), QStringLiteral("Lato (32.4) - Roboto (20.0)"));
        QCOMPARE(swapIcon->property("color").value<QColor>().alpha(), 200);
        // The families exchange roles; the title keeps the title's size.
        QQuickItem *title = find(QStringLiteral("pairingTitleText"), cell);
        QCOMPARE(title->property("family").toString(), QStringLiteral("Lato"));
        QCOMPARE(find(QStringLiteral("pairingBodyText"), cell)->property("family").toString(),
                 QStringLiteral("Roboto"));
        // Only the families change places. Lato is now drawn at 32.36 because it has become the
        // title.
        QCOMPARE(title->property("size").toDouble(), 20 * 1.618);
        goBack();

        // Again on the same family: still swapped.
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        // Reopening makes a new page with new rows, so the cell from the first visit must not be
        // used again. The swap has to be kept outside the page to survive this.
        QTRY_VERIFY(row(QStringLiteral("pairingCell_Roboto")));
        QCOMPARE(text(find(QStringLiteral("pairingLabel"), row(QStringLiteral("pairingCell_Roboto")))),
                 QStringLiteral("Lato (32.4) - Roboto (20.0)"));
        goBack();

        // The same partner on another family's screen has a row of its own.
        QVERIFY(m_app->openDetail(QStringLiteral("openSans")));
        QTRY_VERIFY(row(QStringLiteral("pairingCell_Roboto")));
        // The swap belongs to the pair of screen family and partner: Roboto was swapped on Lato's
        // screen and starts unswapped on Open Sans's.
        QCOMPARE(text(find(QStringLiteral("pairingLabel"), row(QStringLiteral("pairingCell_Roboto")))),
                 QStringLiteral("Roboto (32.4) - Open Sans (20.0)"));
    }

    void copyButtonsWriteTheRowsCodeLines()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        properties().setFontSize(24);
        properties().setLetterSpacing(1.5);
        properties().setLineSpacing(0.8);
        // Emptied first, so the comparison cannot pass on text left by something else.
        QGuiApplication::clipboard()->clear();
        // Every value set above appears in the line. The height is written as a fraction of line
        // height over font size: 24 × 0.8 = 19.2, so 19.2/24.0.
        m_app->click(find(QStringLiteral("variantCopyButton"), row(QStringLiteral("variantCell_300italic"))));
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral("GoogleFonts.lato(fontSize: 24.0, fontWeight: FontWeight.w300, fontStyle: FontStyle.italic, "
                           "letterSpacing: 1.5, height: 19.2/24.0);"));
        QQuickItem *message = find(QStringLiteral("messageText"));
        QTRY_VERIFY(message && message->isVisible());
        // The message lies over the foot of the window, where the bar is, and would take the
        // clicks that follow.
        waitForTheMessageToGo();

        // A swapped pairing with the title in italic (ticked by a tap on the word) and bold.
        properties().setFontSize(20);
        properties().setLetterSpacing(0);
        // The plain properties belong to the body and those ending in 2 to the title. Line spacing
        // 1.0 thus gives textStyle a height of 20.0/20.0, while titleStyle has none because
        // lineSpacing2 is still unset. Letter spacing 0 is left out of the code.
        properties().setLineSpacing(1.0);
        expandBar();
        // Both italic boxes hold an item called italicWord, so the search is limited to the
        // title's box.
        m_app->click(find(QStringLiteral("italicWord"), find(QStringLiteral("italic2Box"))));
        QVERIFY(properties().italic2());
        QVERIFY(
            find(QStringLiteral("italicCheckBox"), find(QStringLiteral("italic2Box")))->property("checked").toBool());
        clickSlider("weight2Slider", 0.75); // 700
        QCOMPARE(properties().fontWeight2(), 700);
        QCOMPARE(value("weight2Value"), QStringLiteral("w700"));

        QQuickItem *cell = row(QStringLiteral("pairingCell_Merriweather"));
        // Weight and slant belong to the role, not to the family: after the swap Lato, as the
        // title, is bold and italic, and Merriweather, as the body, is plain. The copied code
        // follows the swapped order too.
        m_app->click(find(QStringLiteral("swapButton"), cell));
        QQuickItem *title = find(QStringLiteral("pairingTitleText"), cell);
        QQuickItem *body = find(QStringLiteral("pairingBodyText"), cell);
        QVERIFY(title->property("font").value<QFont>().italic());
        QVERIFY(!body->property("font").value<QFont>().italic());
        QCOMPARE(title->property("weight").toInt(), 700);
        QCOMPARE(body->property("weight").toInt(), 400);
        m_app->click(find(QStringLiteral("pairingCopyButton"), cell));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("final titleStyle = GoogleFonts.lato(fontSize: 32.4, fontWeight: FontWeight.w700, "
                                "fontStyle: FontStyle.italic);\n"
                                "final textStyle = GoogleFonts.merriweather(fontSize: 20.0, height: 20.0/20.0);"));
    }

    // A code line that calls a family the Flutter package lacks carries a note on its copy button:
    // on every row of that family's screen, and on its pairing row on another family's screen.
    void copyButtonsTellOfFamiliesTheFlutterPackageLacks()
    {
        // This screen's catalogue, with Merriweather as if the package had dropped it.
        QFile fixture(sourcePath(QStringLiteral("tests/fixtures/catalogue/detail_families.json")));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray catalogue = fixture.readAll();
        const QByteArray merriweather = "\"method\":\"merriweather\",";
        // Replacing a text that is not there would change nothing and raise no error, so the test
        // first makes sure that the fixture spells the entry exactly like this.
        QVERIFY(catalogue.contains(merriweather));
        catalogue.replace(merriweather,
                          merriweather + "\"inFlutterPackage\":false,\"flutterPackageRemovedIn\":\"7.0.0\",");
        QTemporaryDir folder;
        QFile changed(folder.filePath(QStringLiteral("catalogue.json")));
        QVERIFY(changed.open(QIODevice::WriteOnly) && changed.write(catalogue) == catalogue.size());
        // Closing writes the buffered bytes to disk before the program reads the file.
        changed.close();
        // The old program has to be gone before the next one is made: a plain assignment would
        // build the new AppScreen first and destroy the old one afterwards, with both alive in
        // between.
        m_app.reset();
        m_app = std::make_unique<AppScreen>();
        m_app->services().useCatalogue(changed.fileName());
        QVERIFY(m_app->start());

        // Gives "<no row>" when the row cannot be found, so a missing row is not mistaken for a
        // button without a note.
        const auto note = [&](const char *rowName, const char *button) {
            QQuickItem *cell = row(QString::fromLatin1(rowName));
            return cell ? find(QString::fromLatin1(button), cell)->property("note").toString()
                        : QStringLiteral("<no row>");
        };
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        QCOMPARE(note("variantCell_700", "variantCopyButton"), QString());
        // A pairing's code calls two families, so its note names the one concerned. On the
        // family's own screen, below, the note goes without a name.
        QTRY_COMPARE(note("pairingCell_Merriweather", "pairingCopyButton"),
                     QStringLiteral("Merriweather is not in the Flutter google_fonts package since 7.0.0: "
                                    "use the family's files"));
        QCOMPARE(note("pairingCell_Roboto", "pairingCopyButton"), QString());
        goBack();

        QVERIFY(m_app->openDetail(QStringLiteral("merriweather")));
        QCOMPARE(note("variantCell_regular", "variantCopyButton"),
                 QStringLiteral("Not in the Flutter google_fonts package since 7.0.0: use the family's files"));
    }

    void integerSizesRoundTheLabelAndTheDrawingButNotTheCode()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        // The preference changes while the screen is open, and the rows must take it up at once.
        m_app->application().settings().setIntFontSize(true);
        properties().setFontSize(20.4);
        QQuickItem *cell = row(QStringLiteral("pairingCell_Merriweather"));
        // 20.4 × 1.618 = 33.0072 is shown as 33 and 20.4 as 20. The copied code below starts from
        // the unrounded sizes and writes them with one decimal, as 33.0 and 20.4.
        QCOMPARE(text(find(QStringLiteral("pairingLabel"), cell)), QStringLiteral("Merriweather (33) - Lato (20)"));
        QCOMPARE(find(QStringLiteral("pairingTitleText"), cell)->property("size").toDouble(), 33.0);
        QCOMPARE(find(QStringLiteral("pairingBodyText"), cell)->property("size").toDouble(), 20.0);
        m_app->click(find(QStringLiteral("pairingCopyButton"), cell));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("final titleStyle = GoogleFonts.merriweather(fontSize: 33.0);\n"
                                "final textStyle = GoogleFonts.lato(fontSize: 20.4);"));
        // The style rows draw the size unrounded.
        QCOMPARE(
            find(QStringLiteral("variantText"), row(QStringLiteral("variantCell_700")))->property("size").toDouble(),
            20.4);
    }

    void openingResetsRatioAndSpacingsAndKeepsWeightsAndItalics()
    {
        FontProperties &shared = properties();
        // All values that opening resets are first moved off their defaults, so that each reset is
        // a real change and shows up as a notification.
        shared.setFontSize(30);
        shared.setRatio(2.0);
        shared.setLetterSpacing(2);
        shared.setLineSpacing(1.0);
        shared.setLetterSpacing2(1.5);
        shared.setLineSpacing2(1.2);
        shared.setFontWeight2(700);
        shared.setItalic(true);
        // Every notification of the opening, as (ratio, spacing, line spacing, title spacing, title
        // line spacing).
        QStringList notified;
        connect(&shared, &FontProperties::changed, this, [&] {
            notified.append(QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(shared.ratio())
                                .arg(shared.letterSpacing())
                                .arg(shared.lineSpacing())
                                .arg(shared.letterSpacing2())
                                .arg(shared.lineSpacing2()));
        });
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        // Each reset notifies by itself, in this order: ratio, letter spacing, line spacing, then
        // the title's two spacings. Listeners therefore see the states in between; in the first
        // one the ratio is back at 1.618 while letter spacing is still 2.
        QCOMPARE(notified,
                 (QStringList{"1.618 2 1 1.5 1.2", "1.618 0 1 1.5 1.2", "1.618 0 0.5 1.5 1.2", "1.618 0 0.5 0 1.2",
                              "1.618 0 0.5 0 0.5"}));
        // Size, weight and slant carry over from one visit to the next.
        QCOMPARE(shared.fontSize(), 30.0);
        QCOMPARE(shared.fontWeight2(), 700);
        QVERIFY(shared.italic());

        // The bar took its flags from the values the last visit left, before the reset, and keeps
        // them until its own controls set them.
        QVERIFY(!find(QStringLiteral("ratioRow"))->isVisible());
        expandBar();
        QCOMPARE(value("ratioValue"), QStringLiteral("1.618"));
        // The value is already the default, yet the caption is dim: its colour follows the bar's
        // flag, not the value shown beside it.
        QCOMPARE(captionColor("ratioCell"), dimmed);
        QCOMPARE(value("letterSpacingValue"), QStringLiteral("0.0"));
        QCOMPARE(captionColor("letterSpacingCell"), dimmed);
        QCOMPARE(value("lineHeightValue"), QStringLiteral("null"));
        QCOMPARE(captionColor("lineSpacingCell"), dimmed);
        QCOMPARE(captionColor("letterSpacing2Cell"), dimmed);
        QCOMPARE(captionColor("lineSpacing2Cell"), dimmed);
        QCOMPARE(value("weight2Value"), QStringLiteral("w700"));
        QVERIFY(
            find(QStringLiteral("italicCheckBox"), find(QStringLiteral("italicBox")))->property("checked").toBool());

        // A tap sets the default and the flag together, for its own cell alone: after two taps the
        // line spacing caption is still dim.
        m_app->click(find(QStringLiteral("letterSpacingCell")));
        QCOMPARE(captionColor("letterSpacingCell"), black);
        m_app->click(find(QStringLiteral("ratioCell")));
        QCOMPARE(captionColor("ratioCell"), black);
        QCOMPARE(captionColor("lineSpacingCell"), dimmed);
    }

    // In the narrowest window every axis's name in the bar shows whole, wrapped onto the lines it
    // needs inside its row ("Horizontal position of paint 1" on three), with room for the keyboard's
    // ring; a name on one line keeps the bar's row height.
    void axisNamesShowWholeInTheNarrowestWindow_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("method");
        QTest::newRow("Roboto Flex") << u"Roboto Flex"_qs << u"robotoFlex"_qs;
        QTest::newRow("Bitcount Ink") << u"Bitcount Ink"_qs << u"bitcountInk"_qs;
    }

    void axisNamesShowWholeInTheNarrowestWindow()
    {
        QFETCH(QString, family);
        QFETCH(QString, method);
        // The shipped catalogue, for its families with the longest axis names.
        m_app.reset();
        // No small catalogue is set here, so the program starts with the shipped one.
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
        m_app->window().resize(360, 860);
        m_app->click(find(QStringLiteral("searchButton")));
        QTRY_VERIFY(find(QStringLiteral("searchField"))->hasActiveFocus());
        // The full catalogue is long, so the search brings the family's cell up before its screen
        // is opened.
        m_app->typeText(family);
        QTRY_VERIFY(find(QStringLiteral("fontCell_") + method));
        QVERIFY(m_app->openDetail(method));
        expandBar();
        // The ratio row serves as the measure of a row with a single line of text.
        const int rowHeight = find(QStringLiteral("ratioRow"))->height();
        QQuickItem *rows = find(QStringLiteral("axisRows"));
        QVERIFY(rows);
        int wrapped = 0;
        // Other children of the container are passed over. What follows the eight characters of
        // "axisRow_" is the axis tag, which also ends the names of the cell and the name inside
        // the row.
        for (QQuickItem *row : rows->childItems()) {
            if (!row->objectName().startsWith(u"axisRow_"))
                continue;
            const QString tag = row->objectName().mid(8);
            QQuickItem *name = find(QStringLiteral("axisName_") + tag, row);
            QQuickItem *cell = find(QStringLiteral("axisCell_") + tag, row);
            QVERIFY2(name && cell, qPrintable(tag));
            const QString shown = name->property("text").toString();
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(shown));
            QVERIFY2(name->property("contentWidth").toReal() <= cell->width(), qPrintable(shown));
            const int ringOutset = 4;
            // The focus ring reaches 4 pixels beyond the cell, so the cell needs that much space
            // above and below it within its row.
            QVERIFY2(cell->y() >= ringOutset && cell->y() + cell->height() + ringOutset <= row->height(),
                     qPrintable(shown));
            const int lines = name->property("lineCount").toInt();
            if (lines > 1)
                ++wrapped;
            else
                QCOMPARE(row->height(), rowHeight);
        }
        // If every name fitted on one line, the loop would pass without having looked at wrapping.
        QVERIFY(wrapped > 0);
        if (method == u"bitcountInk")
            QCOMPARE(find(QStringLiteral("axisName_XPN1"))->property("lineCount").toInt(), 3);
    }

    void barShowsItsValuesAndTapsRestoreDefaults()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        // Collapsed: the size row alone, with an upward triangle.
        QCOMPARE(text(find(QStringLiteral("sizeCell"))->childItems().first()->childItems().first()),
                 QStringLiteral("size"));
        QCOMPARE(value("detailSizeValue"), QStringLiteral("20.0"));
        QCOMPARE(find(QStringLiteral("detailSizeSlider"))->property("value").toDouble(), 20.0);
        QCOMPARE(find(QStringLiteral("expandArrow"))->property("name").toString(), QStringLiteral("triangleUp"));
        // The rows exist while the bar is closed and are merely invisible, so they can be found
        // and asked.
        for (const char *hidden : {"titleWeightRow", "titleSpacingRow", "ratioRow", "bodyWeightRow", "bodySpacingRow"})
            QVERIFY2(!find(QString::fromLatin1(hidden))->isVisible(), hidden);

        expandBar();
        QCOMPARE(find(QStringLiteral("expandArrow"))->property("name").toString(), QStringLiteral("triangleDown"));
        QCOMPARE(value("weightValue"), QStringLiteral("w400"));
        QCOMPARE(value("weight2Value"), QStringLiteral("w400"));
        QCOMPARE(value("letterSpacingValue"), QStringLiteral("0.0"));
        QCOMPARE(value("letterSpacing2Value"), QStringLiteral("0.0"));
        QCOMPARE(value("lineHeightValue"), QStringLiteral("null"));
        QCOMPARE(value("lineHeight2Value"), QStringLiteral("null"));
        QCOMPARE(value("ratioValue"), QStringLiteral("1.618"));
        for (const char *cell :
             {"ratioCell", "letterSpacingCell", "lineSpacingCell", "letterSpacing2Cell", "lineSpacing2Cell"})
            QCOMPARE(captionColor(cell), black);

        // Line spacing: the left end is unset; anything above dims the icon and shows the height.
        clickSlider("lineSpacing2Slider", 0.2); // 1.0
        // The click lands on a pixel near 1.0, so the test asks only for a value above the unset
        // 0.5 and works out the expected text from what was stored. At exactly 1.0 it would read
        // 32.4.
        QVERIFY(properties().lineSpacing2() > 0.5);
        QCOMPARE(captionColor("lineSpacing2Cell"), dimmed);
        QCOMPARE(value("lineHeight2Value"), QString::number(properties().lineSpacing2() * 20 * 1.618, 'f', 1));
        clickSlider("lineSpacing2Slider", 0);
        QCOMPARE(properties().lineSpacing2(), 0.5);
        QCOMPARE(value("lineHeight2Value"), QStringLiteral("null"));
        QCOMPARE(captionColor("lineSpacing2Cell"), black);

        // Letter spacing: cut to one decimal; the caption tap restores 0.
        clickSlider("letterSpacingSlider", 0.5);
        // The stored value must already be its own cut to tenths. The check for a value other than
        // 0 makes sure that the tap below has something to restore.
        QCOMPARE(properties().letterSpacing(), std::floor(properties().letterSpacing() * 10) / 10);
        QVERIFY(properties().letterSpacing() != 0);
        QCOMPARE(captionColor("letterSpacingCell"), dimmed);
        m_app->click(find(QStringLiteral("letterSpacingCell")));
        QCOMPARE(properties().letterSpacing(), 0.0);
        QCOMPARE(value("letterSpacingValue"), QStringLiteral("0.0"));
        QCOMPARE(captionColor("letterSpacingCell"), black);

        // Ratio: off its steps the caption dims; near the square it snaps.
        clickSlider("ratioSlider", (2.0 - 1) / (4.235801032000001 - 1));
        // 2.0 lies 0.382 above the first step and about 0.618 below the second. A click that is a
        // pixel off therefore still does not snap, and the tolerance takes up that pixel.
        QVERIFY(qAbs(properties().ratio() - 2.0) < 0.05);
        QCOMPARE(captionColor("ratioCell"), dimmed);
        clickSlider("ratioSlider", (2.6179240000000004 - 1) / (4.235801032000001 - 1));
        // Here the snap takes up the pixel, so the exact step can be expected. The caption is
        // black on any step, not just on the default, which is why the tap afterwards still has a
        // change to make.
        QCOMPARE(properties().ratio(), 2.6179240000000004);
        QCOMPARE(value("ratioValue"), QStringLiteral("2.618"));
        QCOMPARE(captionColor("ratioCell"), black);
        m_app->click(find(QStringLiteral("ratioCell")));
        QCOMPARE(properties().ratio(), 1.618);

        // Weight: the glyph cell restores 400; italic flips by the box.
        clickSlider("weightSlider", 1);
        QCOMPARE(properties().fontWeight(), 900);
        QCOMPARE(value("weightValue"), QStringLiteral("w900"));
        m_app->click(find(QStringLiteral("weightCell")));
        QCOMPARE(properties().fontWeight(), 400);
        m_app->click(find(QStringLiteral("italicCheckBox"), find(QStringLiteral("italicBox"))));
        QVERIFY(properties().italic());
        m_app->click(find(QStringLiteral("italicWord"), find(QStringLiteral("italicBox"))));
        QVERIFY(!properties().italic());

        // The size cell has no tap; the size slider reads the integer-size preference.
        m_app->click(find(QStringLiteral("sizeCell")));
        // The other cells restore a default when tapped; this one must leave the size alone.
        QCOMPARE(properties().fontSize(), 20.0);
        m_app->application().settings().setIntFontSize(true);
        clickSlider("detailSizeSlider", 0.3123);
        // The fraction is no round position, so a whole number can be expected only because the
        // preference rounds what the slider stores.
        QCOMPARE(properties().fontSize(), std::round(properties().fontSize()));
        QVERIFY(value("detailSizeValue").endsWith(QStringLiteral(".0")));

        m_app->click(find(QStringLiteral("expandArrow")));
        QVERIFY(!find(QStringLiteral("ratioRow"))->isVisible());
    }

    void darkThemeKeepsTheActiveCaptionsReadable()
    {
        m_app->application().themeSwitcher().setDark(true);
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        expandBar();
        // The change of theme may take a moment to reach the colours, so the first one is awaited.
        // White at 40% is the dark counterpart of the dimmed black.
        QTRY_COMPARE(captionColor("ratioCell"), QColor(Qt::white));
        clickSlider("letterSpacing2Slider", 0.9);
        QCOMPARE(captionColor("letterSpacing2Cell"), QColor::fromRgbF(1, 1, 1, 0.4));
    }

    void heartMarksTheFamilyAndTheSheetFollows()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        QQuickItem *button = find(QStringLiteral("detailFavoriteButton"));
        // The heart is the button's content item, and its colour shows whether the family is
        // marked.
        QQuickItem *heart = button->property("contentItem").value<QQuickItem *>();
        QCOMPARE(heart->property("size").toDouble(), 24.0);
        m_app->click(button);
        QVERIFY(m_app->application().favorites().isFavorite(QStringLiteral("lato")));
        QCOMPARE(heart->property("color").value<QColor>(), QColor(Qt::white));

        // goBack() is not used, because it would close the sheet whose heart is checked next.
        m_app->click(find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        QQuickItem *sheetButton = find(QStringLiteral("sheetFavoriteButton"), find(QStringLiteral("fontBottomSheet")));
        QVERIFY(sheetButton->property("contentItem").value<QQuickItem *>()->property("isFavorite").toBool());
    }

    void coveredHomeScreenKeepsItsCardsUntilItComesBack()
    {
        const auto homeCardSize = [&] {
            // The home screen is covered by the detail screen, so it is looked up from the root,
            // and the card is searched for inside it.
            QQuickItem *home = m_app->root()->findChild<QQuickItem *>(QStringLiteral("mainPage"));
            QQuickItem *preview = find(QStringLiteral("previewText"), find(QStringLiteral("fontCell_lato"), home));
            return QFontInfo(preview->property("font").value<QFont>()).pixelSize();
        };
        QCOMPARE(homeCardSize(), 20);
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        // The size is shared by both screens, but the covered one must not lay out its cards again
        // for a change that cannot be seen.
        properties().setFontSize(40);
        // The screen above lays out its own rows only.
        QCOMPARE(homeCardSize(), 20);
        QCOMPARE(QFontInfo(find(QStringLiteral("variantText"), row(QStringLiteral("variantCell_700")))
                               ->property("font")
                               .value<QFont>())
                     .pixelSize(),
                 40);
        m_app->click(find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        // Read without waiting: the cards must have caught up by the time the home screen is the
        // only page.
        QCOMPARE(homeCardSize(), 40);
    }

    void keyboardScrollsTheListAndLeavesTheScreen()
    {
        // Opening keeps the font size, so it can be set beforehand. At 50 the rows fill more than
        // two screenfuls, and Page Down can move a whole one.
        properties().setFontSize(50);
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        QQuickItem *list = this->list();
        QTRY_VERIFY(list->hasActiveFocus());
        QVERIFY(list->property("contentHeight").toDouble() > 2 * list->height());
        // Page Down moves the row at the foot of the list a screenful up. (The list's origin moves
        // as rows of unknown height come in, so positions are compared on the rows.)
        QQuickItem *foot = nullptr;
        // itemAt takes content coordinates, so contentY + height - 1 is the last visible line of
        // the list.
        const double contentY = list->property("contentY").toDouble();
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, foot), Q_ARG(qreal, 1.0),
                                  Q_ARG(qreal, contentY + list->height() - 1));
        QVERIFY(foot);
        const double footTop = foot->y() - contentY;
        QTest::keyClick(&m_app->window(), Qt::Key_PageDown);
        // The row's place on screen must drop by the list's height: in a list 600 high, a row at
        // 500 goes to -100.
        QTRY_COMPARE(foot->y() - list->property("contentY").toDouble(), footTop - list->height());
        QTest::keyClick(&m_app->window(), Qt::Key_End);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTest::keyClick(&m_app->window(), Qt::Key_Home);
        QTRY_VERIFY(list->property("atYBeginning").toBool());
        // A slider used with the mouse leaves the keyboard with the list.
        clickSlider("detailSizeSlider", 1);
        QVERIFY(list->hasActiveFocus());

        // Escape first collapses an expanded bar, then leaves the screen.
        expandBar();
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("ratioRow"))->isVisible());
        // Leaving the screen would take a moment to show, so the test waits before it concludes
        // that the first Escape did nothing but close the bar.
        QTest::qWait(300);
        QCOMPARE(m_app->pageCount(), 2);
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
        QVERIFY(find(QStringLiteral("fontBottomSheet")));
    }

    // Tab reaches every control of the expanded bar, in order; the arrow keys move a slider a step
    // and store what the slider's rule gives, and Space ticks an italic box.
    void keyboardReachesAndMovesTheBarsControls()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        expandBar();
        QQuickWindow &window = m_app->window();
        // Presses Tab at least once and up to 80 times. The focus may sit on a part inside the
        // named control, so the search climbs through the parents and stops at the bar. Because
        // Tab moves forward, the calls below go through the controls in their order.
        const auto tabTo = [&](const QString &name) {
            for (int press = 0; press < 80; ++press) {
                QTest::keyClick(&window, Qt::Key_Tab);
                for (QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
                    if (item->objectName() == name)
                        return true;
                    if (item->objectName() == u"bottomDetailPropertiesBar")
                        break;
                }
            }
            return false;
        };
        const auto press = [&](Qt::Key key, int times) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(&window, key);
        };
        QVERIFY(tabTo(QStringLiteral("weight2Slider")));
        // Each press is one step of 100: three to the right from 400 give 700, and one back gives
        // 600.
        press(Qt::Key_Right, 3);
        QCOMPARE(properties().fontWeight2(), 700);
        press(Qt::Key_Left, 1);
        QCOMPARE(properties().fontWeight2(), 600);
        QVERIFY(tabTo(QStringLiteral("italic2Box")));
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(properties().italic2());
        QVERIFY(tabTo(QStringLiteral("letterSpacing2Slider")));
        press(Qt::Key_Right, 8);
        // Letter spacing is cut down, not rounded, so a sum of steps that came out a hair below
        // 0.8 must not be stored as 0.7. Nine steps back cross zero to -0.1.
        QCOMPARE(properties().letterSpacing2(), 0.8);
        press(Qt::Key_Left, 9);
        QCOMPARE(properties().letterSpacing2(), -0.1);
        // The cell before the slider resets it, as a tap on it does.
        QTest::keyClick(&window, Qt::Key_Backtab);
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(properties().letterSpacing2(), 0.0);
        // Focus must stay on the cell after the reset. The focused item and the value text are
        // compared through the item that holds both.
        QCOMPARE(window.activeFocusItem()->parentItem(),
                 find(QStringLiteral("letterSpacing2Value"))->parentItem()->parentItem());
        QVERIFY(tabTo(QStringLiteral("ratioSlider")));
        // The keys go by whole tenths, not by 0.1 from the current value: from 1.618 the first
        // press leads to 1.7 and the ninth to 2.5, where adding 0.1 nine times would give 2.518.
        press(Qt::Key_Right, 9);
        QVERIFY(qAbs(properties().ratio() - 2.5) < 1e-9);
        press(Qt::Key_Right, 1); // 2.6 lies within the snap of the second step
        QCOMPARE(properties().ratio(), 2.6179240000000004);
        QCOMPARE(value("ratioValue"), QStringLiteral("2.618"));
        QVERIFY(tabTo(QStringLiteral("lineSpacingSlider")));
        // The slider is already at its low end, so the press changes nothing. Five steps of 0.1
        // then lead to 1.0, which at size 20 reads 20.0.
        press(Qt::Key_Left, 1);
        QCOMPARE(properties().lineSpacing(), 0.5);
        press(Qt::Key_Right, 5);
        QVERIFY(qAbs(properties().lineSpacing() - 1.0) < 1e-9);
        QCOMPARE(value("lineHeightValue"), QStringLiteral("20.0"));
        QVERIFY(tabTo(QStringLiteral("detailSizeSlider")));
        press(Qt::Key_Right, 2);
        QCOMPARE(properties().fontSize(), 22.0);
        QVERIFY(tabTo(QStringLiteral("expandArrow")));
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(!find(QStringLiteral("ratioRow"))->isVisible());
    }

    void rowMenuOpensTheExampleTextEditor()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("lato")));
        // A right click on a style's text.
        m_app->click(find(QStringLiteral("variantText"), row(QStringLiteral("variantCell_700"))), Qt::RightButton);
        // The same item is used for both openings of the menu below; it turns invisible when the
        // menu closes.
        QQuickItem *cancel = find(QStringLiteral("cancelRow"));
        QTRY_VERIFY(cancel && cancel->isVisible());
        // The menu's entry for the base font is hidden when it is opened from this screen.
        QVERIFY(!find(QStringLiteral("setAsBaseRow"))->isVisible());
        m_app->click(cancel);
        QTRY_VERIFY(!cancel->isVisible());
        QCOMPARE(m_app->pageCount(), 2);

        // Escape closes the menu, and only the menu; the list has the keyboard again.
        m_app->click(find(QStringLiteral("variantText"), row(QStringLiteral("variantCell_700"))), Qt::RightButton);
        QTRY_VERIFY(cancel->isVisible());
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!cancel->isVisible());
        QCOMPARE(m_app->pageCount(), 2);
        // Once the menu is gone the list must have the keyboard back, or its scrolling keys would
        // stop working.
        QTRY_VERIFY(list()->hasActiveFocus());

        // A long press on a pairing's title.
        QQuickItem *title = find(QStringLiteral("pairingTitleText"), row(QStringLiteral("pairingCell_Merriweather")));
        // The press is held in one place, so the row must have come to rest before it begins.
        QVERIFY(m_app->waitUntilStill(title));
        m_app->press(title);
        const auto edit = [&] { return find(QStringLiteral("editExampleTextRow")); };
        // The menu has to open while the button is still down; the release comes after it. The
        // entry is looked up anew on each try, as it may not exist when the press starts.
        QVERIFY(QTest::qWaitFor([&] { return edit() && edit()->isVisible(); }, 3000));
        m_app->release(title);
        m_app->click(edit());
        // Home, detail screen and editor make three pages.
        QVERIFY(m_app->waitForPageCount(3));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("editExampleTextPage"));
    }
};

// As the class with Q_OBJECT is defined in this source file, its generated .moc is included after
// it.
LETTERWELL_TEST_MAIN(DetailScreenTest)
#include "detail_screen_test.moc"
