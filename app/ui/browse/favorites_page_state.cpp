// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "favorites_page_state.h"

#include <algorithm>

FavoritesPageState::FavoritesPageState(QObject *parent) : QObject(parent) {}

void FavoritesPageState::setFavorites(Favorites *favorites)
{
    if (favorites == m_favorites)
        return;
    m_favorites = favorites;
    emit favoritesChanged();
}

void FavoritesPageState::setCatalogue(Catalogue *catalogue)
{
    if (catalogue == m_catalogue)
        return;
    m_catalogue = catalogue;
    emit catalogueChanged();
}

void FavoritesPageState::componentComplete()
{
    if (m_favorites)
        getFavorites(m_favorites->methodNames());
}

void FavoritesPageState::getFavorites(const QStringList &methodNames)
{
    m_pending = methodNames;
    m_found.clear();
    lookUpNext();
}

void FavoritesPageState::lookUpNext()
{
    if (m_pending.isEmpty() || !m_catalogue) {
        m_favoriteFonts.setRows(std::move(m_found));
        m_found.clear();
        return;
    }
    m_catalogue->getFontInfoFromMethod(m_pending.takeFirst(), this, [this](bool, const FontInfo *info) {
        if (info && std::find(m_found.begin(), m_found.end(), info) == m_found.end())
            m_found.push_back(info);
        lookUpNext();
    });
}
