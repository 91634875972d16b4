// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_support.h"

#include "catalogue/font_info.h"
#include "catalogue/language_table.h"
#include "coverage/family_coverage.h"
#include "coverage/missing_characters.h"
#include "language_texts.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

// One file to check against one language, and what it lacks.
struct Task {
    CharacterMaps::KnownFile file;
    QString code;
    // Shared with the language's Checked entry, so the list outlives a language taken out while
    // the worker still runs.
    std::shared_ptr<const QList<char32_t>> characters;
};
struct Result {
    // The code, not a pointer to the Checked entry: the entry may be gone when the result arrives,
    // so it is looked up again.
    QString code;
    QString key;
    QString family;
    LanguageSupport::Gap gap;
};

// Runs on a worker thread: it reads only what the tasks hold.
std::vector<Result> checkFiles(const std::vector<Task> &tasks)
{
    std::vector<Result> results;
    results.reserve(tasks.size());
    for (const Task &task : tasks) {
        LanguageSupport::Gap gap;
        for (char32_t c : *task.characters) {
            if (rangesHold(*task.file.ranges, c))
                continue;
            // The count goes on after the list is full: with a limit of 4, a file lacking 6
            // characters gives count 6 and the first 4 of them.
            if (gap.count++ < missingCharacters::listed)
                gap.first.append(c);
        }
        // A file that lacks nothing gets a result too, since a stored gap of count 0 is what tells
        // "checked" from "not checked yet".
        results.push_back({task.code, task.file.key, task.file.family, std::move(gap)});
    }
    return results;
}

} // namespace

LanguageSupport::LanguageSupport(CharacterMaps &maps, const ScriptRanges &scripts, QObject *parent)
    : QObject(parent),
      m_maps(maps),
      m_scripts(scripts)
{
    connect(&m_maps, &CharacterMaps::learned, this, [this](const QString &family) {
        // With no language chosen there is nothing to check against; a file learnt then is picked
        // up through knownFiles() once a language is added.
        if (!m_checked.empty())
            check(m_maps.knownFiles(family));
    });
}

void LanguageSupport::setLanguages(const std::vector<const Language *> &languages)
{
    // Noted first, because the loop below moves entries out of m_checked and leaves null pointers
    // there.
    std::vector<const Language *> before;
    for (const auto &checked : m_checked)
        before.push_back(checked->language);
    std::vector<std::unique_ptr<Checked>> checked;
    bool added = false;
    for (const Language *language : languages) {
        // The test of `c` skips the entries an earlier turn has already moved out.
        const auto kept = std::find_if(m_checked.begin(), m_checked.end(),
                                       [&](const auto &c) { return c && c->language == language; });
        if (kept != m_checked.end()) {
            checked.push_back(std::move(*kept));
            continue;
        }
        auto fresh = std::make_unique<Checked>();
        fresh->language = language;
        fresh->characters = std::make_shared<const QList<char32_t>>(languageTexts::characters(*language));
        fresh->scripts = ScriptCoverage(m_scripts, *fresh->characters);
        checked.push_back(std::move(fresh));
        added = true;
    }
    m_checked = std::move(checked);
    // Passes all known files, but check() skips those a kept language has already asked for, so in
    // effect only the new languages cause work.
    if (added)
        check(m_maps.knownFiles());
    if (before != languages)
        emit languagesChanged();
}

QStringList LanguageSupport::names() const
{
    QStringList names;
    for (const auto &checked : m_checked)
        names.append(checked->language->name);
    return names;
}

LanguageSupport::Checked *LanguageSupport::find(const QString &code) const
{
    for (const auto &checked : m_checked) {
        if (checked->language->code == code)
            return checked.get();
    }
    return nullptr;
}

// With Polish, Greek and Turkish chosen, a family that fails at Greek gives 1 and one that sets
// them all gives 3. With none chosen the result is 0, which equals languageCount(), so canSet()
// holds for every family.
qsizetype LanguageSupport::settable(const FontInfo &family) const
{
    for (size_t i = 0; i < m_checked.size(); ++i) {
        const Checked &checked = *m_checked[i];
        // A family none of whose files has been checked is judged by its scripts alone, as it
        // cannot be in `lacking` yet.
        if (!familyScriptsHold(family, checked.scripts) || checked.lacking.contains(family.name))
            return qsizetype(i);
    }
    return languageCount();
}

std::optional<LanguageSupport::Gap> LanguageSupport::gap(const QString &key, const QString &code) const
{
    const Checked *checked = find(code);
    if (!checked)
        return std::nullopt;
    const auto found = checked->gaps.constFind(key);
    if (found == checked->gaps.cend())
        return std::nullopt;
    return *found;
}

void LanguageSupport::check(const QList<CharacterMaps::KnownFile> &files)
{
    std::vector<Task> tasks;
    for (const auto &checked : m_checked) {
        for (const CharacterMaps::KnownFile &file : files) {
            if (checked->asked.contains(file.key))
                continue;
            // Marked before the worker starts, not when it ends, so that a file announced again in
            // the meantime is not checked twice.
            checked->asked.insert(file.key);
            tasks.push_back({file, checked->language->code, checked->characters});
        }
    }
    if (tasks.empty())
        return;
    auto *watcher = new QFutureWatcher<std::vector<Result>>(this);
    // Connected before setFuture() below, so that a run that ends at once is not missed. The slot
    // runs on this object's thread, so m_checked needs no lock.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        QSet<QString> families;
        for (const Result &result : watcher->result()) {
            Checked *checked = find(result.code);
            // A language taken out meanwhile forgets its files.
            if (!checked || !checked->asked.contains(result.key))
                continue;
            // Gaps are kept by file, `lacking` by family: one incomplete file drops the family,
            // and a complete file checked later does not bring it back.
            if (result.gap.count > 0)
                checked->lacking.insert(result.family);
            checked->gaps.insert(result.key, result.gap);
            families.insert(result.family);
        }
        if (!families.isEmpty())
            emit familiesChecked(families.values());
    });
    watcher->setFuture(QtConcurrent::run([tasks = std::move(tasks)] { return checkFiles(tasks); }));
}
