// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

// A fixed list of choices the user picks one of (the order of the lists, the toolkit of copied
// code), each a value with the name it is stored under in the preferences and the label the
// screens show, in the order the screens list them. The first is the default: what a name the
// list does not hold reads as.
template<typename Value>
class NamedChoices {
public:
    struct Choice {
        Value value;
        QString name;
        QString label;
    };

    NamedChoices(std::initializer_list<Choice> choices) : m_choices(choices) {}

    const QList<Choice> &all() const { return m_choices; }
    bool holds(const QString &name) const { return find(name) != m_choices.end(); }
    // The value of a stored name; the default for any name the list does not hold.
    Value named(const QString &name) const
    {
        const auto found = find(name);
        return found == m_choices.end() ? m_choices.front().value : found->value;
    }
    const Choice &of(Value value) const
    {
        return *std::find_if(m_choices.begin(), m_choices.end(), [&](const Choice &c) { return c.value == value; });
    }
    // Every choice's name and, in the same order, its label.
    QStringList names() const { return each(&Choice::name); }
    QStringList labels() const { return each(&Choice::label); }

private:
    auto find(const QString &name) const
    {
        return std::find_if(m_choices.begin(), m_choices.end(), [&](const Choice &c) { return c.name == name; });
    }
    QStringList each(QString Choice::*member) const
    {
        QStringList texts;
        for (const Choice &choice : m_choices)
            texts.append(choice.*member);
        return texts;
    }

    QList<Choice> m_choices;
};
