// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "font_fixtures.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "recording_link_opener.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A family's files from the screens, against a font server on 127.0.0.1: downloaded from the sheet
// into a folder chosen in the folder chooser, with progress and an end message that opens the
// folder; installed from the card's menu, marked on the card and sheet across a restart, listed by
// the drawer's entry and removed again. ABeeZee has two styles.
class FamilyFilesScreenTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    std::unique_ptr<AppScreen> m_app;
    QString m_regular;
    QString m_italic;

    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const
    {
        return m_app->find(objectName, under);
    }
    QQuickItem *card() const { return find(QStringLiteral("fontCell_aBeeZee")); }
    QString text(const QString &objectName) const
    {
        QQuickItem *item = find(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Presses "Download family…" on the sheet and chooses `folder` in the folder chooser.
    void downloadFromTheSheetInto(const QString &folder)
    {
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        QVERIFY(sheet);
        m_app->click(find(QStringLiteral("sheetDownloadButton"), sheet));
        // The chooser opens at the Downloads folder; the test answers it as a user would.
        auto *chooser = m_app->root()->findChild<QObject *>(QStringLiteral("downloadFolderDialog"));
        QVERIFY(chooser);
        QCOMPARE(chooser->property("currentFolder").toUrl(), QUrl::fromLocalFile(paths().downloadsDirectory()));
        chooser->setProperty("selectedFolder", QUrl::fromLocalFile(folder));
        QMetaObject::invokeMethod(chooser, "accept");
    }

    // Chooses a row of the card's menu, opened with a right click.
    void chooseFromCardMenu(const QString &row)
    {
        m_app->click(card(), Qt::RightButton);
        QTRY_VERIFY(find(row) && find(row)->isVisible());
        m_app->click(find(row));
    }

    bool cardMarked() const { return find(QStringLiteral("installedMark"), card())->isVisible(); }
    const PathService &paths() const { return m_app->services().services().paths(); }
    QString installedFolder() const
    {
        return QDir(paths().userFontsDirectory()).filePath(QStringLiteral("Letterwell/ABeeZee"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_regular = shippedAddress(QStringLiteral("ABeeZee"));
        m_italic = shippedAddress(QStringLiteral("ABeeZee"), FontStyle{400, true});
        QVERIFY(!m_italic.isEmpty());
    }

    void init()
    {
        m_server.serve(m_regular, LoopbackHttpServer::ok(abeezeeRegular()));
        // The second file comes later, so that the progress between them can be seen.
        m_server.serve(m_italic, LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeItalic()), 1500));
        qputenv("LETTERWELL_FONT_SERVER", m_server.baseUrl().toUtf8());
        m_app = std::make_unique<AppScreen>();
        QDir().mkpath(paths().downloadsDirectory());
        QVERIFY(m_app->start());
    }

    void cleanup()
    {
        m_app.reset();
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    }

    void downloadFromTheSheetShowsProgressAndWhereTheFilesWent()
    {
        QTemporaryDir target;
        downloadFromTheSheetInto(target.path());
        QTRY_COMPARE(text(QStringLiteral("progressText")), QStringLiteral("Downloading ABeeZee: 1 of 2 files"));
        const QString folder = QDir(target.path()).filePath(QStringLiteral("ABeeZee"));
        QTRY_COMPARE_WITH_TIMEOUT(text(QStringLiteral("endText")), QStringLiteral("ABeeZee saved in ") + folder, 10000);
        QVERIFY(!find(QStringLiteral("familyFilesProgress")));
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 QStringList({QStringLiteral("ABeeZee-Italic.ttf"), QStringLiteral("ABeeZee-Regular.ttf"),
                              QStringLiteral("OFL.txt")}));
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ABeeZee")});

        m_app->click(find(QStringLiteral("openFolderButton")));
        QCOMPARE(m_app->services().linkOpener().opened, QStringList{QUrl::fromLocalFile(folder).toString()});
    }

    void aDownloadThatEndsEarlyLeavesNothingAndSaysWhy_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << true << "The download of ABeeZee was cancelled.";
        // (A folder without write access would do too, but not for a test run as root.)
        QTest::newRow("a file chosen as the folder") << false << "ABeeZee was not downloaded. ";
    }

    void aDownloadThatEndsEarlyLeavesNothingAndSaysWhy()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        QTemporaryDir target;
        const QString file = QDir(target.path()).filePath(QStringLiteral("notes.txt"));
        QFile(file).open(QIODevice::WriteOnly);
        downloadFromTheSheetInto(cancel ? target.path() : file);
        if (cancel) {
            QTRY_VERIFY(find(QStringLiteral("cancelFamilyFilesButton")));
            m_app->click(find(QStringLiteral("cancelFamilyFilesButton")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(text(QStringLiteral("endText")).startsWith(message), 10000);
        QVERIFY(!find(QStringLiteral("openFolderButton"))->isVisible());
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notes.txt")});
    }

    void installIsMarkedOnCardAndSheetAcrossARestartUntilRemoved()
    {
        QVERIFY(!cardMarked());
        chooseFromCardMenu(QStringLiteral("installFamilyRow"));
        QTRY_VERIFY_WITH_TIMEOUT(cardMarked(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(text(QStringLiteral("endText")),
                                  QStringLiteral("ABeeZee installed for this user in ") + installedFolder(), 10000);
        QVERIFY(QFile::exists(QDir(installedFolder()).filePath(QStringLiteral("ABeeZee-Regular.ttf"))));

        QVERIFY(m_app->restart());
        QTRY_VERIFY(cardMarked());
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        QVERIFY(find(QStringLiteral("sheetInstalledMark"), sheet)->isVisible());
        QQuickItem *remove = find(QStringLiteral("sheetInstallButton"), sheet);
        QCOMPARE(remove->property("text").toString(), QStringLiteral("Remove"));
        m_app->click(remove);
        QTRY_VERIFY(!find(QStringLiteral("sheetInstalledMark"), sheet)->isVisible());
        QCOMPARE(remove->property("text").toString(), QStringLiteral("Install for this user"));
        QTRY_COMPARE(text(QStringLiteral("endText")), QStringLiteral("ABeeZee removed"));
        QVERIFY(!cardMarked());
        QVERIFY(!QFileInfo::exists(installedFolder()));
    }

    void theDrawerListsTheInstalledFamilies()
    {
        chooseFromCardMenu(QStringLiteral("installFamilyRow"));
        QTRY_VERIFY_WITH_TIMEOUT(cardMarked(), 10000);
        QVERIFY(m_app->openFromDrawer(QStringLiteral("installedEntry")));
        QCOMPARE(text(QStringLiteral("pageTitle")), QStringLiteral("Installed Families"));
        QCOMPARE(m_app->shownNames(), QStringList{QStringLiteral("ABeeZee")});
        QVERIFY(!find(QStringLiteral("noInstalledFamilies"))->isVisible());

        // Removed here, the family leaves the list.
        chooseFromCardMenu(QStringLiteral("installFamilyRow"));
        QTRY_COMPARE(m_app->listCount(), 0);
        // The list's own count follows the model at its next layout.
        QTRY_VERIFY(find(QStringLiteral("noInstalledFamilies"))->isVisible());
        QTRY_COMPARE(text(QStringLiteral("endText")), QStringLiteral("ABeeZee removed"));
    }
};

LETTERWELL_TEST_MAIN(FamilyFilesScreenTest)
#include "family_files_screen_test.moc"
