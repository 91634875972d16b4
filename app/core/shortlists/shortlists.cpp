// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortlists.h"

#include "state/settings.h"
#include "util/displayable_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace {

// Keeps the user's named lists of font families as a Qt list model and saves them as one JSON text
// in the settings. The free functions clean, read and write that text, within fixed limits on
// counts and lengths. The constructor loads the lists; each successful edit changes m_lists,
// notifies the views and then goes through store(), which writes all the lists again. Stored text
// that cannot be read without loss is held in m_unread and must be set aside before anything
// overwrites it.
Q_LOGGING_CATEGORY(lcShortlists, "letterwell.shortlists")

const QString nameKey = QStringLiteral("name");
const QString familiesKey = QStringLiteral("families");

} // namespace

// Cleans names alike for stored and newly given text, so the comparisons made elsewhere work on
// the same form. Whitespace is collapsed before measuring, so spare spaces do not use up the
// maximum, which counts UTF-16 units.
QString shortlistText(const QString &text, qsizetype maximum)
{
    QString shown = displayableText(text).simplified();
    if (shown.size() <= maximum)
        return shown;
    qsizetype length = maximum;
    // A cut here would split a surrogate pair: with a maximum of 10 and a pair at positions 9 and
    // 10, 9 units are kept.
    if (shown.at(length - 1).isHighSurrogate())
        --length;
    // Trimmed again, since the cut may fall just after a space: "ab cd ef" cut at 6 gives "ab cd".
    return shown.left(length).trimmed();
}

QList<Shortlist> readShortlists(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
    if (!document.isArray()) {
        qCWarning(lcShortlists).noquote()
            << "the stored shortlists are left unread:"
            << (document.isNull() ? error.errorString() : QStringLiteral("not a JSON array"));
        return {};
    }
    QList<Shortlist> lists;
    for (const QJsonValue &entry : document.array()) {
        if (!entry.isObject())
            continue;
        // Checked after entries that are not objects are skipped, so those do not count towards
        // the limit.
        if (lists.size() == maximumShortlists) {
            qCWarning(lcShortlists) << "only the first" << maximumShortlists << "stored shortlists are read";
            break;
        }
        const QJsonObject object = entry.toObject();
        Shortlist list;
        list.name = shortlistText(object.value(nameKey).toString(), maximumShortlistNameLength);
        // This list is not appended yet, hence the + 1: the third list read, if nameless, becomes
        // "Shortlist 3".
        if (list.name.isEmpty())
            list.name = QStringLiteral("Shortlist %1").arg(lists.size() + 1);
        for (const QJsonValue &family : object.value(familiesKey).toArray()) {
            const QString name = shortlistText(family.toString(), maximumShortlistFamilyNameLength);
            // An entry that is not a string converts to an empty one and is dropped here.
            // Duplicates go before the limit is checked, so a repeated family after a full list
            // raises no warning.
            if (name.isEmpty() || list.families.contains(name))
                continue;
            if (list.families.size() == maximumShortlistFamilies) {
                qCWarning(lcShortlists) << "the shortlist" << list.name << "keeps its first" << maximumShortlistFamilies
                                        << "families";
                break;
            }
            list.families.append(name);
        }
        lists.append(list);
    }
    return lists;
}

QString writtenShortlists(const QList<Shortlist> &lists)
{
    QJsonArray array;
    for (const Shortlist &list : lists)
        array.append(QJsonObject{{nameKey, list.name}, {familiesKey, QJsonArray::fromStringList(list.families)}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Tells whether reading loses or alters anything, by writing back what was read and comparing the
// JSON values. A skipped entry, a shortened name, a duplicate family or an unknown key makes it
// false; spacing and key order do not.
bool readsWhole(const QString &stored)
{
    if (stored.isEmpty())
        return true;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    return document.isArray()
        && QJsonDocument::fromJson(writtenShortlists(readShortlists(stored)).toUtf8()).array() == document.array();
}

Shortlists::Shortlists(Settings &settings, QObject *parent) : QAbstractListModel(parent), m_settings(settings)
{
    const QString stored = m_settings.shortlists();
    m_lists = readShortlists(stored);
    // Keeps the original text even when most of it was readable, because the first store() would
    // otherwise replace it with the reduced lists.
    if (!readsWhole(stored))
        m_unread = stored;
    // Ids are given afresh on each load and are not written to the settings. They stay with a list
    // when its row changes, so they identify it within this run.
    for (Shortlist &list : m_lists)
        list.id = m_nextId++;
}

int Shortlists::rowOf(int id) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_lists[row].id == id)
            return row;
    }
    return -1;
}

int Shortlists::idAt(int row) const { return validRow(row) ? m_lists[row].id : 0; }

QString Shortlists::nameAt(int row) const { return validRow(row) ? m_lists[row].name : QString(); }

QStringList Shortlists::familiesAt(int row) const { return validRow(row) ? m_lists[row].families : QStringList(); }

bool Shortlists::contains(int row, const QString &family) const
{
    return validRow(row) && m_lists[row].families.contains(family);
}

bool Shortlists::isFull(int row) const
{
    return validRow(row) && m_lists[row].families.size() >= maximumShortlistFamilies;
}

// Returns the text to show the user, or an empty string if the name will do. The cleaned and
// shortened form is compared, as that is what gets stored.
QString Shortlists::nameProblem(const QString &name, int row) const
{
    const QString given = shortlistText(name, maximumShortlistNameLength);
    if (given.isEmpty())
        return QStringLiteral("Give the shortlist a name");
    for (int other = 0; other < count(); ++other) {
        // Skipping the list's own row lets a rename change just the case, such as "serif" to
        // "Serif".
        if (other != row && m_lists[other].name.compare(given, Qt::CaseInsensitive) == 0)
            return QStringLiteral("A shortlist is called \u201c%1\u201d already").arg(m_lists[other].name);
    }
    return {};
}

int Shortlists::create(const QString &name)
{
    if (count() >= maximumShortlists || !nameProblem(name).isEmpty())
        return -1;
    const int row = count();
    beginInsertRows({}, row, row);
    // The name is cleaned again because nameProblem() judges the cleaned form without returning
    // it.
    m_lists.append({shortlistText(name, maximumShortlistNameLength), {}, m_nextId++});
    endInsertRows();
    store();
    return row;
}

bool Shortlists::rename(int row, const QString &name)
{
    if (!validRow(row) || !nameProblem(name, row).isEmpty())
        return false;
    m_lists[row].name = shortlistText(name, maximumShortlistNameLength);
    emit dataChanged(index(row), index(row), {NameRole});
    store();
    return true;
}

bool Shortlists::remove(int row)
{
    if (!validRow(row))
        return false;
    beginRemoveRows({}, row, row);
    m_lists.removeAt(row);
    endRemoveRows();
    store();
    return true;
}

bool Shortlists::moveList(int from, int to)
{
    if (!validRow(from) || !validRow(to) || from == to)
        return false;
    // The model's move names the row the moved one goes before, in the rows as they were.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // QList::move() takes the final position, unlike the model's call above: moving row 0 to row 2
    // announces 3 there but passes 2 here.
    m_lists.move(from, to);
    endMoveRows();
    store();
    return true;
}

bool Shortlists::add(int row, const QString &family)
{
    const QString name = shortlistText(family, maximumShortlistFamilyNameLength);
    // The cleaned name is what gets compared and stored, and the comparison is case-sensitive.
    if (!validRow(row) || name.isEmpty() || isFull(row) || contains(row, name))
        return false;
    m_lists[row].families.append(name);
    familiesStored(row);
    return true;
}

bool Shortlists::removeFamily(int row, const QString &family)
{
    if (!validRow(row) || !m_lists[row].families.removeOne(family))
        return false;
    familiesStored(row);
    return true;
}

bool Shortlists::moveFamily(int row, int from, int to)
{
    if (!validRow(row))
        return false;
    QStringList &families = m_lists[row].families;
    // Both positions must exist, as QList::move() requires; an unchanged position is refused, so
    // nothing is saved for it.
    if (from < 0 || from >= families.size() || to < 0 || to >= families.size() || from == to)
        return false;
    families.move(from, to);
    familiesStored(row);
    return true;
}

// Ends every change to a list's families. The families are a single value of their row, so even a
// reordering is a data change and not a move of model rows.
void Shortlists::familiesStored(int row)
{
    emit dataChanged(index(row), index(row), {FamiliesRole, FamilyCountRole});
    emit familiesChanged(row);
    store();
}

void Shortlists::store()
{
    // The unread original has to be set aside before it is overwritten. If that fails, m_unread
    // stays and the next change tries again, while the edits live in memory.
    if (!m_unread.isEmpty() && m_settings.setAsideShortlists(m_unread))
        m_unread.clear();
    if (m_unread.isEmpty())
        m_settings.setShortlists(writtenShortlists(m_lists));
    else
        qCWarning(lcShortlists) << "the stored shortlists cannot be set aside; the changes are kept for this run only";
    // Advances even when nothing was saved, as the lists in memory have changed, and before the
    // signal, so receivers see the new number.
    ++m_revision;
    emit changed();
}

// The model is flat: a valid parent is a list's own row, which has no children.
int Shortlists::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant Shortlists::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Shortlist &list = m_lists[index.row()];
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return list.name;
    case FamiliesRole:
        return list.families;
    case FamilyCountRole:
        return int(list.families.size());
    case IdRole:
        return list.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> Shortlists::roleNames() const
{
    return {{NameRole, "name"}, {FamiliesRole, "families"}, {FamilyCountRole, "familyCount"}, {IdRole, "listId"}};
}
