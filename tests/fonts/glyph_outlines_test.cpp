// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a font's glyphs before the scene graph draws them: genuine files pass, files whose
// outlines crash Qt's distance-field generator are refused, whatever their checksums and the
// sanitizer say.
#include "damaged_fonts.h"
#include "font_fixtures.h"
#include "fonts/downloaded_font_check.h"
#include "fonts/font_sanitizer.h"
#include "fonts/glyph_drawing_check.h"
#include "fonts/glyph_outlines.h"
#include "test_environment.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// What the sanitizer makes of a file, or nothing when it refuses it.
QByteArray sanitized(const QByteArray &font)
{
    QTemporaryDir work;
    QFile input(work.filePath(QStringLiteral("input.ttf")));
    if (!input.open(QIODevice::WriteOnly) || input.write(font) != font.size())
        qFatal("cannot write a font");
    input.close();
    return FontSanitizer(FontSanitizer::installedProgram()).sanitize(input.fileName(), 1 << 24).data;
}

} // namespace

class GlyphOutlinesTest : public QObject {
    Q_OBJECT

    GlyphDrawingCheck m_drawing{GlyphDrawingCheck::installedProgram()};

private slots:
    void initTestCase()
    {
        QVERIFY2(m_drawing.isAvailable(), "letterwell-glyph-check is built beside the tests");
        QVERIFY(!FontSanitizer::installedProgram().isEmpty());
    }

    void genuineFilesPass_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("largeGlyphs");
        QTest::newRow("ABeeZee") << abeezeeRegular() << false;
        QTest::newRow("ABeeZee italic") << abeezeeItalic() << false;
        // Roboto has glyphs taller than the simplifier's safe size: they are drawn to know.
        QTest::newRow("Roboto") << fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf")) << true;
        QTest::newRow("Roboto bold") << fontFile(QStringLiteral(":/fonts/Roboto-Bold.ttf")) << true;
    }
    void genuineFilesPass()
    {
        QFETCH(QByteArray, font);
        QFETCH(bool, largeGlyphs);
        const GlyphOutlines outlines = inspectGlyphOutlines(font);
        QCOMPARE(outlines.problem, QString());
        QVERIFY(outlines.glyphs > 200);
        QCOMPARE(outlines.needsDrawingCheck, largeGlyphs);
        const CheckedGlyphs checked = checkGlyphs(font, m_drawing);
        QCOMPARE(checked.problem, QString());
        QVERIFY(checked.drawn);
    }

    void outlinesTheRendererCannotDrawAreRefused_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : rendererCrashingSeeds)
            QTest::addRow("seed %u", seed) << seed;
    }
    void outlinesTheRendererCannotDrawAreRefused()
    {
        QFETCH(quint32, seed);
        const QByteArray font = sanitized(withFlippedOutlineBits(abeezeeRegular(), 8, seed));
        QVERIFY2(!font.isEmpty(), "the sanitizer takes the crafted file");
        // Either FreeType's view of the outlines refuses it, or the drawing check is needed.
        const GlyphOutlines outlines = inspectGlyphOutlines(font);
        QVERIFY(!outlines.problem.isEmpty() || outlines.needsDrawingCheck);
        const QString problem = checkGlyphs(font, m_drawing).problem;
        QVERIFY2(!problem.isEmpty(), "the crafted file is refused");
        qInfo("%s", qPrintable(problem));
    }

    void withoutTheHelperOnlyFilesOfSmallGlyphsPass()
    {
        const GlyphDrawingCheck missing{QString()};
        QCOMPARE(checkGlyphs(abeezeeRegular(), missing).problem, QString());
        QVERIFY(!checkGlyphs(fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf")), missing).problem.isEmpty());
    }

    void withoutDistanceFieldsLargeGlyphsAreNotDrawn_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("small glyphs") << abeezeeRegular() << true << true;
        QTest::newRow("large glyphs") << fontFile(QStringLiteral(":/fonts/Roboto-Regular.ttf")) << true << false;
        QTest::newRow("no glyph table") << abeezeeRegular().left(sfntDirectoryEnd(abeezeeRegular())) << false << true;
    }
    void withoutDistanceFieldsLargeGlyphsAreNotDrawn()
    {
        // The software renderer: the helper is not run (here it is missing), FreeType's pass still is.
        QFETCH(QByteArray, font);
        QFETCH(bool, passes);
        QFETCH(bool, drawn);
        GlyphDrawingCheck::setDistanceFieldsDrawn(false);
        const auto restore = qScopeGuard([] { GlyphDrawingCheck::setDistanceFieldsDrawn(true); });
        const CheckedGlyphs checked = checkGlyphs(font, GlyphDrawingCheck{QString()});
        QCOMPARE(checked.problem.isEmpty(), passes);
        QCOMPARE(checked.drawn, drawn);
    }

    void brokenFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("no font") << QByteArray("not a font at all");
        QTest::newRow("no glyph table") << abeezeeRegular().left(sfntDirectoryEnd(abeezeeRegular()));
    }
    void brokenFilesAreRefused()
    {
        QFETCH(QByteArray, font);
        QVERIFY(!inspectGlyphOutlines(font).problem.isEmpty());
    }
};

LETTERWELL_TEST_MAIN(GlyphOutlinesTest)

#include "glyph_outlines_test.moc"
