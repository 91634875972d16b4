// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "catalogue/catalogue.h"
#include "catalogue/font_info.h"
#include "desktop_dialogs.h"
#include "family_files/family_files.h"
#include "font_fixtures.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "loopback_http_server.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "program_probe.h"
#include "recording_link_opener.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

namespace {

const char *downloadFlag = "--download";
const char *startFlag = "--start";

// A run of the program that starts downloading ABeeZee into the folder it is given and says so;
// the test then ends it.
void startDownload(MainWindow &window, const QString &folder)
{
    LetterwellApplication &letterwell = LetterwellApplication::of(window.engine());
    letterwell.catalogue().getFontInfoFromMethod(
        QStringLiteral("aBeeZee"), &window, [&letterwell, folder](bool loaded, const FontInfo *info) {
            if (loaded && info && letterwell.familyFiles().download(FontInfoView(info), folder)) {
                std::printf("downloading\n");
                std::fflush(stdout);
            }
        });
}

} // namespace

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
        QTRY_VERIFY(!chooser->property("visible").toBool());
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

    // Where the desktop has no folder chooser (as here), the program's own: it opens at the
    // Downloads folder, or at home without one; "Download here" takes the folder shown, an empty
    // one too; a click on a folder (or Enter) opens it and the arrow (or Backspace) goes back up,
    // to the root, whose path shows whole; Escape closes it and nothing is written. The smallest
    // window shows a dozen folders at once.
    void theProgramsFolderChooserTakesTheFolderShown()
    {
        const QString downloads = paths().downloadsDirectory();
        const auto openChooser = [&] {
            QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
            if (!sheet)
                return false;
            m_app->click(find(QStringLiteral("sheetDownloadButton"), sheet));
            QQuickItem *list = nullptr;
            return QTest::qWaitFor([&] { return (list = find(QStringLiteral("folderList"))) && list->isVisible(); })
                && m_app->waitUntilStill(list);
        };
        const auto shownPath = [&] { return text(QStringLiteral("folderPath")); };
        QVERIFY(openChooser());
        QCOMPARE(shownPath(), downloads);
        QVERIFY(find(QStringLiteral("noFolders"))->isVisible());
        QQuickItem *here = find(QStringLiteral("downloadHereButton"));
        QVERIFY(here->isEnabled());
        m_app->click(here);
        const QString folder = QDir(downloads).filePath(QStringLiteral("ABeeZee"));
        QTRY_COMPARE_WITH_TIMEOUT(text(QStringLiteral("endText")), QStringLiteral("ABeeZee saved in ") + folder, 10000);
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("fontBottomSheet")));

        for (int made = 1; made <= 14; ++made)
            QVERIFY(QDir(downloads).mkdir(QStringLiteral("Folder %1").arg(made, 2, 10, QLatin1Char('0'))));
        QVERIFY(openChooser());
        QQuickItem *list = find(QStringLiteral("folderList"));
        const QRectF listBox = list->mapRectToScene(list->boundingRect());
        int wholly = 0;
        QQuickItem *third = nullptr;
        for (QQuickItem *row : m_app->findAll(QStringLiteral("folderRow"))) {
            wholly += row->isVisible() && listBox.contains(row->mapRectToScene(row->boundingRect()));
            if (row->property("fileName").toString() == u"Folder 03")
                third = row;
        }
        QVERIFY2(wholly >= 12, qPrintable(QString::number(wholly)));
        QVERIFY(third);
        m_app->click(third);
        QTRY_COMPARE(shownPath(), QDir(downloads).filePath(QStringLiteral("Folder 03")));
        QTRY_VERIFY(find(QStringLiteral("noFolders"))->isVisible());
        QQuickItem *up = find(QStringLiteral("parentFolderButton"));
        m_app->click(up);
        QTRY_COMPARE(shownPath(), downloads);
        // From the keyboard: Down marks the first folder, Enter opens it, and with no folder
        // inside the keyboard goes on to "Download here", where Backspace goes back up.
        const auto markedFolder = [&] {
            for (QQuickItem *mark : m_app->findAll(QStringLiteral("folderMark")))
                if (mark->isVisible())
                    return mark->parentItem()->property("fileName").toString();
            return QString();
        };
        QTRY_VERIFY(list->property("count").toInt() > 0); // read off the GUI thread
        QCOMPARE(markedFolder(), QString());
        QTest::keyClick(&m_app->window(), Qt::Key_Down);
        QCOMPARE(markedFolder(), QStringLiteral("ABeeZee"));
        QTest::keyClick(&m_app->window(), Qt::Key_Return);
        QTRY_COMPARE(shownPath(), folder);
        QTRY_VERIFY(here->hasActiveFocus());
        QTest::keyClick(&m_app->window(), Qt::Key_Backspace);
        QTRY_COMPARE(shownPath(), downloads);
        while (up->isEnabled())
            m_app->click(up);
        QCOMPARE(shownPath(), QStringLiteral("/"));
        QVERIFY(!find(QStringLiteral("folderPath"))->property("truncated").toBool());
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QTest::qWait(300);
        QCOMPARE(QDir(downloads).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 15);

        // Without a Downloads folder it opens at home.
        QVERIFY(QDir(downloads).removeRecursively());
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("fontBottomSheet")));
        QVERIFY(openChooser());
        QCOMPARE(shownPath(), QDir::homePath());

        if (!DesktopDialogs::asksTheDesktop())
            QSKIP("the desktop's own chooser is never asked for on this Qt: port desktop_dialogs.cpp");
        QVERIFY(!DesktopDialogs::offersFileChoosers());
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

    void aDownloadEndedWithTheProgramLeavesNoHiddenFolder_data()
    {
        QTest::addColumn<int>("signal");
        // SIGTERM ends the program as closing its window does: the folder goes at once.
        QTest::newRow("SIGTERM") << int(SIGTERM);
        // A killed run leaves it; the next start removes it, wherever it was.
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void aDownloadEndedWithTheProgramLeavesNoHiddenFolder()
    {
        QFETCH(int, signal);
        m_app.reset(); // the program runs in a child process of its own
        QTemporaryDir target;
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(), {QLatin1String(downloadFlag), target.path()});
        QVERIFY(QTest::qWaitFor([&] { return run.readAllStandardOutput().contains("downloading"); }, 30000));
        // The first file is in, the second on its way.
        const auto hidden = [&] {
            return QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!hidden().isEmpty(), 10000);
        QVERIFY(hidden().constFirst().startsWith(QStringLiteral(".ABeeZee-")));
        ::kill(pid_t(run.processId()), signal);
        QVERIFY(run.waitForFinished(10000));
        if (signal == SIGTERM) {
            QCOMPARE(run.exitStatus(), QProcess::NormalExit);
            QCOMPARE(hidden(), QStringList());
            return;
        }
        QCOMPARE(hidden().size(), 1);
        QProcess start;
        start.start(QCoreApplication::applicationFilePath(), {QLatin1String(startFlag)});
        QVERIFY(start.waitForFinished(30000));
        QCOMPARE(hidden(), QStringList());
    }

    void removeLeavesTheUsersOwnFilesAndSaysSo()
    {
        chooseFromCardMenu(QStringLiteral("installFamilyRow"));
        QTRY_VERIFY_WITH_TIMEOUT(cardMarked(), 10000);
        const QDir folder(installedFolder());
        QVERIFY(folder.mkpath(QStringLiteral("sub")));
        for (const QString &name :
             {QStringLiteral("MyNotes.txt"), QStringLiteral("MyOwnFont.ttf"), QStringLiteral("sub/kept.txt")}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        QQuickItem *sheet = m_app->openSheet(QStringLiteral("aBeeZee"));
        m_app->click(find(QStringLiteral("sheetInstallButton"), sheet));
        QTRY_COMPARE(text(QStringLiteral("endText")),
                     QStringLiteral("ABeeZee removed; 3 files of your own were left in ") + folder.path());
        QVERIFY(!cardMarked());
        QCOMPARE(folder.entryList(QDir::Files),
                 QStringList({QStringLiteral("MyNotes.txt"), QStringLiteral("MyOwnFont.ttf")}));
        // The folder is a click away.
        m_app->click(find(QStringLiteral("openFolderButton")));
        QCOMPARE(m_app->services().linkOpener().opened, QStringList{QUrl::fromLocalFile(folder.path()).toString()});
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

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], downloadFlag) == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        runProgramProbe(argc, argv,
                        [folder](MainWindow &window, PlatformServices &) { startDownload(window, folder); });
    }
    if (argc >= 2 && qstrcmp(argv[1], startFlag) == 0)
        runProgramProbe(argc, argv, [](MainWindow &, PlatformServices &services) { finishLetterwell(0, services); });
    return runTests<FamilyFilesScreenTest>(argc, argv);
}
#include "family_files_screen_test.moc"
