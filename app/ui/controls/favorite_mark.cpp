// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "favorite_mark.h"

#include "util/followed_part.h"

FavoriteMark::FavoriteMark(QObject *parent) : QObject(parent) {}

void FavoriteMark::setFavorites(Favorites *favorites)
{
    if (!followPart(m_favorites, favorites, &Favorites::changed, this, &FavoriteMark::update))
        return;
    emit favoritesChanged();
    update();
}

void FavoriteMark::setMethod(const QString &method)
{
    if (method == m_method)
        return;
    m_method = method;
    emit methodChanged();
    update();
}

void FavoriteMark::update()
{
    const bool contains = m_favorites && m_favorites->isFavorite(m_method);
    if (contains == m_contains)
        return;
    m_contains = contains;
    emit containsChanged();
}
