// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences written to a disk that is full: a tmpfs of a few kilobytes, mounted in a mount
// namespace of the test's own, and a file size limit (which fails the same writes without any
// rights). The old file stays whole, the values stay in memory, the user is told once, and the
// next change after space came back writes everything.
#include "platform/preferences_store.h"
#include "small_disk.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

namespace {

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

class PreferencesFullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full file system") << "tmpfs"
                                          << "no space left on the device";
        QTest::newRow("file size limit") << "fsize"
                                         << "the file would be larger than allowed";
    }
    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(QString, limit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("letterwell"));
        QVERIFY(QDir().mkpath(folder));
        if (limit == u"tmpfs" && !mountSmallDisk(folder, 16 * 1024))
            QSKIP("no mount namespace of its own here: the file size limit shows the same");
        const auto unmount = qScopeGuard([&] {
            if (limit == u"tmpfs")
                unmountSmallDisk(folder);
        });
        const QString path = QDir(folder).filePath(QStringLiteral("preferences.json"));
        {
            PreferencesStore first(path);
            bool opened = false;
            first.open([&](const QString &error) { opened = error.isEmpty(); });
            QTRY_VERIFY(opened);
            first.setText(QStringLiteral("favorites"), QStringLiteral("lato"));
        }
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QCOMPARE(QJsonDocument::fromJson(before).object().value(QStringLiteral("favorites")).toString(),
                 QStringLiteral("lato"));

        PreferencesStore store(path);
        bool opened = false;
        store.open([&](const QString &error) { opened = error.isEmpty(); });
        QTRY_VERIFY(opened);
        QSignalSpy told(&store, &PreferencesStore::saveProblemChanged);
        struct rlimit unlimited {};
        ::getrlimit(RLIMIT_FSIZE, &unlimited);
        if (limit == u"tmpfs") {
            fillDisk(folder);
        } else {
            std::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit small {
                256, unlimited.rlim_max
            };
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const auto lift = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &unlimited); });

        // Larger than the space that is left; then one more change while the disk is still full.
        const QString longText(8000, u'a');
        store.setText(QStringLiteral("exampleText"), longText);
        store.flush();
        store.setText(QStringLiteral("favorites"), QStringLiteral("lato,roboto"));
        store.flush();
        QCOMPARE(told.size(), 1);
        QCOMPARE(store.saveProblem(), QStringLiteral("Preferences could not be saved: ") + reason);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        QCOMPARE(store.text(QStringLiteral("exampleText")), longText);
        // No unfinished copy is left behind either.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("preferences.json*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("preferences.json")});

        // Space again: the next change writes every value.
        QFile::remove(QDir(folder).filePath(QStringLiteral("filler")));
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        store.setBoolean(QStringLiteral("isDark"), true);
        store.flush();
        QCOMPARE(store.saveProblem(), QString());
        QCOMPARE(told.size(), 2);
        const QJsonObject written = readJson(path);
        QCOMPARE(written.value(QStringLiteral("exampleText")).toString(), longText);
        QCOMPARE(written.value(QStringLiteral("favorites")).toString(), QStringLiteral("lato,roboto"));
        QCOMPARE(written.value(QStringLiteral("isDark")).toBool(), true);
    }
};

int main(int argc, char **argv)
{
    enterMountNamespace();
    return runTests<PreferencesFullDiskTest>(argc, argv);
}

#include "preferences_full_disk_test.moc"
