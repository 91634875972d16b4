// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "build_config.h"
#include "desktop_validators.h"
#include "run_command.h"
#include "test_environment.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

// The Debian package as CPack makes it from the build: its files, its declared dependencies, the
// program started from the unpacked package, and Debian's own checker, lintian, on it.
class PackageTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    // Full path of the one .deb that initTestCase() finds; the later dpkg-deb and lintian calls
    // work on it.
    QString m_package;
    // The package's files, as dpkg unpacks them.
    QString m_unpacked;

    static QString appId() { return QStringLiteral(LETTERWELL_APP_ID); }
    // Paths must start with "usr/", without a leading slash: QDir::filePath() returns an absolute
    // path unchanged, so "/usr/bin/letterwell" would test the system's own copy.
    QString unpacked(const QString &path) const { return QDir(m_unpacked).filePath(path); }

    // Asks dpkg-deb for one control field. Trimming drops the newline printed after the value, so
    // callers can compare it exactly.
    QByteArray field(const char *name) const
    {
        QByteArray value;
        runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_package, QLatin1String(name)}, &value);
        return value.trimmed();
    }

private slots:
    // The order matters: the package is built, then found by name, then unpacked, and each step
    // uses the result of the one before. A failure stops here and skips the tests.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QByteArray output;
        QVERIFY2(runCommand(QStringLiteral(CPACK_COMMAND),
                            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                             QStringLiteral(LETTERWELL_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                             m_root.path()},
                            &output, 280000)
                     == 0,
                 output.constData());
        // The pattern leaves open what follows the package's name. Requiring exactly one match
        // also guards constFirst(), which must not be called on an empty list.
        const QStringList packages = QDir(m_root.path()).entryList({QStringLiteral("letterwell_*.deb")});
        QCOMPARE(packages.size(), 1);
        m_package = m_root.filePath(packages.constFirst());
        m_unpacked = m_root.filePath(QStringLiteral("unpacked"));
        // With -x dpkg only extracts the files: it runs no maintainer scripts and registers
        // nothing, so the test needs no root rights and leaves the system's packages alone.
        QCOMPARE(runCommand(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_package, m_unpacked}), 0);
    }

    void holdsEveryPart()
    {
        QByteArray listing;
        QCOMPARE(runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_package}, &listing), 0);
        const QString docs = QStringLiteral("./usr/share/doc/letterwell/");
        // The listing has one file per line with the path last, starting with "./". The space
        // before and the newline after make each match exact: "./usr/bin/letterwell-old" would not
        // count as "./usr/bin/letterwell".
        for (const QString &path :
             {QStringLiteral("./usr/bin/letterwell"), QStringLiteral("./usr/share/man/man1/letterwell.1.gz"),
              "./usr/share/applications/" + appId() + ".desktop", "./usr/share/metainfo/" + appId() + ".metainfo.xml",
              "./usr/share/icons/hicolor/scalable/apps/" + appId() + ".svg",
              "./usr/share/icons/hicolor/48x48/apps/" + appId() + ".png",
              "./usr/share/icons/hicolor/256x256/apps/" + appId() + ".png", docs + QStringLiteral("copyright"),
              docs + QStringLiteral("changelog.gz"), docs + QStringLiteral("font-licences/OFL-1.1.txt")})
            QVERIFY2(listing.contains(' ' + path.toUtf8() + '\n'), qPrintable(path));
        // The private library, where lintian expects one: in a folder of the package's own.
        static const QRegularExpression library(
            QStringLiteral(R"( \./usr/lib/([a-z0-9_-]+/)?letterwell/libapp\.so\n)"));
        // The optional group allows one folder, such as an architecture's: both
        // ./usr/lib/letterwell/libapp.so and ./usr/lib/x86_64-linux-gnu/letterwell/libapp.so
        // match, while ./usr/lib/libapp.so does not.
        QVERIFY(library.match(QString::fromUtf8(listing)).hasMatch());
    }

    void declaresTheQtItWasBuiltFor()
    {
        QCOMPARE(field("Package"), QByteArray("letterwell"));
        // An exact comparison, so a Debian revision such as "-1" after the version would fail.
        QCOMPARE(field("Version"), QByteArray(LETTERWELL_VERSION));
        const QByteArray depends = field("Depends");
        // QT_VERSION_STR is the Qt this test was compiled with, joined into the text at compile
        // time. With Qt 6.8.2 the first entry reads "qt6-base-abi (= 6.8.2)". The last two entries
        // name no version, so any constraint after them is accepted.
        for (const char *dependency :
             {"qt6-base-abi (= " QT_VERSION_STR ")", "qt6-declarative-abi (= " QT_VERSION_STR ")", "opentype-sanitizer",
              "libqt6quick6"})
            QVERIFY2(depends.contains(dependency), depends.constData());
    }

    void theUnpackedProgramRuns()
    {
        QByteArray mapped;
        const QString failure = runInstalledProgram(unpacked(QStringLiteral("usr/bin/letterwell")), &mapped);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Finding the unpacked usr/lib here shows that the program used the package's own library
        // and not one installed on the system.
        QVERIFY(mapped.contains(unpacked(QStringLiteral("usr/lib")).toUtf8()));
        QByteArray version;
        QCOMPARE(runCommand(unpacked(QStringLiteral("usr/bin/letterwell")), {QStringLiteral("--version")}, &version),
                 0);
        // The whole output is compared, so an extra line, or a missing newline at the end, fails.
        QCOMPARE(version, QByteArray("Letterwell " LETTERWELL_VERSION "\n"));
    }

    // Software centres and menus read the package's desktop entry and metainfo as they are.
    void theDesktopEntryAndMetainfoAreValid()
    {
        const QString entry = unpacked("usr/share/applications/" + appId() + ".desktop");
        QVERIFY2(desktopEntryFindings(entry).isEmpty(), desktopEntryFindings(entry).join('\n').constData());
        const QString metainfo = unpacked("usr/share/metainfo/" + appId() + ".metainfo.xml");
        QVERIFY2(metainfoFindings(metainfo).isEmpty(), metainfoFindings(metainfo).join('\n').constData());
    }

    void lintianFindsNoErrorNorWarning()
    {
        QByteArray report;
        // With --fail-on, warnings as well as errors give a failing exit status. A display limit
        // of 0 means no limit, so the report shown on failure lists each occurrence of a tag.
        const int status = runCommand(QStringLiteral("lintian"),
                                      {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                       QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package},
                                      &report, 280000);
        QVERIFY2(status == 0, report.constData());
    }
};

LETTERWELL_TEST_MAIN(PackageTest)
#include "package_test.moc"
