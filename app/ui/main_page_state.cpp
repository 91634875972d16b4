#include "main_page_state.h"

#include "model/font_info.h"

#include <cstdio>

namespace {

void diagnostic(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

bool listHolds(const std::optional<QStringList> &list, const QString &entry)
{
    return list && list->contains(entry);
}

} // namespace

MainPageState::MainPageState(QObject *parent) : QObject(parent) {}

void MainPageState::componentComplete()
{
    getFontList(this, [this](const std::vector<FontInfo> *items) {
        if (!items)
            return;
        m_fontList = items;
        applyFilter();
        showList();
    });
}

void MainPageState::applyFilter()
{
    diagnostic(QStringLiteral("applyFilter !"));
    if (m_category.isEmpty() && m_coverage.isEmpty() && m_designer.isEmpty()) {
        m_filteredList.reset();
        return;
    }
    diagnostic(QStringLiteral("applyFilter2 !"));
    m_filteredList.emplace();
    for (const FontInfo &info : *m_fontList) {
        if (passesFilters(info))
            m_filteredList->push_back(&info);
    }
    diagnostic(QString::number(m_filteredList->size()));
}

bool MainPageState::passesFilters(const FontInfo &info) const
{
    if (!m_category.isEmpty() && info.category != m_category)
        return false;
    if (!m_coverage.isEmpty() && !listHolds(info.coverage, m_coverage.toLower()))
        return false;
    if (!m_designer.isEmpty() && !listHolds(info.designers, m_designer))
        return false;
    return true;
}

void MainPageState::search(const QString &text)
{
    const QString needle = text.trimmed().toLower();
    if (needle.isEmpty()) {
        m_searchResults.reset();
    } else {
        m_searchResults.emplace();
        const auto consider = [&](const FontInfo *info) {
            if (info->name.toLower().contains(needle))
                m_searchResults->push_back(info);
        };
        if (m_filteredList) {
            for (const FontInfo *info : *m_filteredList)
                consider(info);
        } else if (m_fontList) {
            for (const FontInfo &info : *m_fontList)
                consider(&info);
        }
    }
    showList();
}

void MainPageState::showList()
{
    if (m_searchResults) {
        m_model.setRows(*m_searchResults);
    } else if (m_filteredList) {
        m_model.setRows(*m_filteredList);
    } else if (m_fontList) {
        std::vector<const FontInfo *> all;
        all.reserve(m_fontList->size());
        for (const FontInfo &info : *m_fontList)
            all.push_back(&info);
        m_model.setRows(std::move(all));
    }
}

void MainPageState::setUpdate(const QString &version, const QString &downloadUrl)
{
    m_hasUpdate = true;
    m_newVersion = version;
    m_downloadUrl = downloadUrl;
    emit updateChanged();
}
