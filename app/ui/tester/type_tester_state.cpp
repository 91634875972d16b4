// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "type_tester_state.h"

#include "catalogue/axis_registry.h"
#include "catalogue/script_ranges.h"
#include "fonts/family_file_names.h"
#include "snippets/styled_text.h"
#include "util/drawn_characters.h"

#include <algorithm>

bool hasTypeTester(const FontInfo &info, const VariableFileManifest &manifest)
{
    return info.axes && !info.axes->isEmpty() && !manifest.files(info.name, false).isEmpty();
}

bool drawsItalicFiles(const FontProperties &properties, const QString &family)
{
    return properties.italic() && VariableFileManifest::shipped().hasItalics(family);
}

QList<VariableFontFile> variableFilesFor(const QString &family, bool italicFiles, const QString &text)
{
    const QList<VariableFontFile> all = VariableFileManifest::shipped().files(family, italicFiles);
    const QList<VariableFontFile> files = filesForText(all, drawnCharacters(text), ScriptRanges::shipped());
    return files.isEmpty() ? all.mid(0, 1) : files;
}

VariableStyle variableStyleOf(const FontInfo &info, const AxisValues &values, bool italicFiles,
                              const QList<VariableFontFile> &files)
{
    VariableStyle style;
    style.italic = italicFiles;
    QStringList tags;
    for (const FontAxis &axis : info.axes ? *info.axes : QList<FontAxis>()) {
        const auto given =
            std::find_if(values.begin(), values.end(), [&](const AxisValue &v) { return v.tag == axis.tag; });
        style.settings.append({axis, given == values.end() ? axis.defaultValue : given->value});
        tags.append(axis.tag);
    }
    for (const VariableFontFile &file : files)
        style.files.append(variableFileName(info.name, tags, italicFiles, file.subset));
    return style;
}

TypeTesterState::TypeTesterState(QObject *parent) : QObject(parent) {}

TypeTesterState::TypeTesterState(WebFontLoader &webFonts, FontProperties &properties, Snippets *snippets,
                                 QObject *parent)
    : TypeTesterState(parent)
{
    setWebFonts(&webFonts);
    setFontProperties(&properties);
    setSnippets(snippets);
}

TypeTesterState::~TypeTesterState()
{
    if (m_webFonts) {
        m_webFonts->withdrawFetches(this);
        releaseDrawn();
    }
}

void TypeTesterState::setWebFonts(WebFontLoader *webFonts)
{
    if (webFonts == m_webFonts)
        return;
    if (m_webFonts) {
        m_webFonts->withdrawFetches(this);
        releaseDrawn();
        disconnect(m_webFonts, nullptr, this, nullptr);
    }
    m_webFonts = webFonts;
    m_fetched.clear();
    m_files.clear();
    m_maker.reset();
    if (m_webFonts) {
        connect(m_webFonts, &WebFontLoader::rulesChanged, this, [this] {
            place();
            emit drawingChanged();
        });
        m_maker = std::make_unique<InstanceMaker>(m_webFonts->sanitizer(), m_webFonts->drawingCheck(),
                                                  m_webFonts->downloader().settings().maximumFileBytes);
        connect(m_maker.get(), &InstanceMaker::made, this, &TypeTesterState::draw);
        connect(m_maker.get(), &InstanceMaker::failed, this, [this](const QString &problem) { fail(problem); });
    }
    emit partsChanged();
    chooseFiles();
}

void TypeTesterState::setFontProperties(FontProperties *properties)
{
    if (properties == m_properties)
        return;
    if (m_properties)
        disconnect(m_properties, nullptr, this, nullptr);
    m_properties = properties;
    if (m_properties) {
        connect(m_properties, &FontProperties::changed, this, [this] {
            chooseFiles();
            place();
            emit drawingChanged();
            emit copyNoteChanged();
        });
    }
    emit partsChanged();
    chooseFiles();
}

void TypeTesterState::setSnippets(Snippets *snippets)
{
    if (snippets == m_snippets)
        return;
    if (m_snippets)
        disconnect(m_snippets, nullptr, this, nullptr);
    m_snippets = snippets;
    if (m_snippets)
        connect(m_snippets, &Snippets::codeForChanged, this, &TypeTesterState::copyNoteChanged);
    emit partsChanged();
    emit copyNoteChanged();
}

void TypeTesterState::setAxisChoices(AxisChoices *choices)
{
    if (choices == m_axisChoices)
        return;
    if (m_axisChoices)
        disconnect(m_axisChoices, nullptr, this, nullptr);
    m_axisChoices = choices;
    if (m_axisChoices) {
        connect(m_axisChoices, &AxisChoices::changed, this, [this] {
            if (takeChoice())
                valuesMoved();
        });
    }
    emit partsChanged();
    if (takeChoice())
        valuesMoved();
}

bool TypeTesterState::takeChoice()
{
    if (!m_axisChoices || !available())
        return false;
    const AxisValues before = m_axes.values();
    m_axes.setValues(m_axisChoices->of(m_info.name()));
    return m_axes.values() != before;
}

void TypeTesterState::setText(const QString &text)
{
    if (text == m_ownText)
        return;
    m_ownText = text;
    chooseFiles();
    emit drawingChanged();
}

void TypeTesterState::setSizeFactor(qreal factor)
{
    if (factor == m_sizeFactor || !(factor > 0))
        return;
    m_sizeFactor = factor;
    place();
    emit drawingChanged();
}

void TypeTesterState::setInfo(const FontInfoView &info)
{
    if (info == m_info)
        return;
    if (m_webFonts)
        m_webFonts->withdrawFetches(this);
    releaseDrawn();
    m_info = info;
    m_fetched.clear();
    m_files.clear();
    m_problem.clear();
    m_axes.setAxes(available() ? *info.info()->axes : QList<FontAxis>());
    takeChoice();
    emit infoChanged();
    emit valuesChanged();
    chooseFiles();
    place();
    emit drawingChanged();
}

bool TypeTesterState::available() const { return m_info.valid() && hasTypeTester(*m_info.info()); }

QString TypeTesterState::movedAxes() const
{
    QStringList moved;
    const QList<FontAxis> &axes = m_axes.axes();
    const AxisValues values = m_axes.values();
    for (qsizetype i = 0; i < axes.size(); ++i) {
        if (values[i].value != axes[i].defaultValue)
            moved.append(axisName(axes[i].tag) + u' ' + axisValueText(axes[i], values[i].value));
    }
    return moved.join(QStringLiteral(", "));
}

QString TypeTesterState::caption() const
{
    const QString moved = movedAxes();
    const QString title = QStringLiteral("Type tester");
    return moved.isEmpty() ? title : title + QStringLiteral(" · ") + moved;
}

bool TypeTesterState::italic() const { return m_italicFiles; }

void TypeTesterState::classBegin() { m_complete = false; }

void TypeTesterState::componentComplete()
{
    m_complete = true;
    chooseFiles();
    place();
    emit drawingChanged();
}

void TypeTesterState::chooseFiles()
{
    if (!m_complete || !m_webFonts || !m_properties || !available())
        return;
    const QString &family = m_info.info()->name;
    const bool italicFiles = drawsItalicFiles(*m_properties, family);
    const QString text = m_ownText.isEmpty() ? m_properties->exampleTextPreview() : m_ownText;
    if (italicFiles == m_italicFiles && text == m_text && !m_files.isEmpty())
        return;
    m_text = text;
    // A text none of whose characters the family has is drawn all the same, each marked missing.
    const QList<VariableFontFile> files = variableFilesFor(family, italicFiles, text);
    // The same files draw the new text: only which of its characters they lack changes.
    if (files == m_files && italicFiles == m_italicFiles) {
        m_coverage.setText(m_text);
        return;
    }
    m_files = files;
    m_italicFiles = italicFiles;
    for (const VariableFontFile &file : std::as_const(m_files)) {
        if (m_fetched.contains(file.address))
            continue;
        m_fetched.insert(file.address, QByteArray());
        m_webFonts->fetchFile(file.address, this,
                              [this, address = file.address](const QByteArray &font, const QString &problem) {
                                  fetched(address, font, problem);
                              });
    }
    makeInstances();
}

void TypeTesterState::fetched(const QString &address, const QByteArray &font, const QString &problem)
{
    if (font.isEmpty()) {
        // Asked for again when the text next needs it.
        m_fetched.remove(address);
        fail(problem);
        return;
    }
    m_fetched.insert(address, font);
    makeInstances();
}

QList<VariableSource> TypeTesterState::sources() const
{
    QList<VariableSource> sources;
    for (const VariableFontFile &file : m_files) {
        const QByteArray font = m_fetched.value(file.address);
        if (!font.isEmpty())
            sources.append({file.address, font});
    }
    return sources;
}

void TypeTesterState::makeInstances()
{
    if (!m_maker)
        return;
    const QList<VariableSource> made = sources();
    // Every file of the text is at hand (or could not be had): a file on its way is waited for.
    for (const VariableFontFile &file : std::as_const(m_files)) {
        if (m_fetched.contains(file.address) && m_fetched.value(file.address).isEmpty())
            return;
    }
    if (!made.isEmpty())
        m_maker->make(made, m_axes.values());
}

void TypeTesterState::draw(const QList<MadeInstance> &instances, const AxisValues &values)
{
    // A set made for files the text no longer draws from is dropped (with it, its files).
    const QList<VariableSource> current = sources();
    if (!m_webFonts || instances.size() != current.size())
        return;
    for (qsizetype i = 0; i < instances.size(); ++i) {
        if (instances[i].address != current[i].address)
            return;
    }
    QStringList families;
    QList<RegisteredFace> faces;
    for (const MadeInstance &instance : instances) {
        const std::optional<RegisteredFace> face = m_webFonts->addMadeFont(instance.key, instance.font);
        if (!face) {
            for (qsizetype i = 0; i < faces.size(); ++i)
                m_webFonts->releaseMadeFont(instances[i].key);
            fail(QStringLiteral("The instance could not be drawn."));
            return;
        }
        faces.append(*face);
        families.append(face->qtFamily);
    }
    // The text takes the new set before the old one goes.
    const QList<MadeInstance> replaced = std::exchange(m_drawn, instances);
    m_drawnValues = values;
    m_drawnFamilies = families;
    m_face = faces.value(0);
    CharacterMaps &maps = m_webFonts->characterMaps();
    const QString &family = m_info.info()->name;
    QStringList keys;
    for (const VariableSource &source : current) {
        // Should the run crash while it draws them, these files are the suspects.
        m_webFonts->noteDrawnFrom(source.address, source.font);
        // An instance has its variable file's characters.
        if (!maps.knows(source.address) && !maps.isLearning(source.address))
            maps.learn(source.address, family, source.font);
        keys.append(source.address);
    }
    m_coverage.setFiles(&maps, family, keys);
    m_coverage.setText(m_text);
    m_problem.clear();
    place();
    emit drawingChanged();
    for (const MadeInstance &instance : replaced)
        m_webFonts->releaseMadeFont(instance.key);
    emit instancesDrawn(values);
}

void TypeTesterState::releaseDrawn()
{
    if (m_webFonts) {
        for (const MadeInstance &instance : std::as_const(m_drawn))
            m_webFonts->releaseMadeFont(instance.key);
    }
    m_drawn.clear();
    m_drawnFamilies.clear();
    m_drawnValues.clear();
}

void TypeTesterState::fail(const QString &problem)
{
    m_problem = problem.isEmpty() ? QStringLiteral("The family's variable files could not be had.") : problem;
    emit drawingChanged();
}

QFont TypeTesterState::font() const
{
    QFont font;
    if (ready()) {
        font.setFamilies(m_drawnFamilies);
        font.setWeight(QFont::Weight(m_face.qtWeight));
        font.setItalic(m_face.qtItalic);
    } else {
        font.setFamily(m_webFonts ? m_webFonts->fallbackFamily() : QString());
    }
    if (m_placement.fontPixelSize > 0)
        font.setPixelSize(qMax(1, qRound(m_placement.fontPixelSize)));
    if (m_properties && m_properties->letterSpacing() != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_properties->letterSpacing() / m_placement.scale);
    return font;
}

void TypeTesterState::place()
{
    if (!m_properties || !m_webFonts) {
        m_placement = {};
        return;
    }
    QFont face = font();
    m_placement = placeTextInFont(face, m_properties->fontSize() * m_sizeFactor, m_properties->lineHeightFactor(),
                                  m_webFonts->drawingRules());
}

void TypeTesterState::moveAxis(int row, double position)
{
    if (!m_axes.move(row, position))
        return;
    keepMove();
}

void TypeTesterState::resetAxis(int row)
{
    if (!m_axes.reset(row))
        return;
    keepMove();
}

void TypeTesterState::keepMove()
{
    valuesMoved();
    if (m_axisChoices)
        m_axisChoices->store(m_info.name(), anyMoved() ? m_axes.values() : AxisValues());
}

void TypeTesterState::valuesMoved()
{
    emit valuesChanged();
    emit copyNoteChanged();
    makeInstances();
}

VariableStyle TypeTesterState::variableStyle() const
{
    return available() ? variableStyleOf(*m_info.info(), m_axes.values(), m_italicFiles, m_files) : VariableStyle();
}

QString TypeTesterState::copyNote() const
{
    return m_snippets && available() ? m_snippets->variableCopyNote(*m_info.info(), variableStyle()) : QString();
}

void TypeTesterState::copyToClipboard(const QStringList &features)
{
    if (m_snippets && available())
        m_snippets->copyVariableToClipboard(*m_info.info(), variableStyle(), features);
}
