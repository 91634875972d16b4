// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_list_model.h"

#include "catalogue/language_table.h"
#include "util/followed_part.h"

#include <QCollator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

namespace {

// The writing systems of the scripts that Qt draws only with a font made for them (it shapes
// them with the font's OpenType tables); other scripts fall back to any font that has the glyphs.
std::optional<QFontDatabase::WritingSystem> shapedWritingSystem(QChar::Script script)
{
    static const QHash<QChar::Script, QFontDatabase::WritingSystem> systems{
        {QChar::Script_Syriac, QFontDatabase::Syriac},         {QChar::Script_Thaana, QFontDatabase::Thaana},
        {QChar::Script_Devanagari, QFontDatabase::Devanagari}, {QChar::Script_Bengali, QFontDatabase::Bengali},
        {QChar::Script_Gurmukhi, QFontDatabase::Gurmukhi},     {QChar::Script_Gujarati, QFontDatabase::Gujarati},
        {QChar::Script_Oriya, QFontDatabase::Oriya},           {QChar::Script_Tamil, QFontDatabase::Tamil},
        {QChar::Script_Telugu, QFontDatabase::Telugu},         {QChar::Script_Kannada, QFontDatabase::Kannada},
        {QChar::Script_Malayalam, QFontDatabase::Malayalam},   {QChar::Script_Sinhala, QFontDatabase::Sinhala},
        {QChar::Script_Khmer, QFontDatabase::Khmer},           {QChar::Script_Nko, QFontDatabase::Nko},
    };
    const auto found = systems.constFind(script);
    return found == systems.cend() ? std::nullopt : std::optional(*found);
}

// Whether the desktop's fonts can draw a text: not when it is in a script that needs a font of
// its own and none is installed (Qt would warn of every font it tried, and draw empty boxes), nor
// when no font has a glyph for one of its characters.
bool drawableHere(const QString &text)
{
    // Each writing system is looked up in the font database once and the answer kept for the run,
    // so a font installed later is not noticed.
    static QHash<QFontDatabase::WritingSystem, bool> installed;
    // The application's font with every font the desktop falls back to.
    static const QFontMetrics anyFont{QGuiApplication::font()};
    // Whole code points are needed here: a character outside the basic plane is two units in a
    // QString, and neither half could be looked up alone.
    for (const char32_t c : text.toUcs4()) {
        // The script is checked before the glyph, so a text in a script without its font is given
        // up before its characters are looked up in any font.
        if (const std::optional<QFontDatabase::WritingSystem> system = shapedWritingSystem(QChar::script(c))) {
            const auto known = installed.constFind(*system);
            const bool drawable = known != installed.cend()
                ? *known
                : *installed.insert(*system, !QFontDatabase::families(*system).isEmpty());
            if (!drawable)
                return false;
        }
        if (!anyFont.inFontUcs4(c))
            return false;
    }
    return true;
}

} // namespace

// The rows keep pointers to the table's languages rather than copies, so the table must outlive
// this model.
LanguageRows::LanguageRows(const LanguageTable &table, QObject *parent) : QAbstractListModel(parent)
{
    for (const Language &language : table.languages())
        m_languages.push_back(&language);
    // The fixed English collation keeps the order of the English names independent of the user's
    // locale; names that compare equal stay in the table's order.
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_languages.begin(), m_languages.end(),
                     [&](const Language *a, const Language *b) { return collator.compare(a->name, b->name) < 0; });
    // Filled after sorting, since both lists are read by the same row number as m_languages.
    for (const Language *language : m_languages) {
        // The line break marks where the autonym begins, which searchRank() relies on: German with
        // the autonym Deutsch becomes "german", a line break, "deutsch". The autonym can be
        // searched for even when it is not shown.
        m_foldedNames.push_back(language->name.toCaseFolded() + u'\n' + language->autonym.toCaseFolded());
        const bool shown = language->autonym != language->name && drawableHere(language->autonym);
        m_shownAutonyms.push_back(shown ? language->autonym : QString());
    }
}

bool LanguageRows::setChosen(ChosenLanguages *chosen)
{
    if (!followPart(m_chosen, chosen, &ChosenLanguages::changed, this, &LanguageRows::chosenChanged))
        return false;
    // Another object may hold other choices, so all rows are announced at once. The result tells
    // LanguageListModel whether to emit its own signal.
    chosenChanged();
    return true;
}

void LanguageRows::chosenChanged()
{
    if (!m_languages.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {ChosenRole});
}

int LanguageRows::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_languages.size()); }

QVariant LanguageRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Language &language = *m_languages[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return language.name;
    case CodeRole:
        return language.code;
    case AutonymRole:
        return m_shownAutonyms[size_t(index.row())];
    case HasSampleRole:
        return !language.sample.isEmpty();
    case ChosenRole:
        return m_chosen && m_chosen->isChosen(language.code);
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageRows::roleNames() const
{
    return {{CodeRole, "code"},
            {NameRole, "name"},
            {AutonymRole, "autonym"},
            {HasSampleRole, "hasSample"},
            {ChosenRole, "chosen"}};
}

LanguageListModel::LanguageListModel(QObject *parent) : LanguageListModel(LanguageTable::shipped(), parent) {}

LanguageListModel::LanguageListModel(const LanguageTable &table, QObject *parent)
    : QSortFilterProxyModel(parent),
      m_rows(table)
{
    setSourceModel(&m_rows);
    // A proxy keeps the source's order until it is sorted, and lessThan() would not be used.
    // Column 0 is the only one.
    sort(0);
}

void LanguageListModel::setChosen(ChosenLanguages *chosen)
{
    if (m_rows.setChosen(chosen))
        emit chosenChanged();
}

void LanguageListModel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    emit filterTextChanged();
    const QString needle = text.trimmed().toCaseFolded();
    // Edits that change only case or outer spaces leave the search as it is: "Ger" and "ger " both
    // give "ger".
    if (needle == m_needle)
        return;
    m_needle = needle;
    // The needle decides the order as well as the matches, so filtering again alone would not be
    // enough.
    invalidate();
}

bool LanguageListModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Names match anywhere, but a code only as a whole, so a needle of "d" does not find a
    // language merely because its code is "de".
    return m_needle.isEmpty() || m_rows.foldedNames(sourceRow).contains(m_needle)
        || m_rows.language(sourceRow).code.toCaseFolded() == m_needle;
}

// Ranks a match, lower first. For German with the autonym Deutsch, "ger" gives 0 (start of the
// name), "deu" gives 1 (start of the autonym) and "man" gives 2 (inside a name). A row matched
// only by its code also gets 2.
int LanguageListModel::searchRank(int sourceRow) const
{
    const QString &names = m_rows.foldedNames(sourceRow);
    if (names.startsWith(m_needle))
        return 0;
    return names.contains(u'\n' + m_needle) ? 1 : 2;
}

bool LanguageListModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_needle.isEmpty()) {
        const int leftRank = searchRank(left.row());
        const int rightRank = searchRank(right.row());
        // Rows of equal rank fall through to name order, as do all rows when there is no needle.
        if (leftRank != rightRank)
            return leftRank < rightRank;
    }
    // The rows are in name order.
    return left.row() < right.row();
}

void LanguageListModel::toggle(int row)
{
    // The row is one of the filtered and sorted list, so it must be mapped before the language is
    // looked up. A row out of range gives an invalid index and changes nothing.
    const QModelIndex source = mapToSource(index(row, 0));
    ChosenLanguages *choice = chosen();
    if (!choice || !source.isValid())
        return;
    const QString &code = m_rows.language(source.row()).code;
    // The rows are not touched here: they follow the choice's changed signal and announce the new
    // state themselves.
    choice->setChosen(code, !choice->isChosen(code));
}
