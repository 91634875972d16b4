// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The copied code drawn by the real clients against the preview, in the same font file: the CSS
// in headless Chromium (Debian's chromium, from a page on 127.0.0.1), the Qt Quick document in Qt's
// own qml runtime. The ink of each must lie within a pixel of the preview's on the real window.
#include "app_screen.h"
#include "letterwell_application.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "snippets/snippets.h"
#include "snippets/toolkit_snippet.h"
#include "test_environment.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

namespace {

// Draws one text with an outside client from the copied code and again in the app's own preview,
// then compares the bounding boxes of the dark pixels. chromiumInk and qmlRuntimeInk hand the code
// and the Roboto file to their client and read back its screenshot, while previewInk lays an
// ExampleText over the app's window and grabs that. All three put the text at (10, 10) on a white
// area of 900 by 400, so the boxes compare without any shift. A helper that cannot draw returns an
// empty box, which the tests check for. A line spacing of 0.5 stands for no line height set.
const QString sample = QStringLiteral("The quick brown fox");

// The bounds of the dark pixels of a picture of black text on white.
QRect inkBounds(const QImage &picture)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. A picture without
    // ink, or a null image from a screenshot that was never written, therefore comes back empty.
    QRect ink;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (qGray(rgb.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Returns an empty array when the resource cannot be opened; qmlRuntimeInk notices this because
// writing it gives 0 bytes.
QByteArray robotoFile()
{
    QFile file(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const SnippetFamily roboto{QStringLiteral("roboto"), QStringLiteral("Roboto"), QStringLiteral("Sans Serif"), {{}}};

QString code(Toolkit toolkit, double size, double lineSpacing, const QStringList &features = {})
{
    SnippetSettings settings;
    settings.fontSize = size;
    settings.features = features;
    return composeSingle(toolkit, roboto, settings, 0.0, lineSpacing, QString());
}

// Within a pixel on every side. Without a line height each toolkit keeps its own (Qt's comes from
// other metrics of the file than a browser's), so only the ink's width, height and left edge count.
bool within(const QRect &a, const QRect &b, bool lineHeightSet)
{
    // The right edge is compared as well as the left, so the widths can differ by at most 2
    // pixels.
    const bool across = std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1;
    if (!lineHeightSet)
        return across && std::abs(a.height() - b.height()) <= 1;
    // With a line height set, the vertical position counts too: ink from 20 to 40 against 21 to 41
    // passes, against 22 to 42 fails, though the heights are equal.
    return across && std::abs(a.top() - b.top()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

} // namespace

class ClientRenderingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;
    // Owned here, although the window's content item is its visual parent. It is declared after
    // m_app so that it is also destroyed before it.
    std::unique_ptr<QQuickItem> m_stage;
    QString m_text = sample;

    // The preview of the sample in Roboto, black on white at (10, 10), under the toolkit's rules,
    // with the OpenType features of the tags given switched on.
    QRect previewInk(const char *toolkit, double size, double lineSpacing, const QStringList &features = {})
    {
        // Must come before the stage is created and measured, since the preview follows the chosen
        // toolkit's rules: at size 31.5 it draws 31.5 for CSS but 32 for QML.
        m_app->application().snippets().setCodeFor(QString::fromLatin1(toolkit));
        QQmlComponent component(m_app->window().engine());
        // The 0.5 that means no line height becomes a factor of 0 here. The features are joined
        // into a QML list, so frac and ss03 give ["frac", "ss03"], and none gives []. The high z
        // keeps the white rectangle above the app's own screen.
        component.setData(
            QStringLiteral("import QtQuick\nimport Letterwell\n"
                           "Rectangle { color: \"white\"; width: 900; height: 400; z: 1000\n"
                           "ExampleText { x: 10; y: 10; width: 880; family: \"Roboto\"; color: \"black\"; "
                           "size: %1; lineHeightFactor: %2; text: \"%3\"; features: [%4] } }")
                .arg(size)
                .arg(lineSpacing == 0.5 ? 0 : lineSpacing)
                .arg(m_text, features.isEmpty() ? QString() : u'"' + features.join(QStringLiteral("\", \"")) + u'"')
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/stage.qml")));
        // Replaces the stage of an earlier call, so a test can measure several previews in turn. A
        // QML error makes create() return null, which ends in an empty box.
        m_stage.reset(qobject_cast<QQuickItem *>(component.create(qmlContext(m_app->root()))));
        if (!m_stage)
            return {};
        // An item is drawn only once it has a parent item in the window; this does not pass
        // ownership on.
        m_stage->setParentItem(m_app->window().contentItem());
        // Text with features is not ready at once, so this waits until the ExampleText, the
        // stage's first child, reports featured. Measuring earlier could catch the plain text. On
        // a timeout the box is empty and the test fails.
        if (!features.isEmpty() && !QTest::qWaitFor([&] {
                return m_stage->childItems().value(0) && m_stage->childItems().value(0)->property("featured").toBool();
            }))
            return {};
        QTest::qWait(50);
        // The crop leaves out the lower 200 rows of the 600 high window, where the app's screen
        // still shows.
        return inkBounds(m_app->window().grabWindow().copy(0, 0, 900, 400));
    }

    // The CSS as copied, in a page whose stylesheet takes the font from 127.0.0.1 instead of the
    // Google Fonts API, drawn by headless Chromium.
    QRect chromiumInk(const QString &css)
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            return {};
        QString stylesheet = css;
        // The pattern is anchored to the start of the text, so it replaces an import on the first
        // line and nothing further down. The new rule declares the family under the name Roboto,
        // served from the page's own origin.
        stylesheet.replace(QRegularExpression(QStringLiteral("^@import [^\n]*\n")),
                           QStringLiteral("@font-face { font-family: 'Roboto'; src: url('/Roboto-Regular.ttf'); }\n"));
        LoopbackHttpServer server;
        if (!server.listen())
            return {};
        server.serve(QStringLiteral("/Roboto-Regular.ttf"), LoopbackHttpServer::ok(robotoFile(), "font/ttf"));
        // Both values go into one arg() call, so a percent sign followed by a digit in the CSS is
        // not mistaken for a placeholder. The .text rule sets the same 10 pixel offsets as the
        // preview, and nowrap keeps the text on one line.
        const QString page =
            QStringLiteral("<!doctype html><html><head><style>\nbody { margin: 0; background: #fff; }\n%1\n"
                           ".text { position: absolute; left: 10px; top: 10px; color: #000; white-space: nowrap; }\n"
                           "</style></head><body><div class=\"text\">%2</div></body></html>")
                .arg(stylesheet, m_text);
        server.serve(QStringLiteral("/page.html"), LoopbackHttpServer::ok(page.toUtf8(), "text/html"));
        // A new profile for each call keeps runs independent of each other and of a user's own
        // browser. The folder, with the screenshot in it, is deleted on return, so the picture
        // must be read before that.
        QTemporaryDir profile;
        const QString shot = profile.filePath(QStringLiteral("shot.png"));
        QStringList arguments = {QStringLiteral("--headless"),
                                 QStringLiteral("--disable-gpu"),
                                 QStringLiteral("--no-first-run"),
                                 QStringLiteral("--disable-background-networking"),
                                 QStringLiteral("--disable-component-update"),
                                 QStringLiteral("--disable-sync"),
                                 QStringLiteral("--hide-scrollbars"),
                                 QStringLiteral("--virtual-time-budget=3000"),
                                 QStringLiteral("--user-data-dir=") + profile.filePath(QStringLiteral("profile")),
                                 QStringLiteral("--window-size=900,400"),
                                 QStringLiteral("--screenshot=") + shot,
                                 server.baseUrl() + QStringLiteral("/page.html")};
        // Chromium will not start as root inside its sandbox; users never run it so.
        if (geteuid() == 0)
            arguments.prepend(QStringLiteral("--no-sandbox"));
        // The wait has to keep the event loop turning: a blocking waitForFinished() would stop the
        // server from answering, and the page and font would never load.
        QProcess browser;
        browser.start(chromium, arguments);
        // The page's font is fetched from this process's server while the browser runs.
        if (!QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 60000))
            browser.kill();
        return inkBounds(QImage(shot));
    }

    // The QML document as copied, with the sample text, drawn by the qml runtime on this display.
    QRect qmlRuntimeInk(const QString &document)
    {
        QString qml = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/qml");
        if (!QFileInfo::exists(qml))
            qml = QStandardPaths::findExecutable(QStringLiteral("qml6"));
        if (qml.isEmpty())
            return {};
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("fonts"));
        QFile font(folder.filePath(QStringLiteral("fonts/Roboto-Regular.ttf")));
        // A result of 0 is a failure too, as it means the font resource was empty.
        if (!font.open(QIODevice::WriteOnly) || font.write(robotoFile()) <= 0)
            return {};
        // Closing flushes the data to disk, where another process is about to read it.
        font.close();
        QString snippet = document;
        // Adds colour and text directly after the opening line of the Text element. The match
        // depends on that line's exact indentation; if the composed code were laid out
        // differently, nothing would be inserted. The text is sample, not m_text.
        snippet.replace(QStringLiteral("    Text {\n"),
                        QStringLiteral("    Text {\n        color: \"black\"\n        text: \"%1\"\n").arg(sample));
        // The file name makes the document usable as the type Snippet in window.qml, because QML
        // finds types in files of the same folder.
        QFile file(folder.filePath(QStringLiteral("Snippet.qml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(snippet.toUtf8()) <= 0)
            return {};
        file.close();
        const QString shot = folder.filePath(QStringLiteral("shot.png"));
        QFile window(folder.filePath(QStringLiteral("window.qml")));
        if (!window.open(QIODevice::WriteOnly))
            return {};
        // The timer gives the window half a second to load the font and draw. Grabbing is
        // asynchronous, so the runtime quits inside the callback, after the picture has been
        // saved.
        window.write(QStringLiteral("import QtQuick\nimport QtQuick.Window\n"
                                    "Window { id: w; width: 900; height: 400; visible: true\n"
                                    "  Rectangle { anchors.fill: parent; color: \"white\" }\n"
                                    "  Snippet { x: 10; y: 10 }\n"
                                    "  Timer { interval: 500; running: true; onTriggered: w.contentItem.grabToImage("
                                    "r => { r.saveToFile(\"%1\"); Qt.quit() }) } }\n")
                         .arg(shot)
                         .toUtf8());
        window.close();
        QProcess runtime;
        runtime.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        runtime.start(qml, {window.fileName()});
        // Blocking is fine here, unlike with Chromium: the runtime reads its font from the folder
        // and needs nothing from this process.
        if (!runtime.waitForFinished(60000))
            runtime.kill();
        return inkBounds(QImage(shot));
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
        m_app->window().resize(900, 600);
    }

    void cleanup()
    {
        // The stage goes first, since it was created by the app's QML engine and sits in its
        // window.
        m_stage.reset();
        m_app.reset();
    }

    void clientsDrawWhatThePreviewShows_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("lineSpacing");
        // Covers a fractional size without a line height, then lines of 20 × 3.0 = 60 pixels and
        // 24.4 × 0.8 = 19.52 pixels, one looser and one tighter than the font's own.
        QTest::newRow("31.5") << 31.5 << 0.5;
        QTest::newRow("20, line height 3.0") << 20.0 << 3.0;
        QTest::newRow("24.4, line height 0.8") << 24.4 << 0.8;
    }
    void clientsDrawWhatThePreviewShows()
    {
        QFETCH(double, size);
        QFETCH(double, lineSpacing);
        const QRect browser = chromiumInk(code(Toolkit::Css, size, lineSpacing));
        // Needed before the comparison, because two empty boxes would count as equal and the test
        // would pass with nothing drawn.
        QVERIFY2(!browser.isEmpty(), "headless chromium drew nothing (scripts/install-deps installs it)");
        const QRect css = previewInk("css", size, lineSpacing);
        QVERIFY2(within(css, browser, lineSpacing != 0.5),
                 qPrintable(QStringLiteral("preview %1,%2 %3x%4, chromium %5,%6 %7x%8")
                                .arg(css.x())
                                .arg(css.y())
                                .arg(css.width())
                                .arg(css.height())
                                .arg(browser.x())
                                .arg(browser.y())
                                .arg(browser.width())
                                .arg(browser.height())));

        const QRect runtime = qmlRuntimeInk(code(Toolkit::QtQuick, size, lineSpacing));
        QVERIFY2(!runtime.isEmpty(), "the qml runtime drew nothing (scripts/install-deps installs it)");
        const QRect qml = previewInk("qml", size, lineSpacing);
        QVERIFY2(within(qml, runtime, lineSpacing != 0.5),
                 qPrintable(QStringLiteral("preview %1,%2 %3x%4, qml %5,%6 %7x%8")
                                .arg(qml.x())
                                .arg(qml.y())
                                .arg(qml.width())
                                .arg(qml.height())
                                .arg(runtime.x())
                                .arg(runtime.y())
                                .arg(runtime.width())
                                .arg(runtime.height())));
    }

    // With OpenType features switched on, the copied CSS draws in Chromium what the preview
    // shows, which is not what it shows without them.
    void theCssOfFeaturesDrawsWhatThePreviewShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("features");
        QTest::newRow("small caps, by font-variant-caps") << "Small Capitals" << QStringList{"smcp"};
        QTest::newRow("fractions and a stylistic set") << "1/2 and 3/4 jag" << QStringList{"frac", "ss03"};
    }
    void theCssOfFeaturesDrawsWhatThePreviewShows()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, features);
        // The test object is shared by all test functions, so this text stays set afterwards. The
        // comparison with the qml runtime, which draws sample, runs earlier because it is declared
        // earlier.
        m_text = text;
        const QRect browser = chromiumInk(code(Toolkit::Css, 40, 0.5, features));
        QVERIFY2(!browser.isEmpty(), "headless chromium drew nothing (scripts/install-deps installs it)");
        const QRect featured = previewInk("css", 40, 0.5, features);
        const QRect plain = previewInk("css", 40, 0.5);
        // The plain drawing is the control: if the preview ignored the features, both boxes would
        // be the same and agreement with Chromium would prove little.
        QVERIFY(!featured.isEmpty() && featured != plain);
        QVERIFY2(within(featured, browser, false),
                 qPrintable(QStringLiteral("preview %1,%2 %3x%4, chromium %5,%6 %7x%8")
                                .arg(featured.x())
                                .arg(featured.y())
                                .arg(featured.width())
                                .arg(featured.height())
                                .arg(browser.x())
                                .arg(browser.y())
                                .arg(browser.width())
                                .arg(browser.height())));
    }
};

LETTERWELL_TEST_MAIN(ClientRenderingTest)
#include "client_rendering_test.moc"
