// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The static instances of a variable font at chosen axis values, made from the committed Open Sans
// fixture as the sanitizer writes it: Qt draws them with the advances HarfBuzz gives the variable
// font at the same values; files that cannot be instanced fully are refused without a crash; and
// the variable files a text needs.
#include "catalogue/script_ranges.h"
#include "font_fixtures.h"
#include "fonts/font_sanitizer.h"
#include "fonts/sfnt_format.h"
#include "fonts/sfnt_integrity.h"
#include "fonts/web_font_loader.h"
#include "loopback_http_server.h"
#include "util/drawn_characters.h"
#include "variable_fonts/instance_check.h"
#include "variable_fonts/instance_maker.h"
#include "variable_fonts/static_instance.h"
#include "variable_fonts/variable_file_manifest.h"

#include <QRawFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <hb-ot.h>
#include <hb-subset.h>

namespace {

constexpr qint64 maximumBytes = 16 << 20;
const QString sample = QStringLiteral("Hamburgefonstiv WAVE 0123");

// The fixture as the program caches it: the sanitizer's TrueType file.
QByteArray sanitizedFixture()
{
    QTemporaryFile file;
    if (!file.open() || file.write(openSansVariableLatin()) <= 0 || !file.flush())
        qFatal("cannot write the fixture");
    return FontSanitizer(FontSanitizer::installedProgram()).sanitize(file.fileName(), maximumBytes).data;
}

// A copy of a font with bytes of one table overwritten at an offset into it.
QByteArray withTableBytes(const QByteArray &font, quint32 tag, qsizetype offset, const QByteArray &bytes)
{
    QList<sfnt::TableRecord> tables;
    sfnt::readTableDirectory(font, tables);
    QByteArray changed = font;
    for (const sfnt::TableRecord &table : std::as_const(tables)) {
        if (table.tag == tag)
            changed.replace(table.offset + offset, bytes.size(), bytes);
    }
    return changed;
}

// The same with the directory's length of a table changed.
QByteArray withTableLength(const QByteArray &font, quint32 tag, quint32 length)
{
    const int count = sfnt::readU16(font.constData() + 4);
    QByteArray changed = font;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = sfnt::headerSize + i * sfnt::tableRecordSize;
        if (sfnt::readU32(font.constData() + record) == tag)
            qToBigEndian(length, changed.data() + record + 12);
    }
    return changed;
}

QByteArray bigEndian16(quint16 value)
{
    QByteArray bytes(2, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

bool hasTable(const QByteArray &font, quint32 tag)
{
    QList<sfnt::TableRecord> tables;
    sfnt::readTableDirectory(font, tables);
    return std::any_of(tables.begin(), tables.end(), [&](const sfnt::TableRecord &t) { return t.tag == tag; });
}

// The advances, in font units, HarfBuzz gives the characters of `text` in the variable font at
// `values`.
QList<int> harfBuzzAdvances(const QByteArray &font, const AxisValues &values, const QString &text)
{
    hb_blob_t *blob =
        hb_blob_create(font.constData(), unsigned(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t *face = hb_face_create(blob, 0);
    hb_font_t *hbFont = hb_font_create(face);
    std::vector<hb_variation_t> variations;
    for (const AxisValue &value : values) {
        const QByteArray tag = value.tag.toLatin1();
        variations.push_back({hb_tag_from_string(tag.constData(), 4), float(value.value)});
    }
    hb_font_set_variations(hbFont, variations.data(), unsigned(variations.size()));
    QList<int> advances;
    for (char32_t c : text.toUcs4()) {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(hbFont, c, &glyph);
        advances.append(hb_font_get_glyph_h_advance(hbFont, glyph));
    }
    hb_font_destroy(hbFont);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return advances;
}

// The advances Qt draws the characters of `text` with in a static font, in font units.
QList<int> qtAdvances(const QByteArray &font, const QString &text)
{
    const QRawFont probe(font, 12);
    const QRawFont raw(font, probe.unitsPerEm(), QFont::PreferNoHinting);
    QList<int> advances;
    for (const QPointF &advance :
         raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text), QRawFont::UseDesignMetrics))
        advances.append(qRound(advance.x()));
    return advances;
}

} // namespace

class VariableFontsTest : public QObject {
    Q_OBJECT

    QByteArray m_variable;
    FontSanitizer m_sanitizer{FontSanitizer::installedProgram()};
    GlyphDrawingCheck m_drawing{GlyphDrawingCheck::installedProgram()};
    FontChecks checks() const { return {m_sanitizer, m_drawing}; }

private slots:
    void initTestCase()
    {
        if (!m_sanitizer.isAvailable())
            QFAIL("ots-sanitize is missing (Debian package opentype-sanitizer; scripts/install-deps installs it)");
        m_variable = sanitizedFixture();
        QVERIFY(hasTable(m_variable, sfnt::tag("fvar")));
    }

    // An instance passes the checks of a downloaded file, varies no more, and Qt draws it with the
    // variable font's own advances at the same values, within the rounding of a font unit. A value
    // beyond an axis's range is drawn at the range's end, and an axis left out at its default.
    void instanceDrawsAsTheVariableFontAtItsValues_data()
    {
        QTest::addColumn<AxisValues>("values");
        QTest::addColumn<AxisValues>("drawnAs");
        const AxisValues defaults = {{u"wdth"_qs, 100}, {u"wght"_qs, 400}};
        QTest::newRow("defaults") << defaults << defaults;
        QTest::newRow("condensed light") << AxisValues{{u"wdth"_qs, 75}, {u"wght"_qs, 300}}
                                         << AxisValues{{u"wdth"_qs, 75}, {u"wght"_qs, 300}};
        QTest::newRow("between the masters") << AxisValues{{u"wdth"_qs, 87.5}, {u"wght"_qs, 650.5}}
                                             << AxisValues{{u"wdth"_qs, 87.5}, {u"wght"_qs, 650.5}};
        QTest::newRow("weight alone") << AxisValues{{u"wght"_qs, 800}}
                                      << AxisValues{{u"wdth"_qs, 100}, {u"wght"_qs, 800}};
        QTest::newRow("beyond the ranges, and an axis the font lacks")
            << AxisValues{{u"wdth"_qs, 40}, {u"wght"_qs, 1000}, {u"GRAD"_qs, 50}}
            << AxisValues{{u"wdth"_qs, 75}, {u"wght"_qs, 800}};
    }

    void instanceDrawsAsTheVariableFontAtItsValues()
    {
        QFETCH(AxisValues, values);
        QFETCH(AxisValues, drawnAs);
        const StaticInstance instance = checkMadeFont(makeStaticInstance(m_variable, values), checks(), maximumBytes);
        QVERIFY2(instance.made(), qPrintable(instance.problem));
        for (const char *table : {"fvar", "gvar", "HVAR", "avar"})
            QVERIFY2(!hasTable(instance.font, sfnt::readU32(table)), table);
        const QList<int> drawn = qtAdvances(instance.font, sample);
        const QList<int> expected = harfBuzzAdvances(m_variable, drawnAs, sample);
        QCOMPARE(drawn.size(), expected.size());
        for (qsizetype i = 0; i < drawn.size(); ++i)
            QVERIFY2(qAbs(drawn[i] - expected[i]) <= 1,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(sample[i]).arg(drawn[i]).arg(expected[i])));
        // The width axis does move the text.
        if (drawnAs.front().value < 100) {
            const QList<int> wide = harfBuzzAdvances(m_variable, {{u"wdth"_qs, 100}, drawnAs.back()}, sample);
            QVERIFY(std::accumulate(drawn.begin(), drawn.end(), 0)
                    < std::accumulate(wide.begin(), wide.end(), 0) * 0.95);
        }
    }

    // Files that cannot give a whole instance are refused with a reason and without a crash; a
    // damage HarfBuzz reads around gives an instance that still passes every check.
    void unusableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("refused");
        const QByteArray font = sanitizedFixture();
        QTest::newRow("fvar counting more axes than it holds")
            << withTableBytes(font, sfnt::tag("fvar"), 8, bigEndian16(0xFFFF)) << true;
        QTest::newRow("fvar cut short") << withTableLength(font, sfnt::tag("fvar"), 10) << true;
        QTest::newRow("a static font") << abeezeeRegular() << true;
        QTest::newRow("the web font itself") << openSansVariableLatin() << true;
        QTest::newRow("no font") << QByteArray("not a font at all") << true;
        QTest::newRow("nothing") << QByteArray() << true;
        QTest::newRow("an axis named twice") << withTableBytes(font, sfnt::tag("fvar"), 16 + 20, "wght") << false;
        QTest::newRow("gvar counting other axes")
            << withTableBytes(font, sfnt::tag("gvar"), 4, bigEndian16(1)) << false;
    }

    void unusableFilesAreRefused()
    {
        QFETCH(QByteArray, font);
        QFETCH(bool, refused);
        const StaticInstance instance =
            checkMadeFont(makeStaticInstance(font, {{u"wdth"_qs, 80}, {u"wght"_qs, 600}}), checks(), maximumBytes);
        QCOMPARE(!instance.made(), refused);
        QCOMPARE(instance.problem.isEmpty(), !refused);
    }

    // An instance with an axis left unpinned still varies, in a way the sanitizer refuses: the
    // checks of a made font never let it through.
    void partlyPinnedInstanceIsRefused()
    {
        hb_blob_t *blob = hb_blob_create(m_variable.constData(), unsigned(m_variable.size()), HB_MEMORY_MODE_READONLY,
                                         nullptr, nullptr);
        hb_face_t *face = hb_face_create(blob, 0);
        hb_subset_input_t *input = hb_subset_input_create_or_fail();
        hb_set_add_range(hb_subset_input_glyph_set(input), 0, hb_face_get_glyph_count(face) - 1);
        hb_subset_input_pin_axis_location(input, face, HB_TAG('w', 'g', 'h', 't'), 600);
        hb_face_t *partial = hb_subset_or_fail(face, input);
        QVERIFY(partial);
        hb_blob_t *written = hb_face_reference_blob(partial);
        unsigned length = 0;
        const char *data = hb_blob_get_data(written, &length);
        const StaticInstance made{QByteArray(data, qsizetype(length)), {}};
        hb_blob_destroy(written);
        hb_face_destroy(partial);
        hb_subset_input_destroy(input);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        QVERIFY(made.made());
        const StaticInstance checked = checkMadeFont(made, checks(), maximumBytes);
        QVERIFY(!checked.made());
        QVERIFY2(checked.problem.contains(u"sanitizer"), qPrintable(checked.problem));
    }

    // A variable file arrives as the service serves it, a WOFF2 web font: the sanitizer reads it
    // and hands out a TrueType font that still varies, which is what the cache keeps. Without the
    // sanitizer nothing could read it, and it is refused.
    void webFontsAreReadByTheSanitizer_data()
    {
        QTest::addColumn<bool>("sanitizer");
        QTest::newRow("sanitizer") << true;
        QTest::newRow("no sanitizer") << false;
    }

    void webFontsAreReadByTheSanitizer()
    {
        QFETCH(bool, sanitizer);
        const QString address = u"/s/opensans/v44/latin.woff2"_qs;
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.serve(address, LoopbackHttpServer::ok(openSansVariableLatin(), "font/woff2"));
        QTemporaryDir cache;
        WebFontSources sources{FontManifest::parse({}), cache.path(), server.baseUrl()};
        sources.sanitizer = sanitizer ? m_sanitizer.program() : QString();
        WebFontLoader loader(sources);
        QByteArray font;
        QString problem;
        bool answered = false;
        loader.fetchFile(address, &loader, [&](const QByteArray &data, const QString &why) {
            font = data;
            problem = why;
            answered = true;
        });
        QTRY_VERIFY(answered);
        if (!sanitizer) {
            QVERIFY(font.isEmpty());
            return;
        }
        QVERIFY2(isIntactSfnt(font), qPrintable(problem));
        QVERIFY(hasTable(font, sfnt::tag("fvar")) && hasTable(font, sfnt::tag("gvar")));
        const auto cached = FontDiskCache(cache.path()).read(address);
        QVERIFY(cached && cached->font == font);
    }

    // A slider's moves are coalesced: of a burst of wishes, the first is made at once and only the
    // last of the rest after it; each set has the instance of every source, at its values.
    void wishesAreCoalescedAndTheLastIsMade()
    {
        InstanceMaker maker(m_sanitizer, m_drawing, maximumBytes);
        QSignalSpy made(&maker, &InstanceMaker::made);
        const QList<VariableSource> sources = {{u"/s/opensans/v44/latin.woff2"_qs, m_variable}};
        for (int weight = 300; weight <= 800; weight += 50)
            maker.make(sources, {{u"wght"_qs, double(weight)}});
        QTRY_VERIFY(!maker.busy());
        QCOMPARE(made.size(), 2);
        QCOMPARE(made[0][1].value<AxisValues>(), (AxisValues{{u"wght"_qs, 300}}));
        QCOMPARE(made[1][1].value<AxisValues>(), (AxisValues{{u"wght"_qs, 800}}));
        const auto instances = made[1][0].value<QList<MadeInstance>>();
        QCOMPARE(instances.size(), 1);
        QCOMPARE(instances[0].key, InstanceMaker::instanceKey(sources[0].address, {{u"wght"_qs, 800}}));
        QVERIFY(!instances[0].font.file().isEmpty() || !instances[0].font.data().isEmpty());
    }

    // The files a text needs: the subsets holding its characters, most first, and the cut without
    // a range always; an upright and an italic set per family.
    void filesForATextFollowTheSubsetRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("subsets");
        QTest::newRow("Latin") << u"Hello"_qs << QStringList{u"latin"_qs};
        QTest::newRow("mostly Cyrillic") << u"Привет, Bob"_qs << QStringList{u"cyrillic"_qs, u"latin"_qs};
        QTest::newRow("Vietnamese") << u"Việt"_qs << QStringList{u"latin"_qs, u"vietnamese"_qs};
        QTest::newRow("no subset holds it") << u"日本"_qs << QStringList{};
    }

    void filesForATextFollowTheSubsetRanges()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, subsets);
        const VariableFileManifest manifest = VariableFileManifest::parse(
            "Sample "
            "Sans\tcyrillic=/s/a/c.woff2\tlatin=/s/a/l.woff2\tvietnamese=/s/a/v.woff2\titalic:latin=/s/a/il.woff2\n"
            "Whole Sans\tfallback=/s/w/f.woff2\tbroken\tlatin=relative.woff2\n");
        QStringList needed;
        for (const VariableFontFile &file :
             filesForText(manifest.files(u"Sample Sans"_qs, false), drawnCharacters(text), ScriptRanges::shipped()))
            needed.append(file.subset);
        QCOMPARE(needed, subsets);
        QCOMPARE(manifest.files(u"Sample Sans"_qs, true),
                 (QList<VariableFontFile>{{u"latin"_qs, u"/s/a/il.woff2"_qs}}));
        QVERIFY(!manifest.hasItalics(u"Whole Sans"_qs));
        const QList<VariableFontFile> whole = manifest.files(u"Whole Sans"_qs, false);
        QCOMPARE(whole, (QList<VariableFontFile>{{u"fallback"_qs, u"/s/w/f.woff2"_qs}}));
        QCOMPARE(filesForText(whole, drawnCharacters(text), ScriptRanges::shipped()), whole);
    }
};

LETTERWELL_TEST_MAIN(VariableFontsTest)
#include "variable_fonts_test.moc"
