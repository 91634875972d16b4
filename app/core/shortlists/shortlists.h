// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

class Settings;

// A named list of a few families the user compares side by side, by the families' names, in the
// user's order. A name the catalogue does not know (a family the service has since dropped) is
// kept as it is.
struct Shortlist {
    QString name;
    QStringList families;
    // Which list this is for the rest of the run, whatever its place among the others; not stored.
    int id = 0;
};

// How much a shortlist holds, and how many there are: a list is for deciding between a few.
inline constexpr int maximumShortlistFamilies = 12;
inline constexpr int maximumShortlists = 50;
inline constexpr qsizetype maximumShortlistNameLength = 60;
// Longer than any family's name in the catalogue; a longer stored one is cut.
inline constexpr qsizetype maximumShortlistFamilyNameLength = 100;

// A name as a list or family may carry it: without invisible and control characters, runs of
// spaces made one, no space at either end, and cut to `maximum` characters (never inside a pair
// of surrogates).
QString shortlistText(const QString &text, qsizetype maximum);

// The stored text (Settings::shortlists, a JSON array of {"name": text, "families": [text...]})
// read as lists. It comes from a file anyone may have edited: an entry that is no object is left
// out; a list without a usable name is called "Shortlist" and its place ("Shortlist 3"); a family
// that is no text or empty is left out, and so is a second mention of a family; a list keeps its
// first families up to the maximum, and the first lists up to theirs. Any text gives an answer:
// one that is no JSON array gives no lists.
QList<Shortlist> readShortlists(const QString &stored);
// The lists as stored, in the same form.
QString writtenShortlists(const QList<Shortlist> &lists);
// Whether readShortlists takes in everything the stored text holds, so that writing the lists
// read loses nothing; an empty text does.
bool readsWhole(const QString &stored);

// The user's shortlists, kept in the preferences and each change stored at once, as a model of one
// row a list (the drawer's). None, the default, is what a file without the entry reads as. A
// stored entry that is not read whole (see readsWhole) is left as it is until the lists change,
// and then first kept in a file of its own (Settings::setAsideShortlists); while that cannot be
// written the changes are kept for the run only.
//
// Lists are reached by their row; `id` tells the same list in later calls (see rowOf). A change
// that would break a rule (a list beyond the maximum of families, a name that is empty or taken)
// changes nothing and answers false.
class Shortlists : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Counts every change of any list: bindings that ask a question of the lists read it first.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(int maximumFamilies READ maximumFamilies CONSTANT)
    Q_PROPERTY(int maximumLists READ maximumLists CONSTANT)
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        FamiliesRole,
        FamilyCountRole,
        IdRole,
    };

    explicit Shortlists(Settings &settings, QObject *parent = nullptr);

    int count() const { return int(m_lists.size()); }
    int revision() const { return m_revision; }
    static int maximumFamilies() { return maximumShortlistFamilies; }
    static int maximumLists() { return maximumShortlists; }
    static int maximumNameLength() { return int(maximumShortlistNameLength); }
    const QList<Shortlist> &lists() const { return m_lists; }

    // The row of the list with that id, or -1 when it is gone.
    Q_INVOKABLE int rowOf(int id) const;
    Q_INVOKABLE int idAt(int row) const;
    Q_INVOKABLE QString nameAt(int row) const;
    Q_INVOKABLE QStringList familiesAt(int row) const;
    Q_INVOKABLE bool contains(int row, const QString &family) const;
    Q_INVOKABLE bool isFull(int row) const;

    // Why a name cannot be a list's (`row`'s own, when renaming): "Give the shortlist a name", or
    // "“Headings” is taken" (names are compared without regard to case); empty when it can.
    Q_INVOKABLE QString nameProblem(const QString &name, int row = -1) const;
    // Makes a list at the end; its row, or -1 when the name cannot be a list's or there are as
    // many lists as there may be.
    Q_INVOKABLE int create(const QString &name);
    Q_INVOKABLE bool rename(int row, const QString &name);
    Q_INVOKABLE bool remove(int row);
    // Moves a list to another place among the lists.
    Q_INVOKABLE bool moveList(int from, int to);

    // Adds a family at the end of a list; false when it is there already or the list is full.
    Q_INVOKABLE bool add(int row, const QString &family);
    Q_INVOKABLE bool removeFamily(int row, const QString &family);
    // Moves a family of a list to another place in it.
    Q_INVOKABLE bool moveFamily(int row, int from, int to);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // After every change of the lists, once it is stored.
    void changed();
    // The families of the list in that row changed (added, removed or moved).
    void familiesChanged(int row);

private:
    bool validRow(int row) const { return row >= 0 && row < count(); }
    void store();
    void familiesStored(int row);

    Settings &m_settings;
    QList<Shortlist> m_lists;
    int m_nextId = 1;
    int m_revision = 0;
    QString m_unread; // the stored entry, until it is set aside
};
