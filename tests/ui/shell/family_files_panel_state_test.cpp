// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The family-files panel's state without a window: the bars of the jobs that run, against a
// loopback font server, and what the end bar says, with the folder its action opens, after every
// kind of end.
#include "catalogue/font_info.h"
#include "font_fixtures.h"
#include "fonts/web_font_loader.h"
#include "loopback_http_server.h"
#include "recording_link_opener.h"
#include "shell/family_files_panel_state.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Action = FamilyFiles::Action;
using Outcome = FamilyFiles::Outcome;

// Each end is checked in one of two ways: endTexts raises the finished signal by hand, so no job
// runs and the wording alone is tested, while the last function runs a real download and a real
// install against the loopback server. Loader, files and state are built anew for every function
// and every data row; the server, the temporary folder and the link opener are shared by the whole
// run, so whatever one function leaves in them is there for the next.
class FamilyFilesPanelStateTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_server;
    QTemporaryDir m_root;
    RecordingLinkOpener m_opener;
    // These three are declared in the order they depend on each other: the files hold on to the
    // loader and the state is handed a bare pointer to the files. Members are destroyed last to
    // first, so this order holds even where cleanup() has not run.
    std::unique_ptr<WebFontLoader> m_loader;
    std::unique_ptr<FamilyFiles> m_files;
    std::unique_ptr<FamilyFilesPanelState> m_state;

    // One string for each bar, its progress text and the accessible name of its cancel button
    // joined by a bar sign, so that a single comparison checks the row count, the order and both
    // roles.
    QStringList jobTexts() const
    {
        QStringList texts;
        const QAbstractItemModel *jobs = m_state->jobs();
        for (int row = 0; row < jobs->rowCount(); ++row) {
            const QModelIndex index = jobs->index(row, 0);
            texts.append(index.data(FamilyFileJobs::ProgressTextRole).toString() + u'|'
                         + index.data(FamilyFileJobs::CancelNameRole).toString());
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // Both paths must match those in the manifest that init() writes.
        m_server.serve(QStringLiteral("/s/test/r.ttf"), LoopbackHttpServer::ok(abeezeeRegular()));
        // The second file takes its time, so that a job can be seen half done.
        m_server.serve(QStringLiteral("/s/test/i.ttf"),
                       LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeItalic()), 1500));
    }

    void init()
    {
        // One family to a line: its name, then tab-separated pairs of style and path. The paths
        // have no host; the server's base URL is passed beside them, as its port is known only
        // once it listens.
        const QString manifest = QStringLiteral("Test Sans\tregular=/s/test/r.ttf\titalic=/s/test/i.ttf\n");
        m_loader = std::make_unique<WebFontLoader>(WebFontSources{
            FontManifest::parse(manifest.toUtf8()), m_root.filePath(QStringLiteral("cache")), m_server.baseUrl()});
        // QTemporaryDir makes only the root itself.
        QDir().mkpath(m_root.filePath(QStringLiteral("Downloads")));
        m_files = std::make_unique<FamilyFiles>(*m_loader, m_opener, m_root.filePath(QStringLiteral("fonts")),
                                                m_root.filePath(QStringLiteral("Downloads")));
        m_state = std::make_unique<FamilyFilesPanelState>();
        m_state->setFamilyFiles(m_files.get());
    }

    void cleanup()
    {
        // Users go before what they use: the state points to the files, and the files refer to the
        // loader.
        m_state.reset();
        m_files.reset();
        m_loader.reset();
    }

    void endTexts_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("folder"); // as the end gives it, and the end bar's action opens
        QTest::addColumn<int>("filesLeft");
        QTest::addColumn<QString>("message");
        const QString lato = QStringLiteral("/home/u/Lato");
        const QString error = QStringLiteral("The disk is full.");
        QTest::newRow("downloaded") << Action::Download << Outcome::Done << lato << 0 << "Lato saved in /home/u/Lato";
        QTest::newRow("installed") << Action::Install << Outcome::Done << lato << 0
                                   << "Lato installed for this user in /home/u/Lato";
        QTest::newRow("removed") << Action::Remove << Outcome::Done << QString() << 0 << "Lato removed";
        // One file left and three files left are separate rows because noun and verb both change
        // with the number. Here a removal also gives a folder, since something remains in it to
        // open.
        QTest::newRow("removed, a file of the user's own left")
            << Action::Remove << Outcome::Done << lato << 1
            << "Lato removed; 1 file of your own was left in /home/u/Lato";
        QTest::newRow("removed, files of the user's own left")
            << Action::Remove << Outcome::Done << lato << 3
            << "Lato removed; 3 files of your own were left in /home/u/Lato";
        QTest::newRow("download failed") << Action::Download << Outcome::Failed << QString() << 0
                                         << "Lato was not downloaded. The disk is full.";
        QTest::newRow("install failed") << Action::Install << Outcome::Failed << QString() << 0
                                        << "Lato was not installed. The disk is full.";
        QTest::newRow("removal failed: its reason alone")
            << Action::Remove << Outcome::Failed << QString() << 0 << error;
        // endTexts passes the disk error with a cancelled end too, so these two rows also prove
        // that a cancellation leaves the reason out.
        QTest::newRow("download cancelled")
            << Action::Download << Outcome::Cancelled << QString() << 0 << "The download of Lato was cancelled.";
        QTest::newRow("install cancelled")
            << Action::Install << Outcome::Cancelled << QString() << 0 << "The installation of Lato was cancelled.";
    }

    void endTexts()
    {
        QFETCH(Action, action);
        QFETCH(Outcome, outcome);
        QFETCH(QString, folder);
        QFETCH(int, filesLeft);
        QFETCH(QString, message);
        QSignalSpy ended(m_state.get(), &FamilyFilesPanelState::ended);
        // The signal is emitted from outside its object, and the checks follow without a turn of
        // the event loop: the state has to take in the end within the emit itself. The spy is set
        // up first for the same reason.
        emit m_files->finished(QStringLiteral("Lato"), action, outcome, folder,
                               outcome == Outcome::Done ? QString() : QStringLiteral("The disk is full."), filesLeft);
        QVERIFY(m_state->endShown());
        QCOMPARE(m_state->endMessage(), message);
        QCOMPARE(m_state->endFolder(), folder);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toString(), message);
        m_state->dismissEnd();
        QVERIFY(!m_state->endShown());
    }

    void jobsShowTheirProgressUntilTheyEnd()
    {
        // Watches the model through all the insertions, changes and removals below, and reports a
        // broken model rule as a failure of this test.
        QAbstractItemModelTester tester(m_state->jobs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        FontInfo family;
        // The same name as in the manifest, by which the files are found.
        family.name = QStringLiteral("Test Sans");
        family.license = QStringLiteral("ofl");
        const QString downloads = m_root.filePath(QStringLiteral("Downloads"));

        m_state->download(FontInfoView(&family), downloads);
        m_state->download(FontInfoView(&family), downloads); // one job a family: no second bar
        QCOMPARE(m_state->jobs()->rowCount(), 1);
        // A passing state: the regular file is answered at once and the italic 1500 ms later, and
        // the polling has to catch the bar in between.
        QTRY_COMPARE(jobTexts(), QStringList{"Downloading Test Sans: 1 of 2 files|Cancel the download of Test Sans"});
        QTRY_VERIFY_WITH_TIMEOUT(m_state->endShown(), 10000);
        QCOMPARE(m_state->jobs()->rowCount(), 0);
        const QString folder = QDir(downloads).filePath(QStringLiteral("Test Sans"));
        QCOMPARE(m_state->endMessage(), QStringLiteral("Test Sans saved in ") + folder);
        m_state->openEndFolder();
        QCOMPARE(m_opener.opened, QStringList{QUrl::fromLocalFile(folder).toString()});

        // The download's end has not been dismissed, so endShown() is still true and would prove
        // nothing here; the message and the folder are compared instead.
        m_state->install(FontInfoView(&family));
        // Read before the event loop turns, so no file has been counted yet and the text has no "1
        // of 2".
        QCOMPARE(jobTexts(), QStringList{"Installing Test Sans…|Cancel the installation of Test Sans"});
        m_state->cancel(QStringLiteral("Test Sans"));
        // Cancelling takes effect within the call: the bar is gone and the end is set without
        // waiting.
        QCOMPARE(m_state->jobs()->rowCount(), 0);
        QCOMPARE(m_state->endMessage(), QStringLiteral("The installation of Test Sans was cancelled."));
        // The folder of the download before must not linger behind the new message.
        QCOMPARE(m_state->endFolder(), QString());
    }
};

LETTERWELL_TEST_MAIN(FamilyFilesPanelStateTest)
#include "family_files_panel_state_test.moc"
