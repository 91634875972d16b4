// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text shaped with OpenType features by the program itself: without features it lays out as Qt's
// own text engine does (the same glyphs, places and lines, in either direction, wrapped or not);
// with them, the file's other glyphs: tabular figures of one width, a stylistic set's letters,
// fractions.

#include "features/featured_text_layout.h"
#include "font_fixtures.h"
#include "test_environment.h"

#include <QFontDatabase>
#include <QTextLayout>

#include <algorithm>

namespace {

struct PlacedGlyph {
    quint32 id;
    double x;
    double y;
};

QFont fontOf(const QString &family, int pixelSize, double letterSpacing = 0)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// A line's glyphs from left to right.
QList<PlacedGlyph> placed(const QList<QGlyphRun> &runs, double lineTop)
{
    QList<PlacedGlyph> glyphs;
    for (const QGlyphRun &run : runs) {
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            glyphs.append({run.glyphIndexes()[i], run.positions()[i].x(), run.positions()[i].y() - lineTop});
    }
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const PlacedGlyph &a, const PlacedGlyph &b) { return a.x < b.x; });
    return glyphs;
}

struct ReferenceLine {
    qsizetype start;
    qsizetype length;
    double top;
    QList<PlacedGlyph> glyphs;
};

// The lines of Qt's own layout of a plain text as Qt Quick's Text makes it with Text.Wrap: design
// metrics, breaks at word boundaries or anywhere, line breaks as line separators, a right-to-left
// text at the right.
QList<ReferenceLine> qtLines(QString text, const QFont &font, double width)
{
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width > 0 ? width : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QList<ReferenceLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append({line.textStart(), line.textLength(), line.y(), placed(line.glyphRuns(), line.y())});
    }
    return lines;
}

QList<double> advances(const FeaturedTextLayout &layout)
{
    const QList<PlacedGlyph> glyphs = placed(layout.lines().first().glyphRuns, 0);
    QList<double> widths;
    for (qsizetype i = 1; i < glyphs.size(); ++i)
        widths.append(glyphs[i].x - glyphs[i - 1].x);
    return widths;
}

QList<quint32> glyphIds(const FeaturedTextLayout &layout)
{
    QList<quint32> ids;
    for (const FeaturedTextLayout::Line &line : layout.lines()) {
        for (const PlacedGlyph &glyph : placed(line.glyphRuns, line.rect.top()))
            ids.append(glyph.id);
    }
    return ids;
}

} // namespace

class FeaturedTextLayoutTest : public QObject {
    Q_OBJECT

    QString m_montserrat;

private slots:
    void initTestCase()
    {
        const int id = QFontDatabase::addApplicationFontFromData(montserratRegular());
        QVERIFY(id >= 0);
        m_montserrat = QFontDatabase::applicationFontFamilies(id).value(0);
        if (!QFontDatabase::families().contains(u"DejaVu Sans"_qs))
            QSKIP("the right-to-left cases draw in DejaVu Sans (fonts-dejavu-core)");
    }

    void withoutFeaturesAsQtLaysItOut_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("letterSpacing");
        const QString pangram = QStringLiteral("The quick brown fox jumps over the lazy dog.");
        QTest::newRow("one line") << "Montserrat" << pangram << 0.0 << 0.0;
        QTest::newRow("wrapped") << "Montserrat" << pangram << 150.0 << 0.0;
        QTest::newRow("letter spacing") << "Montserrat" << pangram << 180.0 << 1.5;
        QTest::newRow("a word wider than the line")
            << "Montserrat" << u"Incomprehensibilities abound"_qs << 90.0 << 0.0;
        QTest::newRow("line breaks") << "Montserrat" << u"First line\nsecond\n\nlast"_qs << 400.0 << 0.0;
        QTest::newRow("right to left") << "DejaVu Sans" << u"שלום עולם, מה שלומך היום?"_qs << 120.0 << 0.0;
        QTest::newRow("arabic, joined") << "DejaVu Sans" << u"مرحبا بالعالم الجميل"_qs << 400.0 << 0.0;
        QTest::newRow("mixed directions") << "DejaVu Sans" << u"abc שלום 123 עולם def"_qs << 400.0 << 0.0;
        QTest::newRow("right to left, mixed, wrapped") << "DejaVu Sans" << u"שלום abc עולם 2024 ומה"_qs << 80.0 << 0.0;
    }
    void withoutFeaturesAsQtLaysItOut()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, letterSpacing);
        const QFont font = fontOf(family == u"Montserrat" ? m_montserrat : family, 20, letterSpacing);
        FeaturedTextLayout layout(text, font, {});
        layout.layOut(width, 0);
        const QList<ReferenceLine> reference = qtLines(text, font, width);
        QCOMPARE(layout.lines().size(), reference.size());
        for (qsizetype i = 0; i < reference.size(); ++i) {
            const FeaturedTextLayout::Line &line = layout.lines()[i];
            QCOMPARE(line.textStart, reference[i].start);
            QCOMPARE(line.rect.top(), reference[i].top);
            // Qt counts the line separator to the line it ends.
            QVERIFY2(line.textLength == reference[i].length || line.textLength + 1 == reference[i].length,
                     qPrintable(QString::number(line.textLength)));
            const QList<PlacedGlyph> glyphs = placed(line.glyphRuns, line.rect.top());
            const QList<PlacedGlyph> &expected = reference[i].glyphs;
            QCOMPARE(glyphs.size(), expected.size());
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                QCOMPARE(glyphs[g].id, expected[g].id);
                QVERIFY2(std::abs(glyphs[g].x - expected[g].x) < 0.02,
                         qPrintable(QStringLiteral("line %1 glyph %2: %3, Qt %4")
                                        .arg(i)
                                        .arg(g)
                                        .arg(glyphs[g].x)
                                        .arg(expected[g].x)));
                QVERIFY(std::abs(glyphs[g].y - expected[g].y) < 0.02);
            }
        }
    }

    // Tabular figures are all of one width; the proportional ones are not.
    void tabularFiguresShareOneWidth()
    {
        const QFont font = fontOf(m_montserrat, 40);
        FeaturedTextLayout plain(u"0123456789"_qs, font, {});
        plain.layOut(0, 0);
        FeaturedTextLayout tabular(u"0123456789"_qs, font, {u"tnum"_qs});
        tabular.layOut(0, 0);
        const QList<double> proportional = advances(plain);
        QVERIFY(std::adjacent_find(proportional.begin(), proportional.end(), std::not_equal_to<>())
                != proportional.end());
        const QList<double> tabulars = advances(tabular);
        QCOMPARE(tabulars.size(), 9);
        for (double advance : tabulars)
            QCOMPARE(advance, tabulars.first());
    }

    // A stylistic set and fractions draw other glyphs of the file; a feature the file lacks
    // changes nothing.
    void featuresDrawOtherGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("feature");
        QTest::addColumn<bool>("changes");
        QTest::newRow("ss01") << "lazy dog"
                              << "ss01" << true;
        QTest::newRow("frac") << "1/2 3/4"
                              << "frac" << true;
        QTest::newRow("smcp") << "Small caps"
                              << "smcp" << true;
        QTest::newRow("zero, which the file lacks") << "2010"
                                                    << "zero" << false;
    }
    void featuresDrawOtherGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(QString, feature);
        QFETCH(bool, changes);
        const QFont font = fontOf(m_montserrat, 20);
        FeaturedTextLayout plain(text, font, {});
        plain.layOut(0, 0);
        FeaturedTextLayout featured(text, font, {feature});
        featured.layOut(0, 0);
        QCOMPARE(glyphIds(featured) != glyphIds(plain), changes);
    }

    // Lines of a fixed height stand that far apart, each baseline an ascent below its top.
    void fixedLineHeight()
    {
        const QFont font = fontOf(m_montserrat, 20);
        FeaturedTextLayout layout(u"The quick brown fox jumps over the lazy dog."_qs, font, {u"ss01"_qs});
        layout.layOut(150, 33);
        QVERIFY(layout.lines().size() >= 3);
        for (qsizetype i = 0; i < layout.lines().size(); ++i) {
            QCOMPARE(layout.lines()[i].rect.top(), 33.0 * i);
            QCOMPARE(layout.lines()[i].baseline, 33.0 * i + layout.rawFont().ascent());
        }
        QCOMPARE(layout.height(), 33.0 * layout.lines().size());
    }

    // Characters the file lacks are drawn by Qt's own layout (its fallback fonts), in their place.
    void missingCharactersAsQtDrawsThem()
    {
        const QFont font = fontOf(m_montserrat, 20);
        const QString text = u"Zażółć gęślą"_qs;
        FeaturedTextLayout layout(text, font, {u"tnum"_qs});
        layout.layOut(0, 0);
        const QList<QGlyphRun> &runs = layout.lines().first().glyphRuns;
        QVERIFY(std::any_of(runs.begin(), runs.end(),
                            [&](const QGlyphRun &run) { return run.rawFont().familyName() != m_montserrat; }));
        // The text keeps its width: Qt's own layout without features is as wide.
        QTextLayout reference(text, font);
        reference.beginLayout();
        QTextLine line = reference.createLine();
        reference.endLayout();
        QVERIFY(std::abs(layout.naturalWidth() - line.naturalTextWidth()) < 3);
    }
};

LETTERWELL_TEST_MAIN(FeaturedTextLayoutTest)
#include "featured_text_layout_test.moc"
