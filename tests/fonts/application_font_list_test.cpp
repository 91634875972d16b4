// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Font files enter and leave Qt's font list one at a time: drawn from once added, gone from Qt and
// fontconfig once removed, and every other font keeps its engine throughout. The adapter reaches
// into Qt's private font database: on a Qt it was not written for, where it makes Qt's public
// calls, every test is skipped with the reason.
#include "application_font_list.h"
#include "font_fixtures.h"
#include "fonts/sfnt_renamer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// The file fontconfig answers for a family.
QString fontconfigFileFor(const QString &family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    QString file;
    FcChar8 *value = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
        file = QFile::decodeName(reinterpret_cast<const char *>(value));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// The engine Qt draws a font with (a QRawFont compares equal to another of the same engine).
QRawFont engineOf(const QString &family)
{
    QFont font(family);
    font.setPixelSize(20);
    return QRawFont::fromFont(font);
}

// Whether the process has a file mapped (FreeType maps a font file while a face of it is open).
bool isMapped(const QString &file)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(file));
}

} // namespace

class ApplicationFontListTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // The fixture font under a family of its own, in a file of the temporary folder.
    QString fontFileOfFamily(const QString &family, const QByteArray &data = abeezeeRegular())
    {
        const auto renamed = renameSfntFamily(data, family, QStringLiteral("Regular"));
        if (!renamed)
            qFatal("the fixture cannot be renamed");
        QFile file(m_folder.filePath(family + QStringLiteral(".ttf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(*renamed) != renamed->size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

private slots:
    void init()
    {
        if (!ApplicationFontList::keepsTheRest())
            QSKIP("Qt's private font database is not the one application_font_list.cpp was written for: "
                  "every font change rebuilds Qt's font list; port the adapter to this Qt");
    }

    void addedFileIsDrawnAndOtherFontsKeepTheirEngines()
    {
        const QRawFont other = engineOf(QStringLiteral("DejaVu Sans"));
        QVERIFY(other.isValid());
        const QString file = fontFileOfFamily(QStringLiteral("List Test Added"));

        const int id = ApplicationFontList::add(file);
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("List Test Added")});
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("List Test Added")));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("List Test Added"))).family(), QStringLiteral("List Test Added"));
        QCOMPARE(engineOf(QStringLiteral("List Test Added")).familyName(), QStringLiteral("List Test Added"));
        // Fontconfig, which Qt asks for each engine's rendering settings, knows the file too.
        QCOMPARE(fontconfigFileFor(QStringLiteral("List Test Added")), file);
        QVERIFY(engineOf(QStringLiteral("DejaVu Sans")) == other);
        ApplicationFontList::remove(id);
    }

    void removedFileLeavesQtAndFontconfig()
    {
        const QRawFont other = engineOf(QStringLiteral("DejaVu Sans"));
        const QString file = fontFileOfFamily(QStringLiteral("List Test Removed"));
        const int id = ApplicationFontList::add(file);
        QVERIFY(id >= 0);
        QVERIFY(engineOf(QStringLiteral("List Test Removed")).isValid());

        ApplicationFontList::remove(id);
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("List Test Removed")));
        QVERIFY(QFontDatabase::applicationFontFamilies(id).isEmpty());
        QVERIFY(fontconfigFileFor(QStringLiteral("List Test Removed")) != file);
        QVERIFY(engineOf(QStringLiteral("DejaVu Sans")) == other);
        // Its slot serves the next file, which is drawn from its own data.
        const QString next = fontFileOfFamily(QStringLiteral("List Test Next"), abeezeeItalic());
        QCOMPARE(ApplicationFontList::add(next), id);
        QCOMPARE(engineOf(QStringLiteral("List Test Next")).fontTable("glyf"), QRawFont(next, 20).fontTable("glyf"));
        ApplicationFontList::remove(id);
        // Removing twice, or an id never given, changes nothing.
        ApplicationFontList::remove(id);
        ApplicationFontList::remove(-1);
        ApplicationFontList::remove(100000);
        QVERIFY(engineOf(QStringLiteral("DejaVu Sans")) == other);
    }

    void removedFileClosesWithItsLastUserWhileOtherFontsKeepTheirEngines()
    {
        const QRawFont other = engineOf(QStringLiteral("DejaVu Sans"));
        const QString file = fontFileOfFamily(QStringLiteral("List Test Closed"));
        const int id = ApplicationFontList::add(file);
        QVERIFY(id >= 0);
        // Drawn as a text item draws it, through the engine that merges in fallback fonts.
        QFont font(QStringLiteral("List Test Closed"));
        font.setPixelSize(20);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Letterwell")) > 0);
        font = QFont();
        // Still drawn from after the removal, as glyphs on screen are until their frame is gone.
        QRawFont user = engineOf(QStringLiteral("List Test Closed"));
        QVERIFY(isMapped(file));

        ApplicationFontList::remove(id);
        QVERIFY(isMapped(file));
        QCOMPARE(user.familyName(), QStringLiteral("List Test Closed"));
        QVERIFY(user.advancesForGlyphIndexes(user.glyphIndexesForString(QStringLiteral("L"))).value(0).x() > 0);
        user = QRawFont();
        QVERIFY(!isMapped(file));
        QVERIFY(engineOf(QStringLiteral("DejaVu Sans")) == other);
    }

    // A text item's font keeps the engine data it was measured with after the font cache lets go
    // of it, and Qt Quick's render thread, measuring the item, throws out engine data of this
    // thread's cache. Had the data kept its engines, their last user would be that thread, which
    // would close the file's face without this thread's FreeType data knowing: the file, opened
    // again here, would meet a face already deleted.
    void removalLetsGoOfTheEnginesAFontStillHolds()
    {
        const QString file = fontFileOfFamily(QStringLiteral("List Test Held"));
        const int id = ApplicationFontList::add(file);
        QVERIFY(id >= 0);
        QFont held(QStringLiteral("List Test Held"));
        held.setPixelSize(20);
        QVERIFY(QFontMetricsF(held).horizontalAdvance(QStringLiteral("Letterwell")) > 0);
        QVERIFY(isMapped(file));

        ApplicationFontList::remove(id);
        QVERIFY(!isMapped(file));
        double heightElsewhere = 0;
        std::thread([held, &heightElsewhere] { heightElsewhere = QFontMetricsF(held).height(); }).join();
        QVERIFY(heightElsewhere > 0);
        QCOMPARE(ApplicationFontList::add(file), id);
        QCOMPARE(engineOf(QStringLiteral("List Test Held")).familyName(), QStringLiteral("List Test Held"));
        QVERIFY(QFontMetricsF(held).horizontalAdvance(QStringLiteral("Letterwell")) > 0);
        ApplicationFontList::remove(id);
        QVERIFY(!isMapped(file));
    }

    void fileQtCannotReadIsNotAdded()
    {
        const QString file = m_folder.filePath(QStringLiteral("not-a-font.ttf"));
        QFile notAFont(file);
        QVERIFY(notAFont.open(QIODevice::WriteOnly));
        notAFont.write(QByteArray(4096, 'x'));
        notAFont.close();
        QCOMPARE(ApplicationFontList::add(file), -1);
        QCOMPARE(ApplicationFontList::add(m_folder.filePath(QStringLiteral("missing.ttf"))), -1);
        QVERIFY(fontconfigFileFor(QStringLiteral("not-a-font")) != file);
    }

    void fontsAddedByQtsOwnCallsStayAlongside()
    {
        // Qt's own call rebuilds the list (other fonts get new engines, which the tests above would
        // see); files added through the adapter are in it afterwards.
        const int ours = ApplicationFontList::add(fontFileOfFamily(QStringLiteral("List Test Ours")));
        const QRawFont other = engineOf(QStringLiteral("DejaVu Sans"));
        const int theirs = QFontDatabase::addApplicationFont(fontFileOfFamily(QStringLiteral("List Test Theirs")));
        QVERIFY(ours >= 0 && theirs >= 0 && ours != theirs);
        QVERIFY(!(engineOf(QStringLiteral("DejaVu Sans")) == other));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("List Test Ours")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("List Test Theirs")));
        ApplicationFontList::remove(ours);
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("List Test Ours")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("List Test Theirs")));
        QFontDatabase::removeApplicationFont(theirs);
    }
};

LETTERWELL_TEST_MAIN(ApplicationFontListTest)
#include "application_font_list_test.moc"
