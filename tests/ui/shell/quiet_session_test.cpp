// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "font_fixtures.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "test_environment.h"

#include <QDir>
#include <QMutex>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>

// A normal session prints no QML warning: a user's round through the drawer, a family's sheet and
// its detail screen, the settings and the example-text editor, copies in every toolkit and a
// download, at the designed width, with every message of the QML engine counted.
namespace {

QMutex warningsLock;
QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;

void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromQml = QByteArray(context.file ? context.file : "").contains(".qml") || message.contains(u".qml");
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml) {
        const QMutexLocker locker(&warningsLock);
        qmlWarnings.append(message);
    }
    previousHandler(type, context, message);
}

} // namespace

class QuietSessionTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }

    // Waits for an item to be shown and to stand still, then clicks it.
    void clickWhenShown(const QString &name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY2((item = find(name)) && item->isVisible(), qPrintable(name));
        m_app->click(item, button);
        // As a user clicks: never two clicks within a double click's time.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }

    // Copies the last pairing of the detail screen, at the end of its list.
    void copyLastPairing()
    {
        key(Qt::Key_End);
        QTest::qWait(300);
        const QList<QQuickItem *> buttons = m_app->findAll(QStringLiteral("pairingCopyButton"));
        QVERIFY(!buttons.isEmpty());
        m_app->click(buttons.last());
        QTest::qWait(500);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_app->window(), key, modifiers);
        QTest::qWait(250);
    }

    void openSettings()
    {
        // A copy's confirmation lies over the drawer's foot until it has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("messageBar"))->isVisible(), 5000);
        clickWhenShown(QStringLiteral("drawerButton"));
        clickWhenShown(QStringLiteral("settingsEntry"));
        QVERIFY(m_app->waitForPageCount(2));
    }

    void chooseToolkit(const QString &toolkit)
    {
        openSettings();
        clickWhenShown(QStringLiteral("codeForRow"));
        clickWhenShown(QStringLiteral("codeFor_") + toolkit);
        key(Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.serve(shippedAddress(QStringLiteral("ABeeZee")), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server.serve(shippedAddress(QStringLiteral("ABeeZee"), FontStyle{400, true}),
                       LoopbackHttpServer::ok(abeezeeItalic()));
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        previousHandler = qInstallMessageHandler(recordQmlWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void aNormalSessionPrintsNoQmlWarning()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->startActive());

        // The drawer: an order, the switch, the favourites and back.
        clickWhenShown(QStringLiteral("drawerButton"));
        clickWhenShown(QStringLiteral("sortOrderEntry"));
        clickWhenShown(QStringLiteral("sortOrder_popularity"));
        clickWhenShown(QStringLiteral("onlyDrawableRow"));
        clickWhenShown(QStringLiteral("onlyDrawableRow"));
        clickWhenShown(QStringLiteral("sortOrderEntry"));
        clickWhenShown(QStringLiteral("sortOrder_name"));
        clickWhenShown(QStringLiteral("favoritesEntry"));
        QVERIFY(m_app->waitForPageCount(2));
        key(Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));

        // A family's sheet, its detail screen with the bar expanded, a style's and a pairing's copy.
        clickWhenShown(QStringLiteral("fontCell_aBeeZee"));
        clickWhenShown(QStringLiteral("sheetOpenButton"));
        QVERIFY(m_app->waitForPageCount(2));
        clickWhenShown(QStringLiteral("variantCopyButton"));
        copyLastPairing();
        clickWhenShown(QStringLiteral("expandArrow"));
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("fontBottomSheet")));

        // Copies in every toolkit, from a card and from a pairing.
        for (const QString &toolkit : {u"css"_qs, u"qml"_qs, u"compose"_qs, u"flutter"_qs}) {
            chooseToolkit(toolkit);
            clickWhenShown(QStringLiteral("copyButton"));
            clickWhenShown(QStringLiteral("fontCell_aBeeZee"));
            clickWhenShown(QStringLiteral("sheetOpenButton"));
            QVERIFY(m_app->waitForPageCount(2));
            copyLastPairing();
            key(Qt::Key_Escape);
            QVERIFY(m_app->waitForPageCount(1));
            key(Qt::Key_Escape);
            QTRY_VERIFY(!find(QStringLiteral("fontBottomSheet")));
        }

        // The example-text editor from the settings, saved with Ctrl+S.
        openSettings();
        clickWhenShown(QStringLiteral("exampleTextSettingRow"));
        QVERIFY(m_app->waitForPageCount(3));
        m_app->click(find(QStringLiteral("exampleTextField")));
        m_app->typeText(QStringLiteral(" Again"));
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_app->waitForPageCount(2));
        key(Qt::Key_Escape);
        QVERIFY(m_app->waitForPageCount(1));

        // A download from a card's sheet, into a folder of the chooser's.
        const QTemporaryDir target;
        clickWhenShown(QStringLiteral("fontCell_aBeeZee"));
        clickWhenShown(QStringLiteral("sheetDownloadButton"));
        auto *chooser = m_app->root()->findChild<QObject *>(QStringLiteral("downloadFolderDialog"));
        QVERIFY(chooser);
        QTest::qWait(500);
        chooser->setProperty("selectedFolder", QUrl::fromLocalFile(target.path()));
        QMetaObject::invokeMethod(chooser, "accept");
        QTRY_VERIFY_WITH_TIMEOUT(QDir(target.path()).exists(QStringLiteral("ABeeZee")), 10000);
        QTest::qWait(500);
        key(Qt::Key_Escape);

        const QMutexLocker locker(&warningsLock);
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(u'\n')));
    }
};

LETTERWELL_TEST_MAIN(QuietSessionTest)
#include "quiet_session_test.moc"
