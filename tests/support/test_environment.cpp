// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Skipped tests end with this status (ctest's SKIP_RETURN_CODE of every test).
constexpr int skipStatus = 77;

// Makes the locale named by LETTERWELL_TEST_LOCALE the process's, compiling it into the test's
// own folder when the machine has not generated it. Ends the process as skipped only when the
// locale cannot be made at all.
void useTestLocale(const QString &root)
{
    const QByteArray name = qgetenv("LETTERWELL_TEST_LOCALE");
    if (name.isEmpty())
        return;
    if (!std::setlocale(LC_ALL, name.constData())) {
        const QString folder = QDir(root).filePath(QStringLiteral("locales"));
        QDir().mkpath(folder);
        const QString base = QString::fromLatin1(name).section(u'.', 0, 0);
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), base, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                           QDir(folder).filePath(QString::fromLatin1(name))});
        qputenv("LOCPATH", folder.toUtf8());
    }
    if (!std::setlocale(LC_ALL, name.constData())) {
        std::printf("SKIP: the locale %s cannot be made here (localedef and the locales package are needed)\n",
                    name.constData());
        std::exit(skipStatus);
    }
    qputenv("LC_ALL", name);
}

// With LETTERWELL_TEST_FONTS set (the window tests), fontconfig sees only the fonts in that folder
// (the ones the program carries), the fixtures and the test's own user fonts, with a cache of
// the test's own, every generic family is Roboto and the interface's "Sans Serif" is ABeeZee: what
// a window draws does not depend on the fonts the machine has, nor on where the tree lies.
void useOwnFontconfig(const QString &root)
{
    // How a desktop's fontconfig draws by default (Debian's conf.d): grey antialiasing and slight
    // hinting, which keeps the advances of glyphs unrounded.
    const char rendering[] = R"(  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
)";
    const QString shippedFonts = qEnvironmentVariable("LETTERWELL_TEST_FONTS");
    if (shippedFonts.isEmpty())
        return;
    const QString configuration = QDir(root).filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(configuration));
    // The user's fonts by their path: fontconfig's prefix="xdg" would bring in every folder of
    // XDG_DATA_DIRS too, the system's /usr/share/fonts among them.
    const QString userFonts = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts");
    QString aliases;
    for (const char *generic : {"sans-serif", "serif", "monospace", "system-ui"})
        aliases +=
            QStringLiteral("  <alias binding=\"strong\"><family>%1</family><prefer><family>Roboto</family></prefer>"
                           "</alias>\n")
                .arg(QLatin1String(generic));
    // The interface's own family where no desktop names one. Unknown to this configuration, it
    // would fall to whichever fixture fontconfig lists first, in the order of the folder on disk,
    // which differs from one checkout to another. ABeeZee has one static face a style, and Roboto
    // draws what it lacks. (With Roboto first, the program's own Roboto from its resources and the
    // same family as the interface's font crash the tests at exit, in Qt's FreeType cleanup.)
    aliases += QStringLiteral("  <alias binding=\"strong\"><family>Sans Serif</family>"
                              "<prefer><family>ABeeZee</family><family>Roboto</family></prefer></alias>\n");
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n  <dir>%1</dir>\n  <dir>%2</dir>\n  <dir>%3</dir>\n"
                              "  <cachedir>%4</cachedir>\n%5%6</fontconfig>\n")
                   .arg(shippedFonts, sourcePath(QStringLiteral("tests/fixtures/fonts")), userFonts,
                        QDir(root).filePath(QStringLiteral("fontconfig-cache")), aliases, QLatin1String(rendering))
                   .toUtf8());
    qputenv("FONTCONFIG_FILE", configuration.toUtf8());
}

} // namespace

TestEnvironment::TestEnvironment()
{
    QDir().mkpath(configHome());
    QDir().mkpath(cacheHome());
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_CACHE_HOME", cacheHome().toUtf8());
    // The user's fonts too: installing a family never reaches the real ones.
    const QString dataHome = m_root.filePath(QStringLiteral("data"));
    QDir().mkpath(dataHome);
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    const QString runtime = m_root.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // Fonts and the maker's answers come only from servers a test starts itself; anything else
    // meets a closed port, whatever server the build names.
    if (qEnvironmentVariableIsEmpty("LETTERWELL_FONT_SERVER"))
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("LETTERWELL_MAKER_BASE_URL"))
        qputenv("LETTERWELL_MAKER_BASE_URL", "http://127.0.0.1:9");
    // Nor does the desktop's session bus reach a test (its portal's dark mode, say): a test that
    // needs a bus starts its own (PrivateSessionBus).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_root.filePath(QStringLiteral("no-session-bus")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's offscreen screen is 800 x 600 unless told otherwise; a test's desktop has room for the
    // window's declared frame, as the virtual X servers of the xcb tests do.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString screens = m_root.filePath(QStringLiteral("offscreen.json"));
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"windowFrameMargins": false,
                           "screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toUtf8());
    }
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    useOwnFontconfig(m_root.path());
    useTestLocale(m_root.path());
}

QString TestEnvironment::configHome() const { return m_root.filePath(QStringLiteral("config")); }
QString TestEnvironment::cacheHome() const { return m_root.filePath(QStringLiteral("cache")); }

QString sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("LETTERWELL_SOURCE_DIR")).filePath(relative);
}
