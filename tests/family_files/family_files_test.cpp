// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/font_info.h"
#include "family_files/family_files.h"
#include "family_files/family_licence.h"
#include "font_fixtures.h"
#include "fonts/family_file_names.h"
#include "fonts/font_sanitizer.h"
#include "fonts/web_font_loader.h"
#include "loopback_http_server.h"
#include "recording_link_opener.h"
#include "small_disk.h"
#include "test_environment.h"
#include "variable_fonts/variable_file_manifest.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <sys/time.h>

namespace {

// Every entry of a folder, hidden ones too, sorted.
QStringList entries(const QString &folder)
{
    // The Hidden flag lets a leftover ".part" folder or the ".letterwell-files" record show up in
    // a comparison, and System does so for broken links. A folder that doesn't exist gives an
    // empty list, the same as an empty one.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Plain code point order, so that expected lists can be written by hand: "." sorts before
    // capitals, and "Test Sans" before "Test Sans (2)".
    names.sort();
    return names;
}

// An unreadable or missing file gives an empty array, so a comparison with a font's bytes fails
// instead of stopping the test early.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A server's file as it reaches the disk: what the sanitizer makes of it where one is installed,
// as the loader caches it, else the file itself.
QByteArray asChecked(const QByteArray &font)
{
    const FontSanitizer sanitizer(FontSanitizer::installedProgram());
    // The folder goes when the function returns; the result is held in memory by then, so nothing
    // depends on the file any longer.
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("font.ttf"));
    QFile file(input);
    if (!sanitizer.isAvailable() || !file.open(QIODevice::WriteOnly) || file.write(font) != font.size())
        return font;
    // Closing writes out what QFile still buffers. The sanitizer opens the file by its path and
    // would otherwise read a truncated font.
    file.close();
    const FontSanitizer::Result result = sanitizer.sanitize(input, qint64(64) << 20);
    // Any outcome but Sanitized falls back to the bytes as served, the same answer as without a
    // sanitizer.
    return result.outcome == FontSanitizer::Result::Sanitized ? result.data : font;
}

// Sets the name and licence code alone. The axes stay empty, so a test of variable files has to
// add them itself.
FontInfo record(const QString &name, const QString &licence)
{
    FontInfo info;
    info.name = name;
    info.license = licence;
    return info;
}

// Four styles of "Test Sans" (two fixture fonts, each served twice), the same under a name that
// tries to leave its folder, and a family whose bold file the server does not have.
const QString manifestText = QStringLiteral(
    "Test Sans\tregular=/s/test/r.ttf\titalic=/s/test/i.ttf\t700=/s/test/b.ttf\t700italic=/s/test/bi.ttf\n"
    "../Escape\tregular=/s/test/r.ttf\n"
    "Gap Sans\tregular=/s/gap/r.ttf\t700=/s/gap/missing.ttf\n"
    "Junk Sans\tregular=/s/junk/r.ttf\t700=/s/junk/junk.ttf\n"
    "Open Sans\tregular=/s/test/r.ttf\n");

} // namespace

// Downloads and installs of a family's files, against a loopback font server, into temporary
// folders; the user's fonts are those of the test's own XDG_DATA_HOME.
class FamilyFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_root;
    // Declared before m_files, which is built from a reference to it: members are destroyed in
    // reverse order, so m_files goes first even where cleanup() has not run.
    std::unique_ptr<WebFontLoader> m_loader;
    RecordingLinkOpener m_opener;
    std::unique_ptr<FamilyFiles> m_files;
    // Shared by many tests and not rebuilt by init(), so a test that needs another name, licence
    // or axes makes its own record instead of changing this one.
    FontInfo m_testSans = record(QStringLiteral("Test Sans"), QStringLiteral("ofl"));

    // cleanup() deletes this folder with all its contents, so XDG_DATA_HOME must point to a folder
    // of the test's own before any test runs.
    QString userFonts() const { return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("fonts")); }
    QString downloads() const { return m_root->filePath(QStringLiteral("Downloads")); }

    // Each call gives a new object over the same loader and folders. Tests use a second one to
    // stand for a restarted program, since the two share nothing but what is on the disk and in
    // the loader.
    std::unique_ptr<FamilyFiles> makeFamilyFiles()
    {
        return std::make_unique<FamilyFiles>(*m_loader, m_opener, userFonts(), downloads());
    }

    // Waits for the end of the family's job; its arguments (family, action, outcome, folder, error).
    static QList<QVariant> finish(FamilyFiles &files, QSignalSpy &spy)
    {
        // QSignalSpy::wait() returns true only for a signal that arrives while it waits, so a job
        // that has already ended must be noticed first or the wait would run its full ten seconds.
        // After a timeout the list is empty, and value(n) on it gives an invalid QVariant rather
        // than reading out of range.
        if (spy.isEmpty() && !spy.wait(10000))
            return {};
        Q_UNUSED(files);
        // Taking the signal off the spy lets the same spy serve a second job in one test, and
        // makes a later count of 0 mean that no further end was reported.
        return spy.takeFirst();
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so every row
    // starts with a fresh server, an empty cache and an empty download folder.
    void init()
    {
        // The opener is a plain member that outlives the single test, so its list is emptied here
        // rather than the object being made anew.
        m_opener.opened.clear();
        m_server = std::make_unique<LoopbackHttpServer>();
        // The server has to listen before the loader is built below, because the loader is given
        // the server's base URL.
        QVERIFY(m_server->listen());
        m_server->serve(QStringLiteral("/s/test/r.ttf"), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server->serve(QStringLiteral("/s/test/i.ttf"), LoopbackHttpServer::ok(abeezeeItalic()));
        m_server->serve(QStringLiteral("/s/test/b.ttf"), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server->serve(QStringLiteral("/s/test/bi.ttf"), LoopbackHttpServer::ok(abeezeeItalic()));
        // Only the regular file of "Gap Sans" is served. Its bold address, /s/gap/missing.ttf, is
        // deliberately left out for failureLeavesNothing().
        m_server->serve(QStringLiteral("/s/gap/r.ttf"), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server->serve(QStringLiteral("/s/junk/r.ttf"), LoopbackHttpServer::ok(abeezeeRegular()));
        m_server->serve(QStringLiteral("/s/junk/junk.ttf"), LoopbackHttpServer::garbage());
        m_root = std::make_unique<QTemporaryDir>();
        // Made ahead of the tests because a download does not create its target folder: a missing
        // one is a failure, as failureLeavesNothing() checks. The cache lies beside it, not in it,
        // so cached files don't appear in entries(downloads()).
        QDir().mkpath(downloads());
        m_loader = std::make_unique<WebFontLoader>(WebFontSources{FontManifest::parse(manifestText.toUtf8()),
                                                                  m_root->filePath(QStringLiteral("cache")),
                                                                  m_server->baseUrl()});
        m_files = makeFamilyFiles();
    }

    // Takes things down in the reverse order of their use: the jobs first, then the loader they
    // download through, then the folders both write to, and the server last.
    void cleanup()
    {
        m_files.reset();
        m_loader.reset();
        m_root.reset();
        m_server.reset();
        // The installed fonts lie outside m_root, so they need removing separately. A family left
        // here would make the next test's install() return false, since an installed family is not
        // installed again.
        QDir(userFonts()).removeRecursively();
    }

    void namesNeverFormAPath_data()
    {
        // Each row gives a family name, the folder expected for it and the file name expected for
        // its bold italic. The plain row shows how they differ: the folder keeps its spaces, the
        // file name drops them.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("boldItalicFile");
        QTest::newRow("plain") << "Open Sans"
                               << "Open Sans"
                               << "OpenSans-BoldItalic.ttf";
        QTest::newRow("digits and capitals") << "M PLUS 1p"
                                             << "M PLUS 1p"
                                             << "MPLUS1p-BoldItalic.ttf";
        // Both slashes become underscores, giving ".._.._etc", and the leading dots go, which
        // leaves "_.._etc". The dots in the middle may stay, as without a separator they name no
        // parent folder.
        QTest::newRow("parent folder") << "../../etc"
                                       << "_.._etc"
                                       << "_.._etc-BoldItalic.ttf";
        QTest::newRow("slash") << "/"
                               << "_"
                               << "_-BoldItalic.ttf";
        // Nothing is left once the dots are dropped, so a fixed word stands in; an empty name
        // would make the path that of the folder above.
        QTest::newRow("dots only") << ".."
                                   << "Family"
                                   << "Family-BoldItalic.ttf";
        // The backslash and the line break each turn into one underscore, so the five characters
        // a, \, b, line break, c become "a_b_c".
        QTest::newRow("backslash and control") << QStringLiteral("a\\b\nc") << "a_b_c"
                                               << "a_b_c-BoldItalic.ttf";
        // The spaces around the name go as well as the dot. Were the dot looked for before
        // trimming, the leading space would hide it and the folder would end up hidden.
        QTest::newRow("hidden") << " .hidden "
                                << "hidden"
                                << "hidden-BoldItalic.ttf";
    }

    void namesNeverFormAPath()
    {
        QFETCH(QString, family);
        QFETCH(QString, folder);
        QFETCH(QString, boldItalicFile);
        QCOMPARE(familyFolderName(family), folder);
        QCOMPARE(familyFileName(family, {700, true}), boldItalicFile);
    }

    void styleNamesFollowTheWeightClasses()
    {
        const QStringList upright = {"Thin",     "ExtraLight", "Light",     "Regular", "Medium",
                                     "SemiBold", "Bold",       "ExtraBold", "Black"};
        const QStringList italic = {"ThinItalic", "ExtraLightItalic", "LightItalic",
                                    "Italic",     "MediumItalic",     "SemiBoldItalic",
                                    "BoldItalic", "ExtraBoldItalic",  "BlackItalic"};
        for (int weight = 100; weight <= 900; weight += 100) {
            // Weights 100 to 900 map to indexes 0 to 8: 400 / 100 - 1 is 3, "Regular".
            QCOMPARE(styleFileName({weight, false}), upright[weight / 100 - 1]);
            // At index 3 the italic of weight 400 is plain "Italic", not "RegularItalic"; it is
            // the one name that isn't the upright name with "Italic" added.
            QCOMPARE(styleFileName({weight, true}), italic[weight / 100 - 1]);
        }
    }

    void licenceTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("heading");
        QTest::newRow("ofl") << "ofl"
                             << "OFL.txt"
                             << "SIL OPEN FONT LICENSE Version 1.1";
        QTest::newRow("apache2") << "apache2"
                                 << "LICENSE.txt"
                                 << "Apache License";
        QTest::newRow("ufl") << "ufl"
                             << "UFL.txt"
                             << "UBUNTU FONT LICENCE Version 1.0";
        // Codes are matched with their case: "ofl" is known, "OFL" is not.
        QTest::newRow("unknown") << "OFL"
                                 << ""
                                 << "";
        QTest::newRow("none") << ""
                              << ""
                              << "";
    }

    void licenceTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, fileName);
        QFETCH(QString, heading);
        const auto licence = licenceText(code);
        // An empty file name in the row stands for "no licence expected", so this one comparison
        // covers both the known and the unknown codes.
        QCOMPARE(licence.has_value(), !fileName.isEmpty());
        if (licence) {
            QCOMPARE(licence->fileName, fileName);
            QVERIFY(licence->text.contains(heading.toUtf8()));
        }
    }

    void downloadWritesEveryStyleAndTheLicence()
    {
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QSignalSpy progress(m_files.get(), &FamilyFiles::progress);
        // The target is given as a file URL here and as a plain path in the later calls; both
        // forms have to work.
        QVERIFY(m_files->download(FontInfoView(&m_testSans), QUrl::fromLocalFile(downloads()).toString()));
        // The family counts as busy as soon as download() returns, before the event loop has run.
        // The refusal of a second job below relies on that.
        QVERIFY(m_files->isBusy(QStringLiteral("Test Sans")));
        QVERIFY(!m_files->download(FontInfoView(&m_testSans), downloads())); // one job per family
        const QList<QVariant> result = finish(*m_files, finished);
        QCOMPARE(result.value(1).value<FamilyFiles::Action>(), FamilyFiles::Action::Download);
        QVERIFY2(result.value(2).value<FamilyFiles::Outcome>() == FamilyFiles::Outcome::Done,
                 qPrintable(result.value(4).toString()));
        const QString folder = QDir(downloads()).filePath(QStringLiteral("Test Sans"));
        QCOMPARE(result.value(3).toString(), folder);
        // The listing includes hidden entries, so this also proves that no temporary folder is
        // left beside the finished one.
        QCOMPARE(entries(downloads()), QStringList({"Test Sans"}));
        QCOMPARE(entries(folder),
                 QStringList({"OFL.txt", "TestSans-Bold.ttf", "TestSans-BoldItalic.ttf", "TestSans-Italic.ttf",
                              "TestSans-Regular.ttf"}));
        QCOMPARE(contents(QDir(folder).filePath(QStringLiteral("TestSans-Regular.ttf"))), asChecked(abeezeeRegular()));
        QCOMPARE(contents(QDir(folder).filePath(QStringLiteral("TestSans-BoldItalic.ttf"))),
                 asChecked(abeezeeItalic()));
        QCOMPARE(contents(QDir(folder).filePath(QStringLiteral("OFL.txt"))), licenceText(QStringLiteral("ofl"))->text);
        // Five signals for four styles. The last one, checked below, reads 4 of 4, so the licence
        // file is not counted as a step.
        QCOMPARE(progress.count(), 5);
        // Only a folder written here opens in the file manager.
        QVERIFY(m_files->openFolder(folder));
        // The folder above the family's exists and is readable, yet is refused. The opener's list,
        // compared next, shows that the refused call opened nothing.
        QVERIFY(!m_files->openFolder(downloads()));
        QCOMPARE(m_opener.opened, QStringList({QUrl::fromLocalFile(folder).toString()}));
        QCOMPARE(progress.last().value(1).toInt(), 4);
        QCOMPARE(progress.last().value(2).toInt(), 4);

        // Again: the files come from the disk cache, and the first folder stays as it is.
        m_server->resetCounts();
        QVERIFY(m_files->download(FontInfoView(&m_testSans), downloads()));
        const QList<QVariant> again = finish(*m_files, finished);
        QCOMPARE(again.value(3).toString(), QDir(downloads()).filePath(QStringLiteral("Test Sans (2)")));
        // The request counts were reset just before this second download, so 0 means that no style
        // was fetched again.
        QCOMPARE(m_server->totalRequests(), 0);
        QCOMPARE(entries(downloads()), QStringList({"Test Sans", "Test Sans (2)"}));
        QCOMPARE(entries(folder).size(), 5);
    }

    // A variable family's download also holds its variable files, upright and italic, one for each
    // script subset, as TrueType files named after the family, its axes and the subset, so that
    // code loading them finds them; installing it for the user keeps to the static styles.
    void downloadWritesTheVariableFilesBesideTheStyles()
    {
        // The manifest above gives this family a single static style, the regular one, so every
        // other font file expected here comes from its axes.
        FontInfo openSans = record(QStringLiteral("Open Sans"), QStringLiteral("ofl"));
        // The axes are listed as wght, then wdth, while the expected file names read [wdth,wght]:
        // the names must not simply follow the order of this list.
        openSans.axes =
            QList<FontAxis>{{QStringLiteral("wght"), 300, 800, 400, 1}, {QStringLiteral("wdth"), 75, 100, 100, 0.1}};
        // Addresses and subsets are read from the manifest the program ships, so the expected list
        // grows with it and no number of subsets is fixed here.
        const VariableFileManifest &variable = VariableFileManifest::shipped();
        QStringList expected{QStringLiteral("OFL.txt"), QStringLiteral("OpenSans-Regular.ttf")};
        for (const bool italic : {false, true}) {
            for (const VariableFontFile &file : variable.files(openSans.name, italic)) {
                // Every subset's address serves the same Latin fixture. Only the names tell the
                // files apart, which is why the contents are checked for one file alone.
                m_server->serve(file.address, LoopbackHttpServer::ok(openSansVariableLatin()));
                expected.append(
                    (italic ? QStringLiteral("OpenSans-Italic[wdth,wght]-") : QStringLiteral("OpenSans[wdth,wght]-"))
                    + file.subset + QStringLiteral(".ttf"));
            }
        }
        expected.sort();
        // Guards against an empty manifest: with no files for the family the loop would add
        // nothing, and the comparison of names below could pass without a variable file. One
        // upright and one italic name are pinned.
        QVERIFY(expected.contains(QStringLiteral("OpenSans[wdth,wght]-latin.ttf")));
        QVERIFY(expected.contains(QStringLiteral("OpenSans-Italic[wdth,wght]-vietnamese.ttf")));

        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QVERIFY(m_files->download(FontInfoView(&openSans), downloads()));
        const QList<QVariant> result = finish(*m_files, finished);
        QVERIFY2(result.value(2).value<FamilyFiles::Outcome>() == FamilyFiles::Outcome::Done,
                 qPrintable(result.value(4).toString()));
        const QString folder = result.value(3).toString();
        QCOMPARE(entries(folder), expected);
        const QByteArray latin = contents(QDir(folder).filePath(QStringLiteral("OpenSans[wdth,wght]-latin.ttf")));
        QCOMPARE(latin, asChecked(openSansVariableLatin()));
        // The length is passed because the signature begins with a zero byte; without it the array
        // would end there, be empty, and match any file.
        QVERIFY(latin.startsWith(QByteArray("\0\1\0\0", 4))); // TrueType, no longer a web font

        // The download above doesn't stand in the way: only a family in the install folder counts
        // as installed.
        QVERIFY(m_files->install(FontInfoView(&openSans)));
        const QList<QVariant> installed = finish(*m_files, finished);
        QVERIFY2(installed.value(2).value<FamilyFiles::Outcome>() == FamilyFiles::Outcome::Done,
                 qPrintable(installed.value(4).toString()));
        QCOMPARE(entries(installed.value(3).toString()),
                 QStringList({".letterwell-files", "OFL.txt", "OpenSans-Regular.ttf"}));
    }

    void familyWithoutKnownLicenceGetsNoLicenceFile()
    {
        FontInfo unknown = record(QStringLiteral("Test Sans"), QString());
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QVERIFY(m_files->download(FontInfoView(&unknown), downloads()));
        QCOMPARE(finish(*m_files, finished).value(2).value<FamilyFiles::Outcome>(), FamilyFiles::Outcome::Done);
        QCOMPARE(m_files->licenceFileName(FontInfoView(&unknown)), QString());
        // The four styles alone, against the five entries of a download that has a licence.
        QCOMPARE(entries(QDir(downloads()).filePath(QStringLiteral("Test Sans"))).size(), 4);
    }

    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("error");
        // The regular file does arrive, so this row checks that one missing style undoes the whole
        // download. The error names the file as it would have been written, not its address on the
        // server.
        QTest::newRow("a file the server lacks") << "Gap Sans"
                                                 << ""
                                                 << "GapSans-Bold.ttf could not be downloaded.";
        QTest::newRow("a file that is no font") << "Junk Sans"
                                                << ""
                                                << "JunkSans-Bold.ttf could not be downloaded.";
        QTest::newRow("no such folder") << "Test Sans"
                                        << "missing"
                                        << "cannot take the files";
        QTest::newRow("a file in the folder's place") << "Test Sans"
                                                      << "file"
                                                      << "cannot take the files";
    }

    void failureLeavesNothing()
    {
        QFETCH(QString, family);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        // Made for every row, before the listing is taken, so that it is part of "before" and no
        // row needs a case of its own.
        QFile(QDir(downloads()).filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
        const QStringList before = entries(downloads());
        FontInfo info = record(family, QStringLiteral("ofl"));
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        // download() returns true even for a folder that can't be used: the failure is reported by
        // the finished signal, not by the return value.
        QVERIFY(m_files->download(FontInfoView(&info), QDir(downloads()).filePath(folder)));
        const QList<QVariant> result = finish(*m_files, finished);
        QCOMPARE(result.value(2).value<FamilyFiles::Outcome>(), FamilyFiles::Outcome::Failed);
        QVERIFY2(result.value(4).toString().contains(error), qPrintable(result.value(4).toString()));
        QCOMPARE(entries(downloads()), before);
        // A failed job must release the family, or it could not be tried again.
        QVERIFY(!m_files->isBusy(family));
    }

    void cancelLeavesNothing()
    {
        // Replaces the answer set in init(). The bold file now comes after 1.5 seconds while the
        // other three come at once. Reaching a progress of 3 therefore needs the bold italic,
        // listed after the bold, to overtake it; fetching strictly one after another would leave
        // the count at 2 until the bold arrives.
        m_server->serve(QStringLiteral("/s/test/b.ttf"),
                        LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 1500));
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QSignalSpy progress(m_files.get(), &FamilyFiles::progress);
        QVERIFY(m_files->download(FontInfoView(&m_testSans), downloads()));
        // Cancelled with some files written and one still on its way.
        QVERIFY(QTest::qWaitFor([&] { return !progress.isEmpty() && progress.last().value(1).toInt() == 3; }, 5000));
        m_files->cancel(QStringLiteral("Test Sans"));
        // It makes no difference whether the signal comes during cancel() or later, as finish()
        // looks at the spy before it waits.
        const QList<QVariant> result = finish(*m_files, finished);
        QCOMPARE(result.value(2).value<FamilyFiles::Outcome>(), FamilyFiles::Outcome::Cancelled);
        QCOMPARE(entries(downloads()), QStringList());
        // The late file arrives into nothing.
        QTest::qWait(2000);
        // The wait of 2 seconds is longer than the server's delay of 1.5, so the late answer has
        // had its time to arrive by now.
        QCOMPARE(entries(downloads()), QStringList());
        // The one end was taken off the spy above; a second one, for the late file, must not
        // follow.
        QCOMPARE(finished.count(), 0);
    }

    void quittingDuringADownloadLeavesNothing()
    {
        m_server->serve(QStringLiteral("/s/test/b.ttf"),
                        LoopbackHttpServer::delayed(LoopbackHttpServer::ok(abeezeeRegular()), 1500));
        QSignalSpy progress(m_files.get(), &FamilyFiles::progress);
        QVERIFY(m_files->download(FontInfoView(&m_testSans), downloads()));
        QVERIFY(QTest::qWaitFor([&] { return !progress.isEmpty() && progress.last().value(1).toInt() == 3; }, 5000));
        // Without this check the last comparison would prove nothing, as an empty folder could
        // also mean that nothing had been written yet.
        QVERIFY(!entries(downloads()).isEmpty()); // the temporary folder
        // Destroys the object in the middle of its job. No event loop runs between this line and
        // the comparison, so the destructor itself has to remove the folder before it returns. The
        // reset() in cleanup() then finds a null pointer and does nothing.
        m_files.reset();
        QCOMPARE(entries(downloads()), QStringList());
    }

    void installIsReadFromDiskAndRemoveLeavesNothing()
    {
        const QString installFolder = m_files->installFolder();
        QCOMPARE(installFolder, QDir(userFonts()).filePath(QStringLiteral("Letterwell")));
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QSignalSpy installedChanged(m_files.get(), &FamilyFiles::installedChanged);
        // Asked before the install, so that the later answers are known to come from it and not
        // from an earlier test's files.
        QVERIFY(!m_files->isInstalled(QStringLiteral("Test Sans")));
        QVERIFY(m_files->install(FontInfoView(&m_testSans)));
        const QList<QVariant> result = finish(*m_files, finished);
        QCOMPARE(result.value(1).value<FamilyFiles::Action>(), FamilyFiles::Action::Install);
        QVERIFY2(result.value(2).value<FamilyFiles::Outcome>() == FamilyFiles::Outcome::Done,
                 qPrintable(result.value(4).toString()));
        const QString folder = QDir(installFolder).filePath(QStringLiteral("Test Sans"));
        QCOMPARE(result.value(3).toString(), folder);
        QCOMPARE(entries(folder).size(), 6); // four styles, the licence and the record of them
        // One signal for the whole family, not one for each file written.
        QCOMPARE(installedChanged.count(), 1);
        QVERIFY(!m_files->install(FontInfoView(&m_testSans))); // never over an installed family

        // fontconfig knows the files at once (fc-cache ran on the folder).
        if (!QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty()) {
            // The process inherits this test's environment, XDG_DATA_HOME included, so it looks
            // for user fonts in the same place. Where fc-list isn't installed the check is left
            // out rather than failed.
            QProcess list;
            // The doubled backslash passes a backslash and an "n" on to fc-list, which turns them
            // into a line break itself.
            list.start(QStringLiteral("fc-list"), {QStringLiteral("--format"), QStringLiteral("%{file}\\n")});
            QVERIFY(list.waitForFinished(30000));
            QVERIFY(QString::fromLocal8Bit(list.readAllStandardOutput())
                        .contains(QDir(folder).filePath(QStringLiteral("TestSans-Regular.ttf"))));
        }

        // The mark comes from the disk: a new object, as after a restart, sees it.
        auto restarted = makeFamilyFiles();
        QVERIFY(restarted->isInstalled(QStringLiteral("Test Sans")));
        QCOMPARE(restarted->installedFamilies(), QStringList({"Test Sans"}));

        // A new spy on the new object: the spy on m_files hears nothing of a job that "restarted"
        // runs.
        QSignalSpy removed(restarted.get(), &FamilyFiles::finished);
        QVERIFY(restarted->remove(QStringLiteral("Test Sans")));
        QVERIFY(restarted->isBusy(QStringLiteral("Test Sans")));
        const QList<QVariant> removal = finish(*restarted, removed);
        QCOMPARE(removal.value(2).value<FamilyFiles::Outcome>(), FamilyFiles::Outcome::Done);
        QCOMPARE(removal.value(3).toString(), QString()); // nothing was left
        QCOMPARE(entries(installFolder), QStringList());
        // m_files did the installing but not the removing, so it can only answer correctly by
        // looking at the disk again instead of keeping its own list.
        QVERIFY(!m_files->isInstalled(QStringLiteral("Test Sans")));
        QCOMPARE(m_files->installedFamilies(), QStringList());
        // Nothing is installed under the name any more, so remove() refuses and starts no job.
        QVERIFY(!restarted->remove(QStringLiteral("Test Sans")));
    }

    void removeDeletesOnlyWhatTheInstallWrote_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("with the install's record") << true;
        // A folder installed before records were kept: the fonts by name, the licence by its text.
        QTest::newRow("installed before records") << false;
    }
    void removeDeletesOnlyWhatTheInstallWrote()
    {
        QFETCH(bool, recorded);
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QVERIFY(m_files->install(FontInfoView(&m_testSans)));
        QCOMPARE(finish(*m_files, finished).value(2).value<FamilyFiles::Outcome>(), FamilyFiles::Outcome::Done);
        const QDir folder(QDir(m_files->installFolder()).filePath(QStringLiteral("Test Sans")));
        // Paths, relative to the family's folder, that must survive; the test adds to them as it
        // goes. "MyOwnFont.ttf" has the ending of an installed font but not the family's prefix,
        // so removing by ending alone would be caught.
        QStringList own{QStringLiteral("MyNotes.txt"), QStringLiteral("MyOwnFont.ttf"), QStringLiteral("sub/kept.txt")};
        // Opening a file for writing does not create its folder, so this comes before the loop
        // that writes "sub/kept.txt".
        QVERIFY(folder.mkpath(QStringLiteral("sub")));
        for (const QString &name : std::as_const(own)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own");
        }
        // A link is the user's too: removed never, followed never.
        const QString outside = m_root->filePath(QStringLiteral("outside.txt"));
        // The target lies outside the family's folder and is looked for again after the removal,
        // which shows whether the link was followed.
        QFile(outside).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(outside, folder.filePath(QStringLiteral("link.txt"))));
        // Added after the loop above, which would otherwise try to write the link as a file of its
        // own.
        own.append(QStringLiteral("link.txt"));
        // A licence the user changed is theirs now (a changed font too, where the record knows it).
        QFile licence(folder.filePath(QStringLiteral("OFL.txt")));
        QVERIFY(licence.open(QIODevice::Append));
        licence.write("\nMy notes on the licence.\n");
        // The object lives until the end of the test, so it is closed by hand; otherwise the added
        // text could still be in its buffer when remove() reads the licence.
        licence.close();
        own.append(QStringLiteral("OFL.txt"));
        // Only the record can tell that a font was changed. Without one, fonts are recognised by
        // name and the changed bold would be deleted, so that row doesn't change it.
        if (recorded) {
            QFile font(folder.filePath(QStringLiteral("TestSans-Bold.ttf")));
            QVERIFY(font.open(QIODevice::Append));
            font.write("changed");
            font.close();
            own.append(QStringLiteral("TestSans-Bold.ttf"));
        } else {
            // Taking the record away turns the folder into one from before records were kept.
            QVERIFY(QFile::remove(folder.filePath(QStringLiteral(".letterwell-files"))));
        }
        // Holds in both rows: a family counts as installed whether or not its folder has a record.
        QVERIFY(m_files->isInstalled(QStringLiteral("Test Sans")));

        QVERIFY(m_files->remove(QStringLiteral("Test Sans")));
        const QList<QVariant> result = finish(*m_files, finished);
        QVERIFY2(result.value(2).value<FamilyFiles::Outcome>() == FamilyFiles::Outcome::Done,
                 qPrintable(result.value(4).toString()));
        // The folder is reported because something stayed in it; the removal that leaves nothing
        // reports an empty string instead.
        QCOMPARE(result.value(3).toString(), folder.path());
        // The number of files left, with the link counted and the folder "sub" not. With the
        // record it is 6: three of the user's files, the link, the licence and the bold font.
        // Without it the bold font is deleted and 5 remain.
        QCOMPARE(result.value(5).toInt(), own.size());
        QStringList left;
        // Hidden files are listed too, so a record left behind would show up as an extra entry.
        // Links are listed but, without FollowSymlinks, no linked folder is entered.
        QDirIterator it(folder.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            left.append(folder.relativeFilePath(it.next()));
        left.sort();
        own.sort();
        QCOMPARE(left, own);
        QVERIFY(QFile::exists(outside));
        QVERIFY(!m_files->isInstalled(QStringLiteral("Test Sans")));
        // The folder still exists with the user's files in it, yet it no longer counts as an
        // installed family.
        QCOMPARE(m_files->installedFamilies(), QStringList());
        // The folder stays open to the user after the removal, so that they can look at what was
        // kept.
        QVERIFY(m_files->openFolder(folder.path()));
    }

    // A run killed while installing leaves its hidden temporary folder, which fontconfig would
    // list: the next run removes it once it is clearly nobody's.
    void leftoversOfAKilledRunAreRemoved()
    {
        const QString stale = QDir(m_files->installFolder()).filePath(QStringLiteral(".Test Sans-AbCdEf.part"));
        const QString recent = QDir(m_files->installFolder()).filePath(QStringLiteral(".Other-AbCdEf.part"));
        QVERIFY(QDir().mkpath(stale) && QDir().mkpath(recent));
        // Written before the time is set back: creating a file in a folder renews the folder's
        // modification time and would make it look recent again.
        QFile(QDir(stale).filePath(QStringLiteral("TestSans-Regular.ttf"))).open(QIODevice::WriteOnly);
        // One minute past the limit, converted from milliseconds to seconds, so that the folder is
        // clearly too old however long the test takes.
        const qint64 old = QDateTime::currentSecsSinceEpoch() - FamilyFiles::leftoverAgeMs / 1000 - 60;
        // The first entry is the access time and the second the modification time; utimes() sets
        // both.
        const struct timeval times[2] = {{old, 0}, {old, 0}};
        QCOMPARE(::utimes(QFile::encodeName(stale).constData(), times), 0);
        // Made only to be thrown away: creating the object is what clears the leftovers. The one
        // from init() can't have done so, as it was built before these folders existed.
        makeFamilyFiles();
        // The recent folder stays, since it may belong to another run that is still installing.
        QCOMPARE(entries(m_files->installFolder()), QStringList({".Other-AbCdEf.part"}));
    }

    void aFullDiskIsNamedAsTheReason()
    {
        // A disk of 24 KiB under the installed families: room for the folder, not for a font.
        QVERIFY(QDir().mkpath(m_files->installFolder()));
        // The mount point has to exist first, hence the mkpath() above. Where the system doesn't
        // allow the mount, the test is skipped rather than failed.
        if (!mountSmallDisk(m_files->installFolder(), 24 * 1024))
            QSKIP("no mount namespace of its own here");
        // Set up right after the mount, so that the disk is released even when a check below
        // returns early, and always before cleanup() deletes the folders it is mounted in.
        const auto unmount = qScopeGuard([&] { unmountSmallDisk(m_files->installFolder()); });
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QVERIFY(m_files->install(FontInfoView(&m_testSans)));
        const QList<QVariant> result = finish(*m_files, finished);
        QCOMPARE(result.value(2).value<FamilyFiles::Outcome>(), FamilyFiles::Outcome::Failed);
        // Only the end of the message is compared, because which of the four fonts meets the full
        // disk first is not fixed.
        QVERIFY2(result.value(4).toString().endsWith(
                     QStringLiteral(".ttf could not be written: no space left on the device")),
                 qPrintable(result.value(4).toString()));
        // Read while the small disk is still mounted, so it shows that the temporary folder was
        // removed from that disk and not merely covered up.
        QCOMPARE(entries(m_files->installFolder()), QStringList());
    }

    void installStaysInsideItsFolder()
    {
        FontInfo escape = record(QStringLiteral("../Escape"), QStringLiteral("ofl"));
        QSignalSpy finished(m_files.get(), &FamilyFiles::finished);
        QVERIFY(m_files->install(FontInfoView(&escape)));
        const QList<QVariant> result = finish(*m_files, finished);
        QVERIFY2(result.value(2).value<FamilyFiles::Outcome>() == FamilyFiles::Outcome::Done,
                 qPrintable(result.value(4).toString()));
        // Had the ".." been followed, an "Escape" folder would stand here beside the install
        // folder.
        QCOMPARE(entries(userFonts()), QStringList({"Letterwell"}));
        // The slash becomes an underscore and the leading dots go, so "../Escape" gives "_Escape".
        QCOMPARE(entries(m_files->installFolder()), QStringList({"_Escape"}));
        // The question uses the family's own name, not the folder's, so the lookup has to turn it
        // into a folder name in the same way as the install.
        QVERIFY(m_files->isInstalled(QStringLiteral("../Escape")));
        // A link in a family folder's place is not a family, and is never removed through.
        QVERIFY(QFile::link(m_root->path(), QDir(m_files->installFolder()).filePath(QStringLiteral("Linked"))));
        // The link points to m_root, a real folder with contents, so a test for existence alone
        // would take it for a family.
        QVERIFY(!m_files->isInstalled(QStringLiteral("Linked")));
        QVERIFY(!m_files->remove(QStringLiteral("Linked")));
        // The download folder lies in the link's target; that it is still there shows nothing was
        // deleted through the link.
        QVERIFY(QFile::exists(m_root->filePath(QStringLiteral("Downloads"))));
    }
};

int main(int argc, char **argv)
{
    // Has to come before the tests run, as aFullDiskIsNamedAsTheReason() mounts its small disk in
    // this namespace and skips itself where that isn't possible.
    enterMountNamespace();
    return runTests<FamilyFilesTest>(argc, argv);
}
#include "family_files_test.moc"
