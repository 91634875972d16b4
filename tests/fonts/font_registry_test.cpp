// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registering downloaded files with Qt: one family per file, only real fonts, bounded memory.
#include "font_fixtures.h"
#include "fonts/font_registry.h"
#include "fonts/sfnt_renamer.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QStandardPaths>

class FontRegistryTest : public QObject {
    Q_OBJECT

    static QDir runtimeFolder() { return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)); }
    static QString ownFolder() { return QStringLiteral("letterwell-fonts-%1").arg(QCoreApplication::applicationPid()); }
    // Far above any process number Linux hands out.
    static QString deadProcessFolder() { return QStringLiteral("letterwell-fonts-999999999"); }

private slots:
    void initTestCase()
    {
        // Left behind by processes that ended without tidying up: one gone, one still running.
        for (const QString &folder : {deadProcessFolder(), QStringLiteral("letterwell-fonts-1")}) {
            QVERIFY(runtimeFolder().mkpath(folder));
            QFile file(runtimeFolder().filePath(folder + QStringLiteral("/1.ttf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void registeredFilesLiveInAFolderOfTheProcess()
    {
        FontRegistry registry(FontRegistry::Limits{0, 0});
        const auto face = registry.add(QStringLiteral("/s/abeezee/r.ttf"), abeezeeRegular());
        QVERIFY(face);
        QVERIFY(!runtimeFolder().exists(deadProcessFolder()));
        QVERIFY(runtimeFolder().exists(QStringLiteral("letterwell-fonts-1")));
        const QDir own(runtimeFolder().filePath(ownFolder()));
        const QStringList first = own.entryList(QDir::Files);
        QCOMPARE(first.size(), 1);
        registry.trim();
        QVERIFY(!QFontDatabase::families().contains(face->qtFamily));
        QCOMPARE(own.entryList(QDir::Files).size(), 0);
        // Registered again, the same data gets a file of a new name: Qt knows a font by its file's
        // name, and may still hold things of the removed one under the old name.
        QVERIFY(registry.add(QStringLiteral("/s/abeezee/r.ttf"), abeezeeRegular()));
        const QStringList second = own.entryList(QDir::Files);
        QCOMPARE(second.size(), 1);
        QVERIFY(second != first);

        // Made ready on a worker but never registered, a file goes with the last copy of it:
        // dropped, or handed in for an address that is registered already.
        {
            const auto unused = PreparedFont::prepare(QStringLiteral("/s/abeezee/i.ttf"), abeezeeItalic());
            QVERIFY(unused && QFileInfo::exists(unused->file()));
        }
        auto again = PreparedFont::prepare(QStringLiteral("/s/abeezee/r.ttf"), abeezeeRegular());
        QVERIFY(again);
        QCOMPARE(registry.add(QHash<QString, PreparedFont>{{QStringLiteral("/s/abeezee/r.ttf"), *again}}).size(), 1);
        again.reset();
        QCOMPARE(own.entryList(QDir::Files), second);
    }

    void releasedFilesLeaveQtWhenTheReleaserIsDone()
    {
        FontRegistry registry(FontRegistry::Limits{0, 0});
        QList<QStringList> handedOver;
        registry.setReleaser([&](const QStringList &families) {
            handedOver.append(families);
            return true;
        });
        const QString wanted = registry.add(QStringLiteral("/s/a.ttf"), abeezeeRegular())->qtFamily;
        const QString unwanted = registry.add(QStringLiteral("/s/b.ttf"), abeezeeItalic())->qtFamily;
        const QString stillDrawn = registry.add(QStringLiteral("/s/c.ttf"), abeezeeRegular())->qtFamily;
        registry.trim();
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(QSet<QString>(handedOver[0].begin(), handedOver[0].end()),
                 (QSet<QString>{wanted, unwanted, stillDrawn}));
        // Nothing leaves before the answer, and a second trim hands over nothing twice.
        registry.trim();
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(registry.registeredCount(), 3);
        QVERIFY(QFontDatabase::families().contains(unwanted));

        registry.find(QStringLiteral("/s/a.ttf")); // asked for again in between
        registry.releaseFinished({wanted, unwanted}, {stillDrawn});
        QVERIFY(!QFontDatabase::families().contains(unwanted));
        QVERIFY(!registry.isRegistered(QStringLiteral("/s/b.ttf")));
        QVERIFY(registry.isRegistered(QStringLiteral("/s/a.ttf")));
        QVERIFY(registry.isRegistered(QStringLiteral("/s/c.ttf")));

        // Both are idle again and go at the next trim, once the releaser is done with them.
        registry.trim();
        QCOMPARE(handedOver.size(), 2);
        QCOMPARE(QSet<QString>(handedOver[1].begin(), handedOver[1].end()), (QSet<QString>{wanted, stillDrawn}));
        registry.releaseFinished(handedOver[1]);
        QCOMPARE(registry.registeredCount(), 0);
    }
    void eachFileGetsAFamilyOfItsOwn()
    {
        FontRegistry registry;
        const auto regular = registry.add(QStringLiteral("/s/abeezee/r.ttf"), abeezeeRegular());
        const auto italic = registry.add(QStringLiteral("/s/abeezee/i.ttf"), abeezeeItalic());
        QVERIFY(regular && italic);
        // Both files call themselves "ABeeZee"; each must still be drawn exactly.
        QVERIFY(regular->qtFamily != italic->qtFamily);
        QVERIFY(!regular->qtFamily.contains(QStringLiteral("ABeeZee")));
        QCOMPARE(regular->qtItalic, false);
        QCOMPARE(italic->qtItalic, true);
        QCOMPARE(regular->qtWeight, 400);
        for (const auto &face : {*regular, *italic}) {
            QFont font(face.qtFamily);
            font.setItalic(face.qtItalic);
            font.setWeight(QFont::Weight(face.qtWeight));
            const QFontInfo info(font);
            QCOMPARE(info.family(), face.qtFamily);
            QCOMPARE(info.italic(), face.qtItalic);
        }
        // Adding the same address again registers nothing new.
        QCOMPARE(registry.add(QStringLiteral("/s/abeezee/r.ttf"), abeezeeRegular())->qtFamily, regular->qtFamily);
        QCOMPARE(registry.registeredCount(), 2);
    }

    void onlyFontsAreRegistered_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray font = abeezeeRegular();
        QByteArray directoryBeyondTheEnd = font.left(400);
        QByteArray collection = font;
        collection.replace(0, 4, "ttcf");
        QByteArray zeroTables = font;
        zeroTables[4] = 0;
        zeroTables[5] = 0;
        QByteArray tablesScrambled = font;
        for (qsizetype i = 300; i < tablesScrambled.size(); i += 3)
            tablesScrambled[i] = char(i);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("<html>Not found</html>");
        QTest::newRow("header only") << font.left(12);
        QTest::newRow("truncated") << directoryBeyondTheEnd;
        QTest::newRow("collection") << collection;
        QTest::newRow("no tables") << zeroTables;
        QTest::newRow("scrambled tables") << tablesScrambled;
    }
    void onlyFontsAreRegistered()
    {
        QFETCH(QByteArray, data);
        const int familiesBefore = int(QFontDatabase::families().size());
        FontRegistry registry;
        QVERIFY(!registry.add(QStringLiteral("/s/bad.ttf"), data));
        QCOMPARE(registry.registeredCount(), 0);
        QCOMPARE(int(QFontDatabase::families().size()), familiesBefore);
    }

    void damagedFontsNeverCrash()
    {
        // Random damage to the table directory and the tables behind it: each file is either
        // accepted as a font or refused, and the process goes on.
        const QByteArray font = abeezeeRegular();
        QRandomGenerator random(20261216);
        FontRegistry registry;
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = font;
            for (int i = 0; i < 8; ++i)
                damaged[random.bounded(qMin<qsizetype>(damaged.size(), 2048))] = char(random.bounded(256));
            if (round % 3 == 0)
                damaged.truncate(random.bounded(damaged.size()));
            if (const auto face = registry.add(QStringLiteral("/s/damaged/%1.ttf").arg(round), damaged))
                QFontMetrics(QFont(face->qtFamily)).horizontalAdvance(QStringLiteral("Glyphs"));
        }
    }

    void renamedFileKeepsItsTables()
    {
        const QByteArray font = abeezeeRegular();
        const auto renamed = renameSfntFamily(font, QStringLiteral("Renamed Family"), QStringLiteral("Regular"));
        QVERIFY(renamed);
        const int id = QFontDatabase::addApplicationFontFromData(*renamed);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Renamed Family")});
        // Same glyphs: a text measures the same in the original and in the renamed file.
        const int originalId = QFontDatabase::addApplicationFontFromData(font);
        const QString original = QFontDatabase::applicationFontFamilies(originalId).value(0);
        QFont renamedFont(QStringLiteral("Renamed Family"));
        QFont originalFont(original);
        renamedFont.setPixelSize(40);
        originalFont.setPixelSize(40);
        const QString text = QStringLiteral("Sphinx of black quartz");
        QCOMPARE(QFontMetrics(renamedFont).horizontalAdvance(text), QFontMetrics(originalFont).horizontalAdvance(text));
        QFontDatabase::removeApplicationFont(id);
        QFontDatabase::removeApplicationFont(originalId);

        // Written out table by table, the file is the same; a write that fails is told.
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        QVERIFY(writeRenamedSfnt(font, QStringLiteral("Renamed Family"), QStringLiteral("Regular"), out));
        QCOMPARE(written, *renamed);
        QFile full(QStringLiteral("/dev/full"));
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(!writeRenamedSfnt(font, QStringLiteral("Renamed Family"), QStringLiteral("Regular"), full));
    }

    void idleFilesAreReleasedLeastRecentlyUsedFirst()
    {
        FontRegistry registry(FontRegistry::Limits{2, 1024 * 1024});
        const QByteArray data = abeezeeRegular();
        const auto address = [](int i) { return QStringLiteral("/s/f%1.ttf").arg(i); };
        registry.retain(address(0)); // held on screen
        QVERIFY(registry.add(address(0), data));
        QVERIFY(registry.add(address(1), data));
        const QString family2 = registry.add(address(2), data)->qtFamily;
        registry.find(address(1)); // used again: now newer than 2
        QVERIFY(registry.add(address(3), data));
        QCOMPARE(registry.registeredCount(), 4); // nothing is released before trim()
        registry.trim();
        // Held: 0. Idle, oldest first: 2, 1, 3; two may stay.
        QCOMPARE(registry.registeredCount(), 3);
        QVERIFY(registry.isRegistered(address(0)));
        QVERIFY(!registry.isRegistered(address(2)));
        QVERIFY(!QFontDatabase::families().contains(family2));

        registry.release(address(0)); // idle now, and the oldest
        QCOMPARE(registry.registeredCount(), 3);
        registry.trim();
        QCOMPARE(registry.registeredCount(), 2);
        QVERIFY(!registry.isRegistered(address(0)));

        registry.setLimits(FontRegistry::Limits{64, 50 * 1024}); // room for one file by size
        QCOMPARE(registry.registeredCount(), 1);
        QVERIFY(registry.isRegistered(address(3)));
        registry.setLimits(FontRegistry::Limits{0, 0});
        QCOMPARE(registry.registeredCount(), 0);
    }
};

LETTERWELL_TEST_MAIN(FontRegistryTest)
#include "font_registry_test.moc"
