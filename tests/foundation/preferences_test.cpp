// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/preferences_store.h"
#include "test_environment.h"
#include "test_services.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

// The preferences file itself: typed entries, prompt atomic writes, damaged and unusable files.
class PreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The prefs subfolder is absent at first, so opening a store here also covers creating the
    // missing folder.
    QString path() const { return m_dir.filePath(QStringLiteral("prefs/preferences.json")); }

    // Creates the folder first, because init() has removed it and QFile does not make folders. The
    // file is closed when the helper returns, so a store opened afterwards reads the full content.
    void writeFile(const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A file that cannot be opened reads as empty, which lets a test poll before the first write
    // has created it.
    QByteArray readFile() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Runs before each test function and each data row. The temporary folder lives as long as the
    // test object, so a copy set aside by one row would otherwise be counted in the next.
    void init() { QDir(QFileInfo(path()).absolutePath()).removeRecursively(); }

    void valuesKeepTheirTypesAcrossOpenings()
    {
        {
            // The inner scope destroys this store before the second one opens the same path, so
            // the later values can only come from the disk.
            PreferencesStore store(path());
            QCOMPARE(openStore(store), QString());
            store.setText(QStringLiteral("favorites"), QStringLiteral("lato,roboto"));
            store.setText(QStringLiteral("exampleText"), QString());
            store.setBoolean(QStringLiteral("isDark"), true);
            // The snapshot answers at once; the disk follows on the next turn of the event loop.
            QCOMPARE(store.text(QStringLiteral("favorites")), QStringLiteral("lato,roboto"));
            // No flush() is called here: the wait runs the event loop and so checks that the store
            // writes by itself within a second.
            QVERIFY(QTest::qWaitFor([&] { return readFile().contains("lato,roboto"); }, 1000));
        }
        PreferencesStore reopened(path());
        QCOMPARE(openStore(reopened), QString());
        QCOMPARE(reopened.text(QStringLiteral("favorites")), QStringLiteral("lato,roboto"));
        // An entry set to empty text comes back as present and empty, unlike the missing key
        // below, which gives nullopt.
        QCOMPARE(reopened.text(QStringLiteral("exampleText")), QString(""));
        QCOMPARE(reopened.boolean(QStringLiteral("isDark")), true);
        // A value of the other type reads as absent rather than as a guess.
        QCOMPARE(reopened.boolean(QStringLiteral("favorites")), std::nullopt);
        QCOMPARE(reopened.text(QStringLiteral("isDark")), std::nullopt);
        QCOMPARE(reopened.text(QStringLiteral("missing")), std::nullopt);
    }

    void damagedFileIsKeptAsideAndDefaultsApply_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("favorites=lato\n");
        QTest::newRow("truncated") << QByteArray("{\"favorites\": \"lat");
        // Valid JSON, but the root is not an object, so it counts as damaged too.
        QTest::newRow("array root") << QByteArray("[\"lato\"]");
        // The explicit length of 5 is needed because the leading zero byte would otherwise end the
        // string at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5);
        QTest::newRow("empty") << QByteArray();
    }

    void damagedFileIsKeptAsideAndDefaultsApply()
    {
        QFETCH(QByteArray, content);
        writeFile(content);

        PreferencesStore store(path());
        QCOMPARE(openStore(store), QString());
        QCOMPARE(store.text(QStringLiteral("favorites")), std::nullopt);

        const QStringList kept = QFileInfo(path()).dir().entryList({QStringLiteral("preferences.json.corrupt-*")});
        // Exactly one copy is expected, as init() emptied the folder before this row.
        QCOMPARE(kept.size(), 1);
        QFile keptFile(QFileInfo(path()).dir().filePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), content);

        // After setting the damaged file aside the store must still accept and write new values.
        // The flush puts them on disk, so the file can be read without waiting.
        store.setText(QStringLiteral("baseFontName"), QStringLiteral("Lato"));
        store.flush();
        QVERIFY(readFile().contains("\"Lato\""));
    }

    void unreadableFileIsLeftUntouched()
    {
        // Root reads files whatever their permission bits say, so the unreadable state cannot be
        // set up.
        if (geteuid() == 0)
            QSKIP("file permissions do not stop root");
        writeFile("{\"favorites\": \"lato\"}");
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        PreferencesStore store(path());
        QCOMPARE(openStore(store), QString());
        // Opening reports no error here; the read-only state is what tells that changes will not
        // reach the file.
        QVERIFY(store.isReadOnly());
        store.setText(QStringLiteral("favorites"), QStringLiteral("roboto"));
        store.flush();
        // Read permission has to come back first, or readFile() would return an empty array and
        // the comparison would fail.
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readFile(), QByteArray("{\"favorites\": \"lato\"}"));
    }

    void folderThatCannotBeCreatedFailsTheOpening()
    {
        // A regular file stands where a folder is needed, so nothing can be created below it. This
        // holds for root as well, so no skip is required.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        PreferencesStore store(blocker + QStringLiteral("/letterwell/preferences.json"));
        QVERIFY(!openStore(store).isEmpty());
        QVERIFY(!store.isOpen());
    }
};

QTEST_GUILESS_MAIN(PreferencesTest)
#include "preferences_test.moc"
