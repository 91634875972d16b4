// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_validators.h"
#include "run_command.h"
#include "test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// What `cmake --install` lays out under a prefix, checked with the desktop's own validators, and
// the installed program started from the prefix alone, after the prefix has been moved elsewhere.
class InstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    // Set at the end of initTestCase() to the folder the installed tree was moved to, inside
    // m_root, so it is removed along with the temporary folder.
    QString m_prefix;

    static QString appId() { return QStringLiteral(LETTERWELL_APP_ID); }
    // Takes paths relative to the prefix: "bin/letterwell" becomes
    // "<m_root>/moved/bin/letterwell". Whether the file exists is left to the caller.
    QString installed(const QString &path) const { return QDir(m_prefix).filePath(path); }

private slots:
    // Qt Test runs this once before the tests, and a failure here skips them all, so they can rely
    // on m_prefix and the installed tree.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QString first = m_root.filePath(QStringLiteral("first"));
        QByteArray output;
        // The --prefix argument overrides the install prefix the build was configured with, which
        // sends the files to the temporary folder.
        QCOMPARE(runCommand(QStringLiteral(CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(LETTERWELL_BINARY_DIR),
                             QStringLiteral("--prefix"), first},
                            &output),
                 0);
        // Moved after installing: nothing may point back to where it was put, nor into the build.
        m_prefix = m_root.filePath(QStringLiteral("moved"));
        // After the rename the first path no longer exists, so an absolute path recorded during
        // installation leads nowhere and shows up as a failure in the later tests.
        QVERIFY(QDir().rename(first, m_prefix));
    }

    // Qt Test calls this first and then runs installsEveryPart() once for each row, so one missing
    // file does not hide the others.
    void installsEveryPart_data()
    {
        // The column's name and type must match the QFETCH in installsEveryPart().
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/letterwell";
        QTest::newRow("desktop entry") << "share/applications/" + appId() + ".desktop";
        QTest::newRow("metainfo") << "share/metainfo/" + appId() + ".metainfo.xml";
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + appId() + ".svg";
        // One arg() call fills both places of %1: "48" gives share/icons/hicolor/48x48/apps/,
        // followed by the application id and ".png".
        for (const char *size : {"16", "22", "24", "32", "48", "64", "128", "256"})
            QTest::newRow(size) << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(QLatin1String(size)) + appId()
                    + ".png";
        QTest::newRow("manual page") << "share/man/man1/letterwell.1.gz";
        QTest::newRow("licence") << "share/doc/letterwell/LICENSE";
        QTest::newRow("credits") << "share/doc/letterwell/CREDITS.md";
        // Roboto's and Material Icons', Bebas Neue's and Material Design Icons' font, and those icons.
        for (const char *licence : {"Apache-2.0", "OFL-1.1", "CC-BY-4.0"})
            QTest::newRow(licence)
                << QStringLiteral("share/doc/letterwell/font-licences/%1.txt").arg(QLatin1String(licence));
    }

    void installsEveryPart()
    {
        QFETCH(QString, path);
        // isFile() is false for a folder and for a dangling link as well as for a missing path.
        QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    }

    // Searches the whole prefix instead of one expected folder, so a second copy in a public place
    // is found too. "lib/letterwell/libapp.so" passes, "lib/libapp.so" fails.
    void theLibraryIsPrivate()
    {
        QStringList libraries;
        // The trailing * also catches versioned names such as libapp.so.1.
        QDirIterator it(m_prefix, {QStringLiteral("libapp.so*")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            libraries.append(QDir(m_prefix).relativeFilePath(it.next()));
        // Without this check an installation lacking the library would pass, as the loop below
        // would have nothing to look at.
        QVERIFY(!libraries.isEmpty());
        for (const QString &library : std::as_const(libraries))
            QVERIFY2(library.contains(QStringLiteral("/letterwell/")), qPrintable(library));
    }

    void desktopEntryAndMetainfoAreValid()
    {
        const QString desktopEntry = installed("share/applications/" + appId() + ".desktop");
        QVERIFY2(desktopEntryFindings(desktopEntry).isEmpty(),
                 desktopEntryFindings(desktopEntry).join('\n').constData());
        // The window's X11 class names the entry.
        QFile entry(desktopEntry);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray entryText = entry.readAll();
        // The newlines on both sides make this match a whole line, so a longer value that merely
        // begins with Letterwell fails.
        QVERIFY(entryText.contains("\nStartupWMClass=Letterwell\n"));
        QVERIFY(entryText.contains("\nSingleMainWindow=true\n"));
        QVERIFY2(metainfoFindings(installed("share/metainfo/" + appId() + ".metainfo.xml")).isEmpty(),
                 metainfoFindings(installed("share/metainfo/" + appId() + ".metainfo.xml")).join('\n').constData());

        // With the project's addresses set, the metainfo names its home page, bug tracker, source
        // and screenshots, which are image files of the repository.
        const QString withLinks = m_root.filePath(appId() + ".metainfo.xml");
        // Runs the template script by itself, with example addresses, and writes beside the moved
        // prefix, not into it. The -D definitions must stay ahead of -P, because CMake hands a
        // script only those given before it.
        QCOMPARE(
            runCommand(QStringLiteral(CMAKE_COMMAND),
                       {QStringLiteral("-DLETTERWELL_APP_ID=") + appId(), QStringLiteral("-DPROJECT_VERSION=1.0.0"),
                        QStringLiteral("-DLETTERWELL_RELEASE_DATE=2026-12-16"),
                        QStringLiteral("-DLETTERWELL_PROJECT_URL=https://example.org/letterwell/"),
                        QStringLiteral("-DLETTERWELL_RAW_FILES_URL=https://raw.example.org/letterwell/main"),
                        QStringLiteral("-DMETAINFO_TEMPLATE=")
                            + sourcePath(QStringLiteral("packaging/letterwell.metainfo.xml.in")),
                        QStringLiteral("-DMETAINFO_OUTPUT=") + withLinks, QStringLiteral("-P"),
                        sourcePath(QStringLiteral("packaging/write_metainfo.cmake"))}),
            0);
        QFile file(withLinks);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        // The project address was passed with a slash at its end, yet is expected without one, and
        // "/issues" follows with a single slash. The last text spans two lines, so the description
        // must come directly after the release tag with exactly this indentation.
        for (const char *expected :
             {"<image>https://raw.example.org/letterwell/main/docs/screenshots/main-light.png</image>",
              "<url type=\"homepage\">https://example.org/letterwell</url>",
              "<url type=\"bugtracker\">https://example.org/letterwell/issues</url>",
              "<url type=\"vcs-browser\">https://example.org/letterwell</url>",
              "<developer id=\"io.github.letterwell\">",
              "<release version=\"1.0.0\" date=\"2026-12-16\">\n      <description>"})
            QVERIFY2(xml.contains(expected), expected);
        QVERIFY2(metainfoFindings(withLinks).isEmpty(), metainfoFindings(withLinks).join('\n').constData());
    }

    void theInstalledProgramRunsFromThePrefixAlone()
    {
        QByteArray mapped;
        // An empty result means success; otherwise it is the reason shown by the next check. The
        // text returned in mapped is searched for paths below.
        const QString failure = runInstalledProgram(installed(QStringLiteral("bin/letterwell")), &mapped);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(mapped.contains(QDir(m_prefix).filePath(QStringLiteral("lib")).toUtf8()));
        // A library still loaded from the build tree, through a leftover search path for instance,
        // would put the build folder in this text even though the program itself ran.
        QVERIFY(!mapped.contains(QByteArray(LETTERWELL_BINARY_DIR)));
    }
};

LETTERWELL_TEST_MAIN(InstallTest)
#include "install_test.moc"
