#include "test_environment.h"

#include <QDir>
#include <QFile>

TestEnvironment::TestEnvironment()
{
    QDir().mkpath(configHome());
    QDir().mkpath(cacheHome());
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_CACHE_HOME", cacheHome().toUtf8());
    const QString runtime = m_root.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // Fonts come only from servers a test starts itself; anything else meets a closed port.
    if (qEnvironmentVariableIsEmpty("LETTERWELL_FONT_SERVER"))
        qputenv("LETTERWELL_FONT_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
}

QString TestEnvironment::configHome() const { return m_root.filePath(QStringLiteral("config")); }
QString TestEnvironment::cacheHome() const { return m_root.filePath(QStringLiteral("cache")); }

QString sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("LETTERWELL_SOURCE_DIR")).filePath(relative);
}
