// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue.h"
#include "font_list_model.h"
#include "state/favorites.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct FontInfo;

// The state of the favourites screen: the favourite families as they were when the screen opened,
// in the order they were made favourites. The stored method names are looked up in the catalogue
// one at a time; names that match no family (and empty ones) are left out, and a family named
// twice is listed once. The list is shown in one step, once every name has been looked up, and
// does not follow later changes of the favourites. The screen sets the favourites it lists and the
// catalogue it looks them up in.
class FavoritesPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Favorites *favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    Q_PROPERTY(Catalogue *catalogue READ catalogue WRITE setCatalogue NOTIFY catalogueChanged)
    Q_PROPERTY(QAbstractItemModel *favoriteFonts READ favoriteFonts CONSTANT)

public:
    explicit FavoritesPageState(QObject *parent = nullptr);

    Favorites *favorites() const { return m_favorites; }
    void setFavorites(Favorites *favorites);
    Catalogue *catalogue() const { return m_catalogue; }
    void setCatalogue(Catalogue *catalogue);
    QAbstractItemModel *favoriteFonts() { return &m_favoriteFonts; }

    // Looks the names up and then shows them; the screen starts it with the stored favourites.
    void getFavorites(const QStringList &methodNames);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void favoritesChanged();
    void catalogueChanged();

private:
    void lookUpNext();

    QPointer<Favorites> m_favorites;
    QPointer<Catalogue> m_catalogue;
    QStringList m_pending;
    std::vector<const FontInfo *> m_found;
    FontListModel m_favoriteFonts;
};
