// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "main_window.h"
#include "test_environment.h"

#include <QQuickWindow>
#include <QStyleHints>

#include <functional>

// The highlight of a row or button under the pointer stays on it, on the offscreen platform, which
// draws with Qt Quick's software renderer (as a machine without a GPU does): the pixels the pointer
// changes all lie on the control.
class HighlightTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const char *name) const { return m_app->find(QString::fromLatin1(name)); }

    // Polls for up to three seconds until the item exists and is visible, looking it up by name
    // each time because a popup or page may create it late. Only then does it wait for the item to
    // stop moving, so a position read from it afterwards is its final one. Null means that it
    // never showed or never came to rest.
    QQuickItem *waitFor(const char *name) const
    {
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find(name)) && item->isVisible(); }, 3000))
            return nullptr;
        return m_app->waitUntilStill(item) ? item : nullptr;
    }

    void openSettings()
    {
        m_app->click(find("drawerButton"));
        m_app->click(waitFor("settingsEntry"));
        QVERIFY(m_app->waitForPageCount(2));
    }

    // Opens the screen a control is on and returns the control.
    using Opener = std::function<QQuickItem *(HighlightTest &)>;
    // The keys do double duty: they name the test's rows and look the opener up again. As a QMap
    // sorts its keys, the rows run in alphabetical order, not in the order below. The function is
    // static, so each opener is handed the test object it works on.
    static QMap<QString, Opener> controls()
    {
        return {
            {u"settings row"_qs,
             [](HighlightTest &test) {
                 test.openSettings();
                 return test.waitFor("codeForRow");
             }},
            {u"settings row after the editor's Ctrl+S"_qs,
             [](HighlightTest &test) {
                 test.openSettings();
                 QQuickItem *row = test.waitFor("exampleTextSettingRow");
                 // The editor becomes the third page, and Ctrl+S has to bring the count back to
                 // two. The row is then looked up afresh and waited for, so it is measured after
                 // the page change has ended. The cast on the early return gives both returns of
                 // the lambda the same type, which its deduced return type needs.
                 test.m_app->click(row);
                 if (!test.m_app->waitForPageCount(3))
                     return static_cast<QQuickItem *>(nullptr);
                 QTest::keyClick(&test.m_app->window(), Qt::Key_S, Qt::ControlModifier);
                 return test.m_app->waitForPageCount(2) ? test.waitFor("exampleTextSettingRow") : nullptr;
             }},
            {u"switch row"_qs,
             [](HighlightTest &test) {
                 test.openSettings();
                 return test.waitFor("darkModeSettingRow");
             }},
            {u"choice"_qs,
             [](HighlightTest &test) {
                 test.openSettings();
                 test.m_app->click(test.waitFor("codeForRow"));
                 return test.waitFor("codeFor_css");
             }},
            {u"editor's button"_qs,
             [](HighlightTest &test) {
                 test.openSettings();
                 test.m_app->click(test.waitFor("exampleTextSettingRow"));
                 return test.m_app->waitForPageCount(3) ? test.waitFor("saveButton") : nullptr;
             }},
            {u"drawer entry"_qs,
             [](HighlightTest &test) {
                 test.m_app->click(test.find("drawerButton"));
                 return test.waitFor("favoritesEntry");
             }},
            {u"sheet's action"_qs,
             [](HighlightTest &test) {
                 test.m_app->click(test.find("fontCell_aBeeZee"));
                 return test.waitFor("sheetDownloadButton");
             }},
            {u"menu row"_qs,
             [](HighlightTest &test) {
                 test.m_app->click(test.find("fontCell_aBeeZee"), Qt::RightButton);
                 return test.waitFor("cancelRow");
             }},
            {u"size slider's handle"_qs,
             [](HighlightTest &test) { return test.waitFor("sizeSlider")->property("handle").value<QQuickItem *>(); }},
        };
    }

private slots:
    // A text field's cursor does not blink, so that only the pointer changes the picture.
    void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(0); }

    void init()
    {
        // Each row gets an application of its own, because an opener leaves a drawer, page, sheet
        // or menu open that would cover the next row's control.
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void highlightStaysOnTheControl_data()
    {
        QTest::addColumn<QString>("control");
        for (const QString &control : controls().keys())
            QTest::newRow(qPrintable(control)) << control;
    }

    void highlightStaysOnTheControl()
    {
        QFETCH(QString, control);
        // The name comes from the map's own keys, so the lookup finds an opener; a null item means
        // that opening the screen failed.
        QQuickItem *item = controls().value(control)(*this);
        QVERIFY(item);
        QQuickWindow &window = m_app->window();
        // Outside the window, then over the control.
        QTest::mouseMove(&window, {-20, -20});
        // The opener's last click left the pointer somewhere in the window. Half a second lets
        // that highlight, and any running animation, end before the first picture; otherwise their
        // pixels would count as changed.
        QTest::qWait(500);
        const QImage away = window.grabWindow();
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseMove(&window, centre.toPoint());
        QTest::qWait(500);
        const QImage over = window.grabWindow();
        // Grows to the smallest rectangle around all differing pixels: changes at (10,5) and
        // (14,9) give 10,5 5x5. It starts empty, and uniting with an empty rectangle yields the
        // other one.
        QRect changed;
        for (int y = 0; y < away.height(); ++y) {
            for (int x = 0; x < away.width(); ++x) {
                if (away.pixel(x, y) != over.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        // Picture pixels and scene coordinates match at a device pixel ratio of 1. The box is
        // rounded outwards and given 12 pixels of slack on each side: an item at 100.5,40 of
        // 200x48 becomes 100,40 201x48, then 88,28 225x72.
        const QRect bounds = item->mapRectToScene(item->boundingRect()).toAlignedRect().adjusted(-12, -12, 12, 12);
        QVERIFY2(changed.isEmpty() || bounds.contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4 outside %5,%6 %7x%8")
                                                          .arg(changed.x())
                                                          .arg(changed.y())
                                                          .arg(changed.width())
                                                          .arg(changed.height())
                                                          .arg(bounds.x())
                                                          .arg(bounds.y())
                                                          .arg(bounds.width())
                                                          .arg(bounds.height())));
    }
};

// Controls follow the pointer as on a desktop, which the offscreen platform does not say it is.
int main(int argc, char **argv)
{
    // Set before runTests, so that the variable is in place before any control is created.
    qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
    return runTests<HighlightTest>(argc, argv);
}
#include "highlight_test.moc"
