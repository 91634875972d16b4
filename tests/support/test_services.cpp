// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_services.h"

#include "catalogue/catalogue.h"
#include "platform/preferences_store.h"
#include "platform/standard_services.h"
#include "recording_link_opener.h"
#include "state/settings.h"

#include <QDir>
#include <QtTest>

// The program's own layout, as under XDG_CONFIG_HOME=<root>/config, XDG_CACHE_HOME=<root>/cache and
// XDG_DATA_HOME=<root>/data, so that a real program started with those sees the same files.
class FolderPathService final : public PathService {
public:
    explicit FolderPathService(QString root) : m_root(std::move(root)) {}
    QString configDirectory() const override { return QDir(m_root).filePath(QStringLiteral("config/letterwell")); }
    QString cacheDirectory() const override { return QDir(m_root).filePath(QStringLiteral("cache/letterwell")); }
    QString userFontsDirectory() const override { return QDir(m_root).filePath(QStringLiteral("data/fonts")); }
    QString downloadsDirectory() const override { return QDir(m_root).filePath(QStringLiteral("Downloads")); }
    QString catalogueFile() const override { return m_catalogue; }

    QString m_catalogue = Catalogue::shippedFile();

private:
    QString m_root;
};

TestServices::TestServices()
{
    auto opener = std::make_unique<RecordingLinkOpener>();
    m_linkOpener = opener.get();
    auto paths = std::make_unique<FolderPathService>(m_root.path());
    m_paths = paths.get();
    registerServices(m_services, std::move(paths), std::move(opener));
}

void TestServices::useCatalogue(const QString &file) { m_paths->m_catalogue = file; }

TestServices::~TestServices() = default;

QStringList TestServices::xdgEnvironment() const
{
    return {QStringLiteral("XDG_CONFIG_HOME=") + QDir(m_root.path()).filePath(QStringLiteral("config")),
            QStringLiteral("XDG_CACHE_HOME=") + QDir(m_root.path()).filePath(QStringLiteral("cache")),
            QStringLiteral("XDG_DATA_HOME=") + QDir(m_root.path()).filePath(QStringLiteral("data"))};
}

QString TestServices::configDirectory() const { return m_services.paths().configDirectory(); }
QString TestServices::cacheDirectory() const { return m_services.paths().cacheDirectory(); }
QString TestServices::preferencesPath() const { return m_services.preferences().filePath(); }

QString openStore(PreferencesStore &store)
{
    bool done = false;
    QString error;
    Settings::loadSettings(store, [&](const QString &e) {
        error = e;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("timeout");
    return error;
}

bool TestServices::openPreferences()
{
    const QString error = openStore(m_services.preferences());
    if (!error.isEmpty())
        qWarning("the preferences store did not open: %s", qUtf8Printable(error));
    return error.isEmpty();
}
