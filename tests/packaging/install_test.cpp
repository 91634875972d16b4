// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    QString m_prefix;

    static QString appId() { return QStringLiteral(LETTERWELL_APP_ID); }
    QString installed(const QString &path) const { return QDir(m_prefix).filePath(path); }

    // Runs a command; returns its exit code, with its output in `output`.
    static int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000))
            return -1;
        if (output)
            *output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QString first = m_root.filePath(QStringLiteral("first"));
        QByteArray output;
        QCOMPARE(
            run(QStringLiteral(CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(LETTERWELL_BINARY_DIR), QStringLiteral("--prefix"), first},
                &output),
            0);
        // Moved after installing: nothing may point back to where it was put, nor into the build.
        m_prefix = m_root.filePath(QStringLiteral("moved"));
        QVERIFY(QDir().rename(first, m_prefix));
    }

    void installsEveryPart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/letterwell";
        QTest::newRow("desktop entry") << "share/applications/" + appId() + ".desktop";
        QTest::newRow("metainfo") << "share/metainfo/" + appId() + ".metainfo.xml";
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + appId() + ".svg";
        for (const char *size : {"16", "22", "24", "32", "48", "64", "128", "256"})
            QTest::newRow(size) << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(QLatin1String(size)) + appId()
                    + ".png";
        QTest::newRow("manual page") << "share/man/man1/letterwell.1.gz";
        QTest::newRow("licence") << "share/doc/letterwell/LICENSE";
        QTest::newRow("credits") << "share/doc/letterwell/CREDITS.md";
        // Roboto's and Material Icons', Bebas Neue's and Material Design Icons' font, and those icons.
        for (const char *licence : {"Apache-2.0", "OFL-1.1", "CC-BY-4.0"})
            QTest::newRow(licence) << QStringLiteral("share/doc/letterwell/font-licences/%1.txt").arg(QLatin1String(licence));
    }

    void installsEveryPart()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    }

    void theLibraryIsPrivate()
    {
        QStringList libraries;
        QDirIterator it(m_prefix, {QStringLiteral("libapp.so*")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            libraries.append(QDir(m_prefix).relativeFilePath(it.next()));
        QVERIFY(!libraries.isEmpty());
        for (const QString &library : std::as_const(libraries))
            QVERIFY2(library.contains(QStringLiteral("/letterwell/")), qPrintable(library));
    }

    void desktopEntryAndMetainfoAreValid()
    {
        QByteArray output;
        // Hints (such as a second main category, which a font browser for developers has) are fine,
        // and so is the format's SingleMainWindow key, which Debian 12's validator predates.
        run(QStringLiteral("desktop-file-validate"), {installed("share/applications/" + appId() + ".desktop")},
            &output);
        QByteArrayList findings = output.split('\n');
        findings.removeIf([](const QByteArray &line) {
            return line.isEmpty() || line.contains(": hint: ") || line.contains("key \"SingleMainWindow\"");
        });
        QVERIFY2(findings.isEmpty(), output.constData());
        // The window's X11 class names the entry.
        QFile entry(installed("share/applications/" + appId() + ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray entryText = entry.readAll();
        QVERIFY(entryText.contains("\nStartupWMClass=Letterwell\n"));
        QVERIFY(entryText.contains("\nSingleMainWindow=true\n"));
        QVERIFY2(run(QStringLiteral("appstreamcli"),
                     {QStringLiteral("validate"), QStringLiteral("--no-net"),
                      installed("share/metainfo/" + appId() + ".metainfo.xml")},
                     &output)
                     == 0,
                 output.constData());

        // With the project's address set, the metainfo names the home page and the screenshots.
        const QString withLinks = m_root.filePath(appId() + ".metainfo.xml");
        QCOMPARE(run(QStringLiteral(CMAKE_COMMAND),
                     {QStringLiteral("-DLETTERWELL_APP_ID=") + appId(), QStringLiteral("-DPROJECT_VERSION=1.0.0"),
                      QStringLiteral("-DLETTERWELL_RELEASE_DATE=2026-12-16"),
                      QStringLiteral("-DLETTERWELL_PROJECT_URL=https://example.org/letterwell/"),
                      QStringLiteral("-DMETAINFO_TEMPLATE=")
                          + sourcePath(QStringLiteral("packaging/letterwell.metainfo.xml.in")),
                      QStringLiteral("-DMETAINFO_OUTPUT=") + withLinks, QStringLiteral("-P"),
                      sourcePath(QStringLiteral("packaging/write_metainfo.cmake"))}),
                 0);
        QFile file(withLinks);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QVERIFY(xml.contains("<image>https://example.org/letterwell/docs/screenshots/main-light.png</image>"));
        QVERIFY(xml.contains("<url type=\"homepage\">https://example.org/letterwell</url>"));
        QVERIFY2(run(QStringLiteral("appstreamcli"),
                     {QStringLiteral("validate"), QStringLiteral("--no-net"), withLinks}, &output)
                     == 0,
                 output.constData());
    }

    void theInstalledProgramRunsFromThePrefixAlone()
    {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        program.setProcessEnvironment(environment);
        program.start(installed(QStringLiteral("bin/letterwell")), {});
        QVERIFY(program.waitForStarted());
        // It has read its catalogue once it reports its first filter.
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("applyFilter !")
                                     || program.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(program.state(), QProcess::Running);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains(QDir(m_prefix).filePath(QStringLiteral("lib")).toUtf8()));
        QVERIFY(!mapped.contains(QByteArray(LETTERWELL_BINARY_DIR)));
        program.kill();
        program.waitForFinished();
    }
};

LETTERWELL_TEST_MAIN(InstallTest)
#include "install_test.moc"
