// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "favorites.h"

#include "settings.h"
#include "util/diagnostics.h"

// Works on a list in memory and writes the whole of it to the settings after each change, before
// it signals, so slots find both up to date. load() replaces the list without a signal; at
// construction nothing can be connected yet.
Favorites::Favorites(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings) { load(); }

bool Favorites::isFavorite(const QString &method) const { return m_methodNames.contains(method); }

void Favorites::add(const QString &method)
{
    m_methodNames.append(method);
    save();
    emit changed();
}

void Favorites::remove(const QString &method)
{
    m_methodNames.removeOne(method);
    save();
    emit changed();
}

void Favorites::toggle(const QString &method)
{
    // The family goes through add() or remove(), which save and notify, so nothing more is done
    // here.
    if (isFavorite(method))
        remove(method);
    else
        add(method);
}

void Favorites::save() const { m_settings.saveFavorites(m_methodNames); }

void Favorites::load()
{
    m_methodNames = m_settings.getFavorites();
    writeDiagnosticLine(QStringLiteral("favorites loaded: [") + m_methodNames.join(QStringLiteral(", "))
                        + QLatin1Char(']'));
}
