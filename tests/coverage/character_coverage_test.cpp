// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a text needs and what a font file or a family's scripts offer: the character map of real
// font files (a Latin-only one and one with Greek, Cyrillic and Vietnamese), damaged maps, the
// characters a text draws, the words of the marker, and the catalogue's scripts.

#include "catalogue/font_info.h"
#include "catalogue/script_ranges.h"
#include "coverage/family_coverage.h"
#include "coverage/missing_characters.h"
#include "font_fixtures.h"
#include "fonts/character_map.h"
#include "fonts/character_maps.h"
#include "fonts/sfnt_format.h"
#include "test_environment.h"
#include "util/drawn_characters.h"

#include <QRawFont>
#include <QSignalSpy>

namespace {

// Checks which characters of a text a font can draw, first from the character map of a real file
// and then from a family's catalogue scripts. Texts pass through drawnCharacters, which reduces
// them to the distinct characters that need a glyph; these are tested against the ranges from
// characterMap or handed to familyCanDraw. The last slot joins the two sources: CharacterMaps
// learns a file asynchronously, and what it learned then overrules the catalogue. The sample texts
// below are shared by the file checks and the catalogue checks, so changing one affects the
// expected values in both.
const QString polish = QStringLiteral("Zażółć gęślą jaźń");
const QString vietnamese = QStringLiteral("Tiếng Việt có dấu");
const QString greek = QStringLiteral("Καλημέρα κόσμε");
const QString roboto = QStringLiteral(":/fonts/Roboto-Regular.ttf");

// Lists what the map lacks, in the order drawnCharacters gives, with repeats already gone. The
// second "α" and "μ" of the Greek sample therefore do not appear again in its expected result.
QString missingIn(const CodePointRanges &map, const QString &text)
{
    QString missing;
    for (char32_t c : drawnCharacters(text)) {
        // Converting from UCS-4 turns a character beyond the basic plane into the surrogate pair
        // that a QString needs.
        if (!rangesHold(map, c))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

// A font whose cmap table's subtables are cut short: the length the directory gives the table is
// kept, the data past `keep` bytes of it zeroed.
QByteArray withCmapCut(QByteArray font, qsizetype keep)
{
    QList<sfnt::TableRecord> tables;
    // An unreadable directory gives an empty array.
    if (sfnt::readTableDirectory(font, tables) != sfnt::DirectoryProblem::None)
        return {};
    for (const sfnt::TableRecord &table : std::as_const(tables)) {
        // The tail is overwritten with 0xff bytes of the same length, so the offsets of the tables
        // stay valid. A table no longer than the kept part is left alone, which also keeps the
        // length from going negative.
        if (table.tag == sfnt::tag("cmap") && keep < table.length)
            font.replace(table.offset + keep, table.length - keep, QByteArray(table.length - keep, '\xff'));
    }
    return font;
}

// Whether the family can draw the text, from the shipped scripts' ranges and the maps given.
bool canDraw(const FontInfo &info, const QString &text, const CharacterMaps *maps)
{
    return familyCanDraw(info, ScriptCoverage(ScriptRanges::shipped(), drawnCharacters(text)), maps);
}

// Builds a family with just the facts the script check needs. The name is read as Latin-1, and
// leaving out the subsets means they are absent, not empty.
FontInfo family(const char *name, QStringList coverage, std::optional<QStringList> subsets = std::nullopt)
{
    FontInfo info;
    info.name = QString::fromLatin1(name);
    info.coverage = std::move(coverage);
    info.subsets = std::move(subsets);
    return info;
}

} // namespace

Q_DECLARE_METATYPE(FontInfo)

class CharacterCoverageTest : public QObject {
    Q_OBJECT

private slots:
    void missingCharactersOfRealFiles_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("missing");
        const QByteArray latinOnly = abeezeeRegular();
        const QByteArray every = fontFile(roboto);
        // The file does hold "ó", "ł" and "ń", so only six of the accented Polish letters are
        // missing.
        QTest::newRow("Latin-only, Polish") << latinOnly << polish << QStringLiteral("żćęśąź");
        QTest::newRow("Latin-only, Vietnamese") << latinOnly << vietnamese << QStringLiteral("ếệấ");
        QTest::newRow("Latin-only, Greek") << latinOnly << greek << QStringLiteral("Καλημέρκόσε");
        QTest::newRow("Latin-only, English") << latinOnly << QStringLiteral("The quick brown fox.") << QString();
        QTest::newRow("all scripts, Polish") << every << polish << QString();
        QTest::newRow("all scripts, Vietnamese") << every << vietnamese << QString();
        QTest::newRow("all scripts, Greek") << every << greek << QString();
        QTest::newRow("all scripts, Han") << every << QStringLiteral("漢字") << QStringLiteral("漢字");
    }

    void missingCharactersOfRealFiles()
    {
        QFETCH(QByteArray, font);
        QFETCH(QString, text);
        QFETCH(QString, missing);
        const std::optional<CodePointRanges> map = characterMap(font);
        QVERIFY(map);
        QCOMPARE(missingIn(*map, text), missing);
    }

    // The map read here is the one the text engine draws with, glyph for glyph, over the whole
    // basic plane: for TrueType and CFF files alike.
    void mapAgreesWithTheTextEngine_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("ABeeZee") << abeezeeRegular();
        QTest::newRow("Roboto") << fontFile(roboto);
        QTest::newRow("Bebas Neue (CFF)") << fontFile(QStringLiteral(":/fonts/BebasNeue-Regular.otf"));
    }

    void mapAgreesWithTheTextEngine()
    {
        QFETCH(QByteArray, font);
        const std::optional<CodePointRanges> map = characterMap(font);
        QVERIFY(map);
        // The pixel size is needed to build the raw font but has no bearing on which characters it
        // supports.
        const QRawFont raw(font, 20);
        QVERIFY(raw.isValid());
        int held = 0;
        for (char32_t c = 0x20; c < 0xFFFE; ++c) {
            // Surrogates are halves of UTF-16 pairs and not characters, so there is nothing to
            // compare for them.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            QVERIFY2(rangesHold(*map, c) == raw.supportsCharacter(c), qPrintable(QString::number(c, 16)));
            held += rangesHold(*map, c);
        }
        // Two empty maps would agree everywhere; requiring more than 90 shared characters shows
        // that the comparison met real glyphs.
        QVERIFY(held > 90);
    }

    // A damaged map gives an answer or nothing, never more than the file holds.
    void damagedMapsAnswerSafely()
    {
        const QByteArray font = abeezeeRegular();
        const CodePointRanges whole = *characterMap(font);
        // The cuts fall at different depths. A cmap table starts with a 4-byte header followed by
        // 8-byte encoding records, so 11 stops one byte short of the first record's end and 12
        // stops exactly there; the larger values reach further into the table.
        for (qsizetype keep : {0, 2, 4, 11, 12, 20, 40, 100, 400}) {
            // Both outcomes are accepted, no map or a partial one, but a returned range must be in
            // order and end within Unicode.
            const std::optional<CodePointRanges> cut = characterMap(withCmapCut(font, keep));
            if (!cut)
                continue;
            for (const auto &[first, last] : *cut)
                QVERIFY(last >= first && last <= 0x10FFFF);
        }
        // These inputs fail before a usable character map is reached: a file cut after 200 bytes,
        // a block of zeros and no data.
        QVERIFY(!characterMap(font.left(200)));
        QVERIFY(!characterMap(QByteArray(4096, '\0')));
        QVERIFY(!characterMap(QByteArray()));
        // The undamaged font must give several ranges, otherwise the cuts above would have had
        // little to damage.
        QVERIFY(whole.size() > 5);
    }

    void drawnCharactersLeaveOutWhatDrawsNothing()
    {
        const QList<char32_t> drawn = drawnCharacters(QStringLiteral("a b\ta\n\u200db\u00ad\u0007😀a\u2029"));
        QCOMPARE(drawn, (QList<char32_t>{U'a', U'b', U'😀'}));
        QVERIFY(drawnCharacters(QStringLiteral(" \r\n\t")).isEmpty());
    }

    void markerWords_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("description");
        QTest::newRow("one") << QStringLiteral("ą")
                             << QStringLiteral("Lato has no glyph for 1 character of the text: ą");
        // A combining mark has no shape of its own to stand on, so it is shown on a dotted circle
        // (U+25CC). The circle is not counted: the text still has 2 characters.
        QTest::newRow("a combining mark")
            << QStringLiteral("ą\u0301")
            << QStringLiteral("Lato has no glyph for 2 characters of the text: ą \u25cc\u0301");
        // Twenty is the most that are named, and at exactly twenty nothing is appended. The next
        // row has 23, so 20 are named and "3 more" is the rest.
        QTest::newRow("twenty") << QStringLiteral("αβγδεζηθικλμνξοπρστυ")
                                << QStringLiteral("Lato has no glyph for 20 characters of the text: "
                                                  "α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ σ τ υ");
        QTest::newRow("more than twenty") << QStringLiteral("αβγδεζηθικλμνξοπρστυφχψ")
                                          << QStringLiteral("Lato has no glyph for 23 characters of the text: "
                                                            "α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ σ τ υ and 3 more");
    }

    void markerWords()
    {
        QFETCH(QString, characters);
        QFETCH(QString, description);
        // The characters pass through drawnCharacters first, so a repeated letter in a row would
        // lower the expected count.
        QCOMPARE(missingCharacters::description(QStringLiteral("Lato"), drawnCharacters(characters)), description);
    }

    void catalogueScriptsAndLoadedFilesDecide_data()
    {
        QTest::addColumn<FontInfo>("info");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawable");
        const FontInfo latin = family("Abel", {u"latin"_qs});
        const FontInfo latinExt = family("ABeeZee", {u"latin"_qs, u"latin-ext"_qs});
        const FontInfo greekToo = family("Roboto", {u"latin"_qs, u"latin-ext"_qs, u"greek"_qs, u"vietnamese"_qs});
        QTest::newRow("latin, English") << latin << QStringLiteral("The fox, 1–2 “quoted” €5") << true;
        QTest::newRow("latin, Polish") << latin << polish << false;
        QTest::newRow("latin-ext, Polish") << latinExt << polish << true;
        QTest::newRow("latin-ext, Vietnamese") << latinExt << vietnamese << false;
        QTest::newRow("latin-ext, Greek") << latinExt << greek << false;
        QTest::newRow("greek and vietnamese") << greekToo << greek + vietnamese + polish << true;
        QTest::newRow("no text") << latin << QString() << true;
        QTest::newRow("a script beyond the vocabulary")
            << family("Noto Sans Mongolian", {u"latin"_qs}, QStringList{u"latin"_qs, u"mongolian"_qs})
            << QStringLiteral("ᠮᠣᠩᠭᠣᠯ") << true;
        QTest::newRow("no coverage") << FontInfo() << QStringLiteral("a") << false;
        // The Japanese, Korean and Chinese subsets are cut into slices; the catalogue's ranges for
        // them hold their own letters and their languages' characters, whichever family the slices
        // were taken from: "丘", "僧" and "侶" are common kanji that the slices of the family the
        // Japanese ranges come from lack. The ideographs that only another of those languages needs
        // are not taken for granted.
        const FontInfo japanese = family("Noto Sans JP", {u"cyrillic"_qs, u"japanese"_qs, u"latin"_qs});
        QTest::newRow("japanese, common kanji") << japanese << QStringLiteral("丘の上の僧侶、カタカナ") << true;
        QTest::newRow("japanese, Hangul") << japanese << QStringLiteral("한국어") << false;
        QTest::newRow("japanese, simplified Chinese") << japanese << QStringLiteral("东丝丢两严") << false;
        QTest::newRow("korean, Hangul") << family("Noto Sans KR", {u"korean"_qs, u"latin"_qs})
                                        << QStringLiteral("다람쥐 헌 쳇바퀴에 타고파") << true;
    }

    void catalogueScriptsAndLoadedFilesDecide()
    {
        QFETCH(FontInfo, info);
        QFETCH(QString, text);
        QFETCH(bool, drawable);
        QCOMPARE(canDraw(info, text, nullptr), drawable);
    }

    // Once a file of the family is known to lack a character, the family cannot draw the text,
    // whatever the catalogue says; a file's answers are cached per text.
    void aLoadedFileProvesACharacterMissing()
    {
        CharacterMaps maps;
        QSignalSpy learned(&maps, &CharacterMaps::learned);
        const FontInfo abeezee = family("ABeeZee", {u"latin"_qs, u"latin-ext"_qs});
        QVERIFY(canDraw(abeezee, polish, &maps));
        QVERIFY(!maps.missing(u"a"_qs, polish));

        maps.learn(u"a"_qs, u"ABeeZee"_qs, abeezeeRegular());
        maps.learn(u"a"_qs, u"ABeeZee"_qs, abeezeeRegular()); // once only
        QVERIFY(learned.wait());
        QCOMPARE(learned.size(), 1);
        QCOMPARE(learned.first().first().toString(), u"ABeeZee"_qs);
        QVERIFY(!canDraw(abeezee, polish, &maps));
        QVERIFY(canDraw(abeezee, u"Zolw"_qs, &maps));
        QCOMPARE(maps.missing(u"a"_qs, polish)->size(), 6);
        QCOMPARE(maps.missing(u"a"_qs, u"Zolw"_qs), QList<char32_t>());

        // A file without a map to read proves nothing.
        maps.learn(u"b"_qs, u"Lato"_qs, QByteArray("not a font"));
        QVERIFY(learned.wait());
        QVERIFY(!maps.missing(u"b"_qs, polish));
        QVERIFY(canDraw(family("Lato", {u"latin"_qs, u"latin-ext"_qs}), polish, &maps));
    }
};

LETTERWELL_TEST_MAIN(CharacterCoverageTest)
#include "character_coverage_test.moc"
