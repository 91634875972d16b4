// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Special files in the place of the preferences file: the store never blocks on them and never
// reads more than a preferences file's worth, and keeps what it finds.
#include "fifo_releaser.h"
#include "platform/preferences_store.h"
#include "test_environment.h"
#include "test_services.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Puts a FIFO, a device link, an oversized file or a link to a regular file at the preferences
// path, then opens a real store there. Special files must leave the store open but read-only, an
// oversized file is moved aside, and a linked regular file is read. The tests share one temporary
// directory, so init() rebuilds the folder inside it before each test and data row.
class PreferencesSpecialFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder() const { return m_dir.filePath(QStringLiteral("prefs")); }
    QString path() const { return QDir(folder()).filePath(QStringLiteral("preferences.json")); }

    // QDir::System makes the listing include FIFOs and device links; without it, one that was
    // moved aside would go unnoticed.
    static QStringList keptAside(const QString &folder)
    {
        return QDir(folder).entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::AllEntries | QDir::System);
    }

private slots:
    void init()
    {
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
    }

    // Opening a FIFO for reading can wait for a writer, /dev/zero never reaches an end, and
    // /dev/null ends at once.
    void specialFileIsLeftAloneWithoutBlocking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link to fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("link to /dev/null") << "null";
    }
    void specialFileIsLeftAloneWithoutBlocking()
    {
        QFETCH(QString, kind);
        const QString fifo = m_dir.filePath(QStringLiteral("prefs/fifo"));
        std::unique_ptr<FifoReleaser> releaser;
        if (kind.contains(u"fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            releaser = std::make_unique<FifoReleaser>(fifo);
        }
        if (kind == u"fifo")
            QVERIFY(QFile::rename(fifo, path()));
        else if (kind == u"link to fifo")
            QVERIFY(QFile::link(fifo, path()));
        else
            QVERIFY(QFile::link(kind == u"zero" ? QStringLiteral("/dev/zero") : QStringLiteral("/dev/null"), path()));
        // Empty for the plain FIFO, which is no link; there the isFile() check below is what
        // detects a replacement.
        const QString before = QFileInfo(path()).symLinkTarget();

        QElapsedTimer clock;
        clock.start();
        PreferencesStore store(path());
        QCOMPARE(openStore(store), QString());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(store.isOpen());
        QVERIFY(store.isReadOnly());
        QCOMPARE(store.text(QStringLiteral("favorites")), std::nullopt);
        // Kept as found: neither moved aside nor replaced by a write.
        store.setText(QStringLiteral("favorites"), QStringLiteral("lato"));
        // Forces any pending write now, so the checks below see its effect.
        store.flush();
        QCOMPARE(QFileInfo(path()).symLinkTarget(), before);
        QVERIFY(!QFileInfo(path()).isFile() || QFileInfo(path()).isSymLink());
        QVERIFY(keptAside(folder()).isEmpty());
    }

    void oversizedFileIsKeptAsideUnread()
    {
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"favorites\": \"lato\"}");
            // The valid JSON at the start must not be picked up. The LL suffix matters: 2147483648
            // is one more than a 32-bit int holds.
            QVERIFY(file.resize(2LL * 1024 * 1024 * 1024)); // sparse, 2 GiB
        }
        PreferencesStore store(path());
        QCOMPARE(openStore(store), QString());
        // Unlike with a special file, the store stays writable, as the path is free again.
        QVERIFY(!store.isReadOnly());
        QCOMPARE(store.text(QStringLiteral("favorites")), std::nullopt);
        QCOMPARE(keptAside(folder()).size(), 1);
    }

    void linkToARegularFileIsRead()
    {
        const QString real = m_dir.filePath(QStringLiteral("prefs/kept-elsewhere.json"));
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"favorites\": \"lato\"}");
        // QFile buffers writes, so the text must reach the disk before the store opens the link.
        file.close();
        QVERIFY(QFile::link(real, path()));
        PreferencesStore store(path());
        QCOMPARE(openStore(store), QString());
        QCOMPARE(store.text(QStringLiteral("favorites")), QStringLiteral("lato"));
    }
};

QTEST_GUILESS_MAIN(PreferencesSpecialFilesTest)
#include "preferences_special_files_test.moc"
