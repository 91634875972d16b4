// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language_view.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class LanguageTable;
class Settings;
struct Language;

// The languages the user ships in, which every browsing list's families must be able to set, in
// the order they were chosen; kept in the preferences, each change stored at once. A stored code
// the table does not know (one of a later version's) is left out. Nothing chosen, the default,
// narrows nothing.
class ChosenLanguages : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList codes READ codes NOTIFY changed)
    // The chosen languages' English names: "Polish, Greek, Turkish"; empty when none is chosen.
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The chosen languages as the screens read them, in order.
    Q_PROPERTY(QList<LanguageView> views READ views NOTIFY changed)

public:
    // The table is asked for only when a language is stored or chosen: with none, nothing reads it.
    using TableSource = std::function<const LanguageTable &()>;
    ChosenLanguages(Settings &settings, TableSource table, QObject *parent = nullptr);

    QStringList codes() const;
    const std::vector<const Language *> &languages() const { return m_languages; }
    QString label() const;
    int count() const { return int(m_languages.size()); }
    QList<LanguageView> views() const;

    Q_INVOKABLE bool isChosen(const QString &code) const;
    // Adds a language the table knows at the end of the choice, or takes it out.
    Q_INVOKABLE void setChosen(const QString &code, bool chosen);
    Q_INVOKABLE void clear();

signals:
    void changed();

private:
    void store();

    Settings &m_settings;
    TableSource m_table;
    std::vector<const Language *> m_languages;
};
