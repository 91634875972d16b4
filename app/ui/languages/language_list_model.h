// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "languages/chosen_languages.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

class LanguageTable;
struct Language;

// Every language of a table, by English name; each row says whether its language is chosen.
class LanguageRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, AutonymRole, HasSampleRole, ChosenRole };

    explicit LanguageRows(const LanguageTable &table, QObject *parent = nullptr);

    ChosenLanguages *chosen() const { return m_chosen; }
    // Returns false, changing nothing, when it has that choice already.
    bool setChosen(ChosenLanguages *chosen);
    const Language &language(int row) const { return *m_languages[size_t(row)]; }
    // Both names of a row's language, case-folded, for searching: the English name, a line break
    // and the language's own.
    const QString &foldedNames(int row) const { return m_foldedNames[size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void chosenChanged();

    std::vector<const Language *> m_languages;
    std::vector<QString> m_foldedNames;
    // The autonyms that this desktop's fonts can draw (see drawableHere in the source).
    std::vector<QString> m_shownAutonyms;
    QPointer<ChosenLanguages> m_chosen;
};

// The languages to choose from, narrowed by a search: a language matches when its English name or
// its own name contains the search text (trimmed, in any case: "pol" finds Polish, "ελλ" Greek),
// or its code is the text. Those whose English name starts with the text come first ("ta": Tajik,
// Tamil, Tatar), then those whose own name does (Central Atlas Tamazight, "Tamaziɣt"), then the
// rest (Catalan, Italian), each group by English name. A row's autonym is left out where the desktop has no font for
// its script, which would draw it as empty boxes.
class LanguageListModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChosenLanguages *chosen READ chosen WRITE setChosen NOTIFY chosenChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)

public:
    // The shipped table when none is given.
    explicit LanguageListModel(QObject *parent = nullptr);
    explicit LanguageListModel(const LanguageTable &table, QObject *parent = nullptr);

    ChosenLanguages *chosen() const { return m_rows.chosen(); }
    void setChosen(ChosenLanguages *chosen);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);

    // Chooses the row's language, or takes it out of the choice.
    Q_INVOKABLE void toggle(int row);

signals:
    void chosenChanged();
    void filterTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // 0 when a row's English name starts with the search text, 1 when its own name does, else 2.
    int searchRank(int sourceRow) const;

    LanguageRows m_rows;
    QString m_filterText;
    QString m_needle; // trimmed, case-folded
};
