// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_font_list.h"

#include <QFontDatabase>

// The layout of Qt's font database this file was written against; any other Qt gets Qt's public
// calls only, without a line of the private layout compiled in.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LETTERWELL_KNOWN_FONT_DATABASE 1
#else
#define LETTERWELL_KNOWN_FONT_DATABASE 0
#endif

#if LETTERWELL_KNOWN_FONT_DATABASE

#include <QFile>
#include <QGuiApplication>
#include <QSignalBlocker>

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontconfigdatabase_p.h>
#include <QtGui/private/qfontdatabase_p.h>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

QFontconfigDatabase *fontconfigDatabase()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? dynamic_cast<QFontconfigDatabase *>(integration->fontDatabase()) : nullptr;
}

// Takes a family out of Qt's family table (sorted, of `count` entries), handles of its files
// released with it.
void removeFamily(QFontDatabasePrivate &database, const QString &family)
{
    for (int i = 0; i < database.count; ++i) {
        if (database.families[i]->name.compare(family, Qt::CaseInsensitive) != 0)
            continue;
        delete database.families[i];
        std::memmove(database.families + i, database.families + i + 1,
                     sizeof(QtFontFamily *) * size_t(database.count - i - 1));
        --database.count;
        return;
    }
}

// Lets go of what Qt's font cache (that of this thread) holds for a family, as QFontCache::clear()
// does for every family: an engine nothing else holds closes, and with its last engine the file's
// face; one still in use (by a raw font of the family) goes with its last user. Emptying the
// whole cache instead would make every other text on screen make its engines again, each with a
// fontconfig match.
void releaseCachedEngines(const QString &family)
{
    QFontCache *cache = QFontCache::instance();
    const auto ofFamily = [&](const QFontDef &request) {
        return request.families.contains(family, Qt::CaseInsensitive);
    };
    for (auto it = cache->engineDataCache.begin(); it != cache->engineDataCache.end();) {
        if (!ofFamily(it.key())) {
            ++it;
            continue;
        }
        // Engine data is shared with every font that drew in the family, and a text item's font
        // outlives the cache's entry. Its engines go now, on this thread, as with clear(): Qt
        // Quick's render thread throws out the engine data of this thread's fonts it measures, and
        // the last engine deleted there would close the face in that thread's FreeType data while
        // this thread's still lists it (a dangling face, met again when the file is next opened
        // and when the application ends). A font left with the data makes its engines again.
        QFontEngineData *data = it.value();
        for (QFontEngine *&engine : data->engines) {
            if (engine && !engine->ref.deref())
                delete engine;
            engine = nullptr;
        }
        // The cache's reference is handed to a font's private part, which owns engine data the
        // same way: its destructor (exported, unlike that of the engine data) lets go of it.
        QFontPrivate owner;
        owner.engineData = it.value();
        it = cache->engineDataCache.erase(it);
    }
    // A family's engine may sit under several keys (one per script, single and merged), each
    // holding a reference; a merged engine lets go of the engines it merges when deleted.
    for (auto it = cache->engineCache.begin(); it != cache->engineCache.end();) {
        if (!ofFamily(it.key().def)) {
            ++it;
            continue;
        }
        QFontEngine *engine = it.value().data;
        if (engine) {
            if (--cache->engineCacheCount[engine] <= 0)
                cache->engineCacheCount.remove(engine);
            if (!engine->ref.deref())
                delete engine;
        }
        it = cache->engineCache.erase(it);
    }
}

// Takes a file's faces out of fontconfig's set of application fonts, which fontconfig matches
// against (Qt asks it for each engine's rendering settings and fallback families).
void removeFromFontconfig(const QString &file)
{
    FcFontSet *set = FcConfigGetFonts(nullptr, FcSetApplication);
    if (!set)
        return;
    const QByteArray path = QFile::encodeName(file);
    for (int i = 0; i < set->nfont;) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) != FcResultMatch
            || path != reinterpret_cast<const char *>(value)) {
            ++i;
            continue;
        }
        FcPatternDestroy(set->fonts[i]);
        std::memmove(set->fonts + i, set->fonts + i + 1, sizeof(FcPattern *) * size_t(set->nfont - i - 1));
        --set->nfont;
    }
}

// What QFontDatabasePrivate::addAppFont does, less its rebuild: with the database populated, the
// platform database enters the file's faces in Qt's family table and in fontconfig's set of
// application fonts as it reads them.
int addToKnownDatabase(const QString &file)
{
    QFontDatabasePrivate *database = QFontDatabasePrivate::ensureFontDatabase();
    QFontDatabasePrivate::ApplicationFont font;
    font.fileName = file;
    fontconfigDatabase()->addApplicationFont(font.data, font.fileName, &font);
    if (font.properties.isEmpty()) {
        // Nothing Qt can use; whatever it entered of it goes with a rebuild, as with Qt's own call.
        removeFromFontconfig(file);
        const QSignalBlocker quiet(qGuiApp);
        database->invalidate();
        return -1;
    }
    // The first free slot, as Qt takes.
    auto &fonts = database->applicationFonts;
    const auto slot = std::find_if(fonts.begin(), fonts.end(), [](const auto &entry) { return entry.isNull(); });
    const qsizetype id = slot - fonts.begin();
    if (slot == fonts.end())
        fonts.append(font);
    else
        *slot = font;
    return int(id);
}

void removeFromKnownDatabase(int id)
{
    QFontDatabasePrivate *database = QFontDatabasePrivate::instance();
    if (id < 0 || id >= database->applicationFonts.size() || database->applicationFonts.at(id).isNull())
        return;
    const QFontDatabasePrivate::ApplicationFont font = std::exchange(database->applicationFonts[id], {});
    // An unpopulated database has neither: it reads the application fonts left when next asked.
    if (!database->populated)
        return;
    for (const auto &face : font.properties) {
        removeFamily(*database, face.familyName);
        releaseCachedEngines(face.familyName);
    }
    removeFromFontconfig(font.fileName);
}

} // namespace

#endif

namespace ApplicationFontList {

bool keepsTheRest()
{
#if LETTERWELL_KNOWN_FONT_DATABASE
    // Private layouts can change with any release: the Qt running must be the one built against.
    static const bool keeps = qstrcmp(qVersion(), QT_VERSION_STR) == 0 && fontconfigDatabase();
    return keeps;
#else
    return false;
#endif
}

int add(const QString &file)
{
#if LETTERWELL_KNOWN_FONT_DATABASE
    if (keepsTheRest())
        return addToKnownDatabase(file);
#endif
    return QFontDatabase::addApplicationFont(file);
}

void remove(int id)
{
#if LETTERWELL_KNOWN_FONT_DATABASE
    if (keepsTheRest()) {
        removeFromKnownDatabase(id);
        return;
    }
#endif
    QFontDatabase::removeApplicationFont(id);
}

} // namespace ApplicationFontList
