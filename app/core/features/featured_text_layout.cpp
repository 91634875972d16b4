// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "featured_text_layout.h"

#include "fonts/harfbuzz_pointer.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <fribidi.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>

// The HarfBuzz face of one font file, read from the tables of the QRawFont Qt draws it with, so
// that HarfBuzz's glyphs are the very glyphs of that file. Faces are shared by every layout of
// the same file while one lives.
struct FeaturedTextLayout::Face {
    QRawFont raw; // the tables' source
    HarfBuzzPointer<hb_face_t, hb_face_destroy> face;

    explicit Face(const QRawFont &font) : raw(font), face(hb_face_create_for_tables(&Face::table, this, nullptr))
    {
        hb_face_set_upem(face.get(), unsigned(raw.unitsPerEm()));
    }
    Face(const Face &) = delete;
    Face &operator=(const Face &) = delete;

    // HarfBuzz asks for each table once and keeps it with the face.
    static hb_blob_t *table(hb_face_t *, hb_tag_t tag, void *data)
    {
        char name[4];
        hb_tag_to_string(tag, name);
        auto *bytes = new QByteArray(static_cast<Face *>(data)->raw.fontTable(name));
        if (bytes->isEmpty()) {
            delete bytes;
            return nullptr;
        }
        return hb_blob_create(bytes->constData(), unsigned(bytes->size()), HB_MEMORY_MODE_READONLY, bytes,
                              [](void *kept) { delete static_cast<QByteArray *>(kept); });
    }

    // The face of a raw font's file: the one a living layout already uses, or a new one. A font
    // drawn in several sizes has one face.
    static std::shared_ptr<Face> of(const QRawFont &raw)
    {
        static QHash<QString, std::weak_ptr<Face>> faces;
        const QString key = raw.familyName() + u'\n' + raw.styleName() + u'\n' + QString::number(raw.weight()) + u'\n'
            + QString::number(int(raw.style()));
        if (std::shared_ptr<Face> living = faces.value(key).lock())
            return living;
        for (auto it = faces.begin(); it != faces.end();)
            it = it->expired() ? faces.erase(it) : std::next(it);
        auto face = std::make_shared<Face>(raw);
        faces.insert(key, face);
        return face;
    }
};

namespace {

constexpr quint32 fallbackGlyph = std::numeric_limits<quint32>::max();

// Glyph advances as Qt's text engine takes them for Qt Quick's text (its font engine's design
// metrics, in 64ths of a pixel), for HarfBuzz to position with; everything else HarfBuzz reads
// from the file.
void qtAdvances(hb_font_t *, void *data, unsigned count, const hb_codepoint_t *glyphs, unsigned glyphStride,
                hb_position_t *advances, unsigned advanceStride, void *)
{
    const auto *raw = static_cast<const QRawFont *>(data);
    for (unsigned i = 0; i < count; ++i) {
        const auto glyph = quint32(*glyphs);
        QPointF advance;
        raw->advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
        *advances = hb_position_t(std::lround(advance.x() * 64));
        glyphs = reinterpret_cast<const hb_codepoint_t *>(reinterpret_cast<const char *>(glyphs) + glyphStride);
        advances = reinterpret_cast<hb_position_t *>(reinterpret_cast<char *>(advances) + advanceStride);
    }
}

using Font = HarfBuzzPointer<hb_font_t, hb_font_destroy>;

// A HarfBuzz font on a face at a raw font's size, with Qt's advances.
Font shapingFont(hb_face_t *face, const QRawFont &raw)
{
    static hb_font_funcs_t *funcs = [] {
        hb_font_funcs_t *made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advances_func(made, qtAdvances, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    // Positions in 64ths of a pixel, as Qt's own.
    const int scale = int(std::lround(raw.pixelSize() * 64));
    const Font file(hb_font_create(face));
    hb_font_set_scale(file.get(), scale, scale);
    Font font(hb_font_create_sub_font(file.get()));
    hb_font_set_funcs(font.get(), funcs, const_cast<QRawFont *>(&raw), nullptr);
    return font;
}

struct Glyph {
    quint32 id = 0;        // fallbackGlyph: the characters of a fallback block
    qsizetype cluster = 0; // the UTF-16 index, in the paragraph, of its cluster's first character
    double advance = 0;
    double xOffset = 0;
    double yOffset = 0;
    int fallback = -1; // the block it stands for
};

// Characters the file has no glyph for, as Qt draws them: laid out by Qt, in the font and its
// fallbacks, on a baseline at 0.
struct FallbackBlock {
    QList<QGlyphRun> runs;
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

// One direction and one script of a paragraph, shaped; its glyphs in visual order.
struct Run {
    qsizetype start = 0;
    qsizetype end = 0;
    int level = 0;
    std::vector<Glyph> glyphs;
};

bool drawsNothing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format;
}

// A script that takes the script of its neighbours.
bool inheritsScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Qt's text engine gives a line the height of its fonts' ascent plus descent, rounded up to whole
// pixels (QTextLine::height).
double naturalLineHeight(double ascent, double descent) { return std::ceil(ascent + descent); }

} // namespace

struct FeaturedTextLayout::Paragraph {
    qsizetype start = 0; // in the text
    QString text;
    std::vector<int> levels;      // per UTF-16 index
    std::vector<double> advances; // per UTF-16 index: the advance of the cluster it starts
    std::vector<double> before;   // advances summed before each index, and after the last
    std::vector<Run> runs;        // in logical order
    std::vector<FallbackBlock> fallbacks;
    std::vector<qsizetype> breaks;    // where a line may end, ascending, the paragraph's end last
    std::vector<qsizetype> graphemes; // the ends of its graphemes, ascending

    double width(qsizetype from, qsizetype to) const { return before[size_t(to)] - before[size_t(from)]; }
    // The width of a line from `from` to `to`, trailing white space left out (it hangs in the
    // margin, as in Qt).
    double contentWidth(qsizetype from, qsizetype to) const
    {
        while (to > from && text.at(to - 1).isSpace())
            --to;
        return width(from, to);
    }
};

namespace {

using Paragraph = FeaturedTextLayout::Paragraph;

std::vector<qsizetype> boundaries(QTextBoundaryFinder::BoundaryType type, const QString &text, bool breaksOnly)
{
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(type, text);
    while (finder.toNextBoundary() > 0) {
        if (!breaksOnly || (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity))
            ends.push_back(finder.position());
    }
    if (ends.empty() || ends.back() != text.size())
        ends.push_back(text.size());
    return ends;
}

// The bidirectional levels of a paragraph's UTF-16 units, in a paragraph of the given direction.
std::vector<int> bidiLevels(const QString &text, const QList<uint> &codePoints, bool rightToLeft)
{
    const auto length = FriBidiStrIndex(codePoints.size());
    std::vector<FriBidiCharType> types(static_cast<size_t>(length));
    std::vector<FriBidiBracketType> brackets(static_cast<size_t>(length));
    std::vector<FriBidiLevel> levels(static_cast<size_t>(length), rightToLeft ? 1 : 0);
    const auto *characters = reinterpret_cast<const FriBidiChar *>(codePoints.constData());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), FriBidiLevel(rightToLeft ? 1 : 0));
    std::vector<int> units;
    units.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        units.push_back(levels[size_t(i)]);
        if (codePoints[i] > 0xffff)
            units.push_back(levels[size_t(i)]);
    }
    return units;
}

// Each UTF-16 unit's script, characters of no script of their own taking the one before them
// (or, at the start, the first one after).
std::vector<hb_script_t> scripts(const QList<uint> &codePoints)
{
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> perPoint;
    perPoint.reserve(size_t(codePoints.size()));
    for (uint c : codePoints)
        perPoint.push_back(hb_unicode_script(unicode, c));
    hb_script_t current = HB_SCRIPT_COMMON;
    const auto first = std::find_if(perPoint.begin(), perPoint.end(), [](hb_script_t s) { return !inheritsScript(s); });
    if (first != perPoint.end())
        current = *first;
    std::vector<hb_script_t> units;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (!inheritsScript(perPoint[size_t(i)]))
            current = perPoint[size_t(i)];
        units.push_back(current);
        if (codePoints[i] > 0xffff)
            units.push_back(current);
    }
    return units;
}

FallbackBlock fallbackBlock(const QString &characters, const QFont &font)
{
    QTextLayout layout(characters, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(characters.size()));
    layout.endLayout();
    FallbackBlock block;
    block.width = line.horizontalAdvance();
    block.ascent = line.ascent();
    block.descent = line.descent();
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
        block.runs.append(run);
    }
    return block;
}

// Shapes one run of a paragraph: its glyphs in visual order, characters the file lacks gathered
// into fallback blocks, and the advance of every cluster (letter spacing included) noted.
void shapeRun(Paragraph &paragraph, Run &run, hb_font_t *font, const std::vector<hb_feature_t> &features,
              hb_script_t script, const QFont &qtFont, double letterSpacing)
{
    const HarfBuzzPointer<hb_buffer_t, hb_buffer_destroy> owned(hb_buffer_create());
    hb_buffer_t *buffer = owned.get();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(paragraph.text.utf16()), int(paragraph.text.size()),
                        unsigned(run.start), int(run.end - run.start));
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, hb_language_get_default());
    hb_shape(font, buffer, features.data(), unsigned(features.size()));
    unsigned count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);

    // A cluster is missing when its glyphs are all the file's missing glyph and it draws
    // something.
    QHash<qsizetype, bool> clusterMissing;
    for (unsigned i = 0; i < count; ++i) {
        const auto cluster = qsizetype(infos[i].cluster);
        const bool missing = infos[i].codepoint == 0 && !drawsNothing(paragraph.text.at(cluster).unicode());
        clusterMissing[cluster] = clusterMissing.value(cluster, true) && missing;
    }
    // Consecutive missing clusters in logical order make one block, drawn where its first glyph
    // stands in visual order; a place where a line may break ends a block, so that such text
    // wraps as Qt's.
    QList<qsizetype> clusters = clusterMissing.keys();
    std::sort(clusters.begin(), clusters.end());
    QHash<qsizetype, int> blockOf;
    QHash<int, qsizetype> blockStarts;
    const auto breaksBetween = [&](qsizetype from, qsizetype to) {
        return std::any_of(paragraph.breaks.begin(), paragraph.breaks.end(),
                           [&](qsizetype ending) { return ending > from && ending <= to; });
    };
    for (qsizetype i = 0; i < clusters.size(); ++i) {
        if (!clusterMissing[clusters[i]])
            continue;
        qsizetype last = i;
        while (last + 1 < clusters.size() && clusterMissing[clusters[last + 1]]
               && !breaksBetween(clusters[i], clusters[last + 1]))
            ++last;
        const qsizetype end = last + 1 < clusters.size() ? clusters[last + 1] : run.end;
        const int block = int(paragraph.fallbacks.size());
        paragraph.fallbacks.push_back(fallbackBlock(paragraph.text.mid(clusters[i], end - clusters[i]), qtFont));
        paragraph.advances[size_t(clusters[i])] += paragraph.fallbacks.back().width;
        blockStarts.insert(block, clusters[i]);
        for (qsizetype j = i; j <= last; ++j)
            blockOf.insert(clusters[j], block);
        i = last;
    }
    QSet<int> placedBlocks;
    for (unsigned i = 0; i < count; ++i) {
        const auto cluster = qsizetype(infos[i].cluster);
        if (const auto block = blockOf.constFind(cluster); block != blockOf.cend()) {
            if (!placedBlocks.contains(*block)) {
                placedBlocks.insert(*block);
                Glyph glyph;
                glyph.id = fallbackGlyph;
                glyph.cluster = blockStarts.value(*block);
                glyph.fallback = *block;
                glyph.advance = paragraph.fallbacks[size_t(*block)].width;
                run.glyphs.push_back(glyph);
            }
            continue;
        }
        Glyph glyph{infos[i].codepoint,           cluster, positions[i].x_advance / 64.0, positions[i].x_offset / 64.0,
                    positions[i].y_offset / 64.0, -1};
        run.glyphs.push_back(glyph);
        paragraph.advances[size_t(cluster)] += glyph.advance;
    }
    // Qt adds the letter spacing after each cluster.
    if (letterSpacing != 0) {
        for (qsizetype cluster : std::as_const(clusters)) {
            if (!blockOf.contains(cluster))
                paragraph.advances[size_t(cluster)] += letterSpacing;
        }
    }
}

// Runs of a line in visual order (Unicode's rule L2): from the highest level down to the lowest
// odd one, every sequence of runs at that level or above is reversed.
std::vector<const Run *> visualOrder(std::vector<const Run *> runs)
{
    if (runs.empty())
        return runs;
    int highest = 0;
    int lowestOdd = std::numeric_limits<int>::max();
    for (const Run *run : runs) {
        highest = std::max(highest, run->level);
        if (run->level % 2)
            lowestOdd = std::min(lowestOdd, run->level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (auto it = runs.begin(); it != runs.end();) {
            if ((*it)->level < level) {
                ++it;
                continue;
            }
            auto end = std::find_if(it, runs.end(), [&](const Run *run) { return run->level < level; });
            std::reverse(it, end);
            it = end;
        }
    }
    return runs;
}

} // namespace

FeaturedTextLayout::FeaturedTextLayout(const QString &text, const QFont &font, const QStringList &features)
    : m_text(text),
      m_raw(QRawFont::fromFont(font)),
      m_letterSpacing(font.letterSpacing())
{
    if (!m_raw.isValid())
        return;
    m_face = Face::of(m_raw);
    const Font hbFont = shapingFont(m_face->face.get(), m_raw);
    std::vector<hb_feature_t> switched;
    for (const QString &tag : features) {
        const QByteArray name = tag.toLatin1();
        switched.push_back({hb_tag_from_string(name.constData(), int(name.size())), 1, HB_FEATURE_GLOBAL_START,
                            HB_FEATURE_GLOBAL_END});
    }
    // The direction of the whole text is that of its first strong character, as Qt's.
    m_rightToLeft = text.isRightToLeft();
    // A line break, or a line or paragraph separator, ends a line (Text draws a plain text's line
    // breaks as line separators).
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool ends = i == text.size() || text.at(i) == u'\n' || text.at(i) == QChar::LineSeparator
            || text.at(i) == QChar::ParagraphSeparator;
        if (!ends)
            continue;
        Paragraph paragraph;
        paragraph.start = start;
        paragraph.text = text.mid(start, i - start);
        if (paragraph.text.endsWith(u'\r'))
            paragraph.text.chop(1);
        const QList<uint> codePoints = paragraph.text.toUcs4();
        paragraph.levels = bidiLevels(paragraph.text, codePoints, m_rightToLeft);
        const std::vector<hb_script_t> unitScripts = scripts(codePoints);
        paragraph.advances.assign(size_t(paragraph.text.size()), 0);
        paragraph.breaks = boundaries(QTextBoundaryFinder::Line, paragraph.text, true);
        paragraph.graphemes = boundaries(QTextBoundaryFinder::Grapheme, paragraph.text, false);
        for (qsizetype from = 0; from < paragraph.text.size();) {
            qsizetype to = from + 1;
            while (to < paragraph.text.size() && paragraph.levels[size_t(to)] == paragraph.levels[size_t(from)]
                   && unitScripts[size_t(to)] == unitScripts[size_t(from)])
                ++to;
            paragraph.runs.push_back({from, to, paragraph.levels[size_t(from)], {}});
            shapeRun(paragraph, paragraph.runs.back(), hbFont.get(), switched, unitScripts[size_t(from)], font,
                     m_letterSpacing);
            from = to;
        }
        paragraph.before.assign(size_t(paragraph.text.size()) + 1, 0);
        for (size_t unit = 0; unit < paragraph.advances.size(); ++unit)
            paragraph.before[unit + 1] = paragraph.before[unit] + paragraph.advances[unit];
        m_naturalWidth = std::max(m_naturalWidth, paragraph.contentWidth(0, paragraph.text.size()));
        m_paragraphs.push_back(std::move(paragraph));
        start = i + 1;
    }
}

FeaturedTextLayout::~FeaturedTextLayout() = default;
FeaturedTextLayout::FeaturedTextLayout(FeaturedTextLayout &&) noexcept = default;
FeaturedTextLayout &FeaturedTextLayout::operator=(FeaturedTextLayout &&) noexcept = default;

void FeaturedTextLayout::layOut(double width, double fixedLineHeight)
{
    m_lines.clear();
    m_height = 0;
    for (const Paragraph &paragraph : m_paragraphs)
        layOutParagraph(paragraph, width, fixedLineHeight);
}

void FeaturedTextLayout::layOutParagraph(const Paragraph &paragraph, double width, double fixedLineHeight)
{
    const qsizetype length = paragraph.text.size();
    if (length == 0) {
        addLine(paragraph, 0, 0, width, fixedLineHeight);
        return;
    }
    // A rounding error must not push a word that fits to the next line.
    const double room = width + 1e-6;
    for (qsizetype start = 0; start < length;) {
        qsizetype end = -1;
        if (width <= 0) {
            end = length;
        } else {
            for (qsizetype ending : paragraph.breaks) {
                if (ending <= start)
                    continue;
                if (paragraph.contentWidth(start, ending) > room)
                    break;
                end = ending;
            }
            // A word wider than the line breaks between its characters, at least one a line.
            if (end < 0) {
                for (qsizetype ending : paragraph.graphemes) {
                    if (ending <= start)
                        continue;
                    if (end >= 0 && paragraph.contentWidth(start, ending) > room)
                        break;
                    end = ending;
                }
            }
        }
        addLine(paragraph, start, end, width, fixedLineHeight);
        start = end;
    }
}

void FeaturedTextLayout::addLine(const Paragraph &paragraph, qsizetype start, qsizetype end, double width,
                                 double fixedLineHeight)
{
    std::vector<const Run *> pieces;
    for (const Run &run : paragraph.runs) {
        if (run.end > start && run.start < end)
            pieces.push_back(&run);
    }
    pieces = visualOrder(pieces);

    double ascent = m_raw.ascent();
    double descent = m_raw.descent();
    for (const Run *run : pieces) {
        for (const Glyph &glyph : run->glyphs) {
            if (glyph.fallback >= 0 && glyph.cluster >= start && glyph.cluster < end) {
                ascent = std::max(ascent, paragraph.fallbacks[size_t(glyph.fallback)].ascent);
                descent = std::max(descent, paragraph.fallbacks[size_t(glyph.fallback)].descent);
            }
        }
    }
    Line line;
    line.textStart = paragraph.start + start;
    line.textLength = end - start;
    const double top = m_height;
    const double height = fixedLineHeight > 0 ? fixedLineHeight : naturalLineHeight(ascent, descent);
    line.baseline = top + ascent;
    // Trailing white space hangs in the margin, undrawn; a right-to-left text's lines end at the
    // right edge.
    qsizetype drawnEnd = end;
    while (drawnEnd > start && paragraph.text.at(drawnEnd - 1).isSpace())
        --drawnEnd;
    const double contentWidth = paragraph.width(start, drawnEnd);
    const bool atRight = m_rightToLeft && width > 0;
    double x = atRight ? width - contentWidth : 0;
    line.rect = QRectF(x, top, contentWidth, height);

    for (const Run *run : pieces) {
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (size_t i = 0; i < run->glyphs.size(); ++i) {
            const Glyph &glyph = run->glyphs[i];
            if (glyph.cluster < start || glyph.cluster >= drawnEnd)
                continue;
            if (glyph.fallback >= 0) {
                const FallbackBlock &block = paragraph.fallbacks[size_t(glyph.fallback)];
                for (QGlyphRun fallback : block.runs) {
                    QList<QPointF> placed = fallback.positions();
                    for (QPointF &position : placed)
                        position += QPointF(x, line.baseline);
                    fallback.setPositions(placed);
                    line.glyphRuns.append(fallback);
                }
                x += block.width;
                continue;
            }
            indexes.append(glyph.id);
            positions.append(QPointF(x + glyph.xOffset, line.baseline - glyph.yOffset));
            x += glyph.advance;
            const bool clusterEnds = i + 1 == run->glyphs.size() || run->glyphs[i + 1].cluster != glyph.cluster;
            if (clusterEnds)
                x += m_letterSpacing;
        }
        if (indexes.isEmpty())
            continue;
        QGlyphRun glyphs;
        glyphs.setRawFont(m_raw);
        glyphs.setGlyphIndexes(indexes);
        glyphs.setPositions(positions);
        glyphs.setRightToLeft(run->level % 2);
        line.glyphRuns.append(glyphs);
    }
    m_height += height;
    m_lines.append(line);
}
