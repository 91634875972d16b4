// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_features.h"

#include "fonts/web_font_loader.h"

namespace {

// A sample of the user's text short enough for half a row: its first line, cut after the last
// whole word within a few words' length.
QString shortSample(const QString &text)
{
    constexpr qsizetype longest = 24;
    // Only the first line counts, so a text that begins with a line break gives an empty sample.
    QString line = text.section(u'\n', 0, 0).trimmed();
    if (line.size() <= longest)
        return line;
    // The search runs backwards from index 24, so a space right after 24 characters still keeps
    // all of them. "The quick brown fox jumps over" has spaces at 19 and 25; the one at 19 is
    // found and the sample is "The quick brown fox". Without a space the result is -1 and the line
    // is cut at 24 characters, mid-word.
    const qsizetype space = line.lastIndexOf(u' ', longest);
    return line.left(space > 0 ? space : longest);
}

} // namespace

void FamilyFeatures::setFace(WebFontStyle *face)
{
    if (face == m_face)
        return;
    // The face left behind must no longer trigger update() on this model.
    if (m_face)
        disconnect(m_face, nullptr, this, nullptr);
    m_face = face;
    if (m_face)
        connect(m_face, &WebFontStyle::resolvedChanged, this, &FamilyFeatures::update);
    emit faceChanged();
    update();
}

void FamilyFeatures::setChoices(FeatureChoices *choices)
{
    if (choices == m_choices)
        return;
    m_choices = choices;
    emit faceChanged();
    // The choices kept for the family apply from now on.
    m_key.clear();
    // With m_known false, update() cannot return early once the file's features are known, so the
    // rows are rebuilt from the new choices although the file is the same.
    m_known = false;
    update();
}

void FamilyFeatures::setOwnText(const QString &text)
{
    if (text == m_ownText)
        return;
    m_ownText = text;
    emit ownTextChanged();
    // An empty list has no last row to name in the signal. Otherwise all rows are announced,
    // including those whose sample does not depend on the text.
    if (!m_features.isEmpty())
        emit dataChanged(index(0), index(int(m_features.size()) - 1), {SampleRole});
}

QString FamilyFeatures::summary() const { return featureSummary(m_features); }

QStringList FamilyFeatures::switchedOn() const
{
    QStringList tags;
    for (qsizetype row = 0; row < m_features.size(); ++row) {
        if (m_on[row])
            tags.append(m_features[row].tag);
    }
    return tags;
}

void FamilyFeatures::setOn(const QString &tag, bool on)
{
    for (qsizetype row = 0; row < m_features.size(); ++row) {
        // A feature already in the wanted state is passed over, so nothing is stored and no signal
        // goes out.
        if (m_features[row].tag != tag || m_on[row] == on)
            continue;
        m_on[row] = on;
        // The whole list of tags is stored, not just the switched one, so m_on must be changed
        // before this.
        if (m_choices && m_face)
            m_choices->store(m_face->family(), switchedOn());
        emit dataChanged(index(int(row)), index(int(row)), {OnRole});
        emit switchedOnChanged();
        return;
    }
}

void FamilyFeatures::toggle(const QString &tag)
{
    for (qsizetype row = 0; row < m_features.size(); ++row) {
        if (m_features[row].tag == tag)
            setOn(tag, !m_on[row]);
    }
}

int FamilyFeatures::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant FamilyFeatures::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FontFeature &feature = m_features[index.row()];
    switch (role) {
    case TagRole:
        return feature.tag;
    case Qt::DisplayRole:
    case LabelRole:
        return feature.label();
    case SampleRole:
        if (feature.sample == FeatureSample::Figures)
            return QString::fromLatin1(figuresSample);
        if (feature.sample == FeatureSample::Fractions)
            return QString::fromLatin1(fractionsSample);
        return shortSample(m_ownText);
    case OnRole:
        return bool(m_on[index.row()]);
    default:
        return {};
    }
}

QHash<int, QByteArray> FamilyFeatures::roleNames() const
{
    return {{TagRole, "tag"}, {LabelRole, "label"}, {SampleRole, "sample"}, {OnRole, "on"}};
}

// Follows the FileFeatures of the face's present loader. update() calls this each time, as the
// loader is reached through the face and can differ from the last one; the comparison keeps the
// same object from being connected twice.
void FamilyFeatures::watchFiles()
{
    WebFontLoader *loader = m_face ? m_face->loader() : nullptr;
    FileFeatures *files = loader ? &loader->fileFeatures() : nullptr;
    if (files == m_files)
        return;
    if (m_files)
        disconnect(m_files, nullptr, this, nullptr);
    m_files = files;
    if (m_files) {
        // The signal comes for each family whose file was read; only the face's own is of
        // interest. Having `this` as context lets the disconnect above remove the lambda too.
        connect(m_files, &FileFeatures::learned, this, [this](const QString &family) {
            if (m_face && family == m_face->family())
                update();
        });
    }
}

void FamilyFeatures::update()
{
    watchFiles();
    QString key;
    std::optional<QList<FontFeature>> features;
    if (m_face && m_face->ready() && m_files) {
        key = m_face->loader()->fileKeyOf(m_face->resolved());
        features = m_files->features(key);
    }
    // No value means the features are not known yet, unlike an empty list, which means the file
    // has none. Clearing the key makes all unknown states compare equal below.
    if (!features)
        key.clear();
    // The same file in the same state needs no reset, which would make views rebuild their
    // delegates.
    if (key == m_key && features.has_value() == m_known)
        return;
    // Taken before the rows are replaced, both to compare at the end and, without kept choices, to
    // carry the switches over by tag. If "tnum" and "smcp" were on and the new file has only
    // "tnum", only that stays on and switchedOnChanged follows.
    const QStringList wasOn = switchedOn();
    const QStringList chosen = m_choices && m_face ? m_choices->of(m_face->family()) : wasOn;
    beginResetModel();
    m_key = key;
    m_known = features.has_value();
    m_features = features.value_or(QList<FontFeature>());
    m_on.clear();
    for (const FontFeature &feature : std::as_const(m_features))
        m_on.append(chosen.contains(feature.tag));
    endResetModel();
    emit featuresChanged();
    if (switchedOn() != wasOn)
        emit switchedOnChanged();
}
