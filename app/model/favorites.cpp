#include "favorites.h"

#include "settings.h"
#include "shared_instance.h"

#include <cstdio>

Favorites::Favorites() { load(); }

Favorites &Favorites::instance()
{
    static Favorites *const object = new Favorites;
    return *object;
}

Favorites *Favorites::create(QQmlEngine *, QJSEngine *) { return exposeToQml(instance()); }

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

void Favorites::save() const { Settings::saveFavorites(m_methodNames); }

void Favorites::load()
{
    m_methodNames = Settings::getFavorites();
    std::printf("favorites loaded: [%s]\n", qUtf8Printable(m_methodNames.join(QStringLiteral(", "))));
    std::fflush(stdout);
}
