// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/favorites.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Whether one family is among the favourites, as a property a heart can bind to: `contains`
// follows every change of the favourites and of the family's method name, and notifies only when
// it changes.
class FavoriteMark : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Favorites *favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(bool contains READ contains NOTIFY containsChanged)

public:
    explicit FavoriteMark(QObject *parent = nullptr);

    Favorites *favorites() const { return m_favorites; }
    void setFavorites(Favorites *favorites);
    QString method() const { return m_method; }
    void setMethod(const QString &method);
    bool contains() const { return m_contains; }

signals:
    void favoritesChanged();
    void methodChanged();
    void containsChanged();

private:
    void update();

    QPointer<Favorites> m_favorites;
    QString m_method;
    bool m_contains = false;
};
