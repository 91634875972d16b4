// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_font_engines.h"

#include <QtGlobal>

// The font database and engine classes this file was written against; any other Qt makes every
// engine itself, without a line of the private layout compiled in.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LETTERWELL_KNOWN_FONT_ENGINES 1
#else
#define LETTERWELL_KNOWN_FONT_ENGINES 0
#endif

#if LETTERWELL_KNOWN_FONT_ENGINES

#include <QFile>
#include <QGuiApplication>

#include <QtGui/private/qfontconfigdatabase_p.h>
#include <QtGui/private/qfontengine_ft_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformservices.h>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <new>
#include <optional>
#include <typeinfo>

namespace {

QPlatformFontDatabase *platformFontDatabase()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->fontDatabase() : nullptr;
}

// Desktops whose font settings Qt takes from the X resources (Xft.antialias, Xft.hintstyle,
// Xft.rgba) where fontconfig's answer leaves them open. The desktop does not change during a run.
bool desktopSetsFontsByXResources()
{
    static const bool sets = [] {
        const QPlatformServices *services = QGuiApplicationPrivate::platformIntegration()->services();
        if (!services)
            return false;
        const QList<QByteArray> desktops = services->desktopEnvironment().split(':');
        return desktops.contains("GNOME") || desktops.contains("UNITY") || desktops.contains("XFCE");
    }();
    return sets;
}

// One of the primary screen's font settings from the X resources, plus one; 0 when not set.
int screenFontSetting(const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native)
        return 0;
    return int(reinterpret_cast<qintptr>(native->nativeResourceForScreen(name, QGuiApplication::primaryScreen())));
}

// How an engine draws, as Qt reads it from fontconfig's answer for its face.
struct Rendering {
    QFontEngine::HintStyle hintStyle = QFontEngine::HintFull;
    std::optional<bool> autoHint;
    std::optional<int> lcdFilter;
    bool antialias = true;
    QFontEngine::SubpixelAntialiasingType subpixel = QFontEngine::Subpixel_None;
    QFontEngine::GlyphFormat format = QFontEngine::Format_A8;
};

QFontEngine::HintStyle hintStyleFor(const QFontDef &def, FcPattern *answer, bool fromXResources)
{
    // A font's own hinting preference comes before the desktop's.
    switch (QFont::HintingPreference(def.hintingPreference)) {
    case QFont::PreferNoHinting:
        return QFontEngine::HintNone;
    case QFont::PreferVerticalHinting:
        return QFontEngine::HintLight;
    case QFont::PreferFullHinting:
        return QFontEngine::HintFull;
    case QFont::PreferDefaultHinting:
        break;
    }
    // Scaled screens draw outlines as they are.
    if (QHighDpiScaling::isActive())
        return QFontEngine::HintNone;
    int style = 0;
    if (FcPatternGetInteger(answer, FC_HINT_STYLE, 0, &style) == FcResultMatch) {
        switch (style) {
        case FC_HINT_NONE:
            return QFontEngine::HintNone;
        case FC_HINT_SLIGHT:
            return QFontEngine::HintLight;
        case FC_HINT_MEDIUM:
            return QFontEngine::HintMedium;
        default:
            return QFontEngine::HintFull;
        }
    }
    if (fromXResources) {
        if (const int setting = screenFontSetting("hintstyle"); setting > 0)
            return QFontEngine::HintStyle(setting - 1);
    }
    return QFontEngine::HintFull;
}

QFontEngine::SubpixelAntialiasingType subpixelOrderFor(FcPattern *answer, bool fromXResources)
{
    int order = FC_RGBA_UNKNOWN;
    if (FcPatternGetInteger(answer, FC_RGBA, 0, &order) == FcResultMatch) {
        switch (order) {
        case FC_RGBA_RGB:
            return QFontEngine::Subpixel_RGB;
        case FC_RGBA_BGR:
            return QFontEngine::Subpixel_BGR;
        case FC_RGBA_VRGB:
            return QFontEngine::Subpixel_VRGB;
        case FC_RGBA_VBGR:
            return QFontEngine::Subpixel_VBGR;
        default:
            return QFontEngine::Subpixel_None;
        }
    }
    if (fromXResources) {
        if (const int setting = screenFontSetting("subpixeltype"); setting > 0)
            return QFontEngine::SubpixelAntialiasingType(setting - 1);
    }
    return QFontEngine::Subpixel_None;
}

// Reads fontconfig's answer for a face as Qt 6.4 does for an engine of it.
Rendering renderingFrom(const QFontDef &def, FcPattern *answer)
{
    const bool fromXResources = desktopSetsFontsByXResources();
    Rendering rendering;
    rendering.antialias = !(def.styleStrategy & QFont::NoAntialias);
    // Neither the desktop nor fontconfig turns on what the font turned off, nor changes it on a
    // scaled screen.
    const bool antialiasFixed = !rendering.antialias || QHighDpiScaling::isActive();
    if (fromXResources && !antialiasFixed) {
        if (const int setting = screenFontSetting("antialiasingEnabled"); setting > 0)
            rendering.antialias = setting - 1 != 0;
    }
    rendering.hintStyle = hintStyleFor(def, answer, fromXResources);
    FcBool flag = FcFalse;
    if (FcPatternGetBool(answer, FC_AUTOHINT, 0, &flag) == FcResultMatch)
        rendering.autoHint = flag;
    int filter = 0;
    if (FcPatternGetInteger(answer, FC_LCD_FILTER, 0, &filter) == FcResultMatch)
        rendering.lcdFilter = filter;
    if (!antialiasFixed && FcPatternGetBool(answer, FC_ANTIALIAS, 0, &flag) == FcResultMatch)
        rendering.antialias = flag;
    if (!rendering.antialias) {
        rendering.format = QFontEngine::Format_Mono;
        return rendering;
    }
    if (!(def.styleStrategy & QFont::NoSubpixelAntialias))
        rendering.subpixel = subpixelOrderFor(answer, fromXResources);
    rendering.format =
        rendering.subpixel == QFontEngine::Subpixel_None ? QFontEngine::Format_A8 : QFontEngine::Format_A32;
    return rendering;
}

// The face of `file` in fontconfig's set of application fonts when the file has that one face
// there, or null. For such a file, a match that names it ends on that face whatever else is
// installed.
FcPattern *onlyApplicationFace(const QByteArray &file, int index)
{
    FcFontSet *set = FcConfigGetFonts(nullptr, FcSetApplication);
    if (!set)
        return nullptr;
    FcPattern *found = nullptr;
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) != FcResultMatch
            || file != reinterpret_cast<const char *>(value))
            continue;
        if (found)
            return nullptr;
        found = set->fonts[i];
    }
    int foundIndex = 0;
    if (found && FcPatternGetInteger(found, FC_INDEX, 0, &foundIndex) == FcResultMatch && foundIndex != index)
        return nullptr;
    return found;
}

// Fontconfig's answer for an engine of the face: the request Qt makes for it, with the
// configuration's rules for requests and for this face applied, as FcFontMatch gives it once it
// has chosen the face.
FcPattern *answerFor(const QFontDef &def, const QByteArray &file, int index, FcPattern *face)
{
    FcPattern *request = FcPatternCreate();
    if (!request)
        return nullptr;
    FcPatternAddString(request, FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(def.families.first().toUtf8().constData()));
    FcPatternAddString(request, FC_FILE, reinterpret_cast<const FcChar8 *>(file.constData()));
    FcPatternAddInteger(request, FC_INDEX, index);
    if (def.pixelSize > 0.1)
        FcPatternAddDouble(request, FC_PIXEL_SIZE, def.pixelSize);
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcPattern *answer = FcFontRenderPrepare(nullptr, request, face);
    FcPatternDestroy(request);
    return answer;
}

// Qt's FreeType engine, given its rendering settings before it loads its face, as the platform
// database gives them.
class SettledFontEngine final : public QFontEngineFT {
public:
    SettledFontEngine(const QFontDef &def, const Rendering &rendering) : QFontEngineFT(def)
    {
        setDefaultHintStyle(rendering.hintStyle);
        if (rendering.autoHint)
            forceAutoHint = *rendering.autoHint;
        if (rendering.lcdFilter)
            lcdFilterType = *rendering.lcdFilter;
        if (rendering.antialias)
            subpixelType = rendering.subpixel;
        glyphFormat = rendering.format;
    }
};

// Qt's fontconfig database, making the engines of single-face application fonts itself. It adds no
// data to the class it derives from, so that it can take the place of the platform's instance.
class ApplicationFontDatabase final : public QFontconfigDatabase {
public:
    using QFontconfigDatabase::fontEngine;

    QFontEngine *fontEngine(const QFontDef &def, void *handle) override
    {
        const auto *file = static_cast<const FontFile *>(handle);
        if (!file || def.families.isEmpty())
            return QFontconfigDatabase::fontEngine(def, handle);
        QFontEngine::FaceId faceId;
        faceId.filename = QFile::encodeName(file->fileName);
        faceId.index = file->indexValue;
        FcPattern *face = onlyApplicationFace(faceId.filename, faceId.index);
        FcPattern *answer = face ? answerFor(def, faceId.filename, faceId.index, face) : nullptr;
        if (!answer)
            return QFontconfigDatabase::fontEngine(def, handle);
        const Rendering rendering = renderingFrom(def, answer);
        FcPatternDestroy(answer);
        auto engine = std::make_unique<SettledFontEngine>(def, rendering);
        if (!engine->init(faceId, rendering.antialias, rendering.format) || engine->invalid())
            return nullptr;
        return engine.release();
    }
};
static_assert(sizeof(ApplicationFontDatabase) == sizeof(QFontconfigDatabase));

bool runsTheQtBuiltAgainst() { return qstrcmp(qVersion(), QT_VERSION_STR) == 0; }

} // namespace

#endif

namespace ApplicationFontEngines {

void install()
{
#if LETTERWELL_KNOWN_FONT_ENGINES
    QPlatformFontDatabase *database = platformFontDatabase();
    // Only Qt's own fontconfig database, as the platform made it: another kind (or one already
    // replaced) stays as it is.
    if (!runsTheQtBuiltAgainst() || !database || typeid(*database) != typeid(QFontconfigDatabase))
        return;
    // The platform integration owns the instance and deletes it through its base class; the
    // derived class has the same layout and destructor, so it is made in its place (which only
    // sets the virtual table).
    ::new (static_cast<void *>(database)) ApplicationFontDatabase;
#endif
}

bool installed()
{
#if LETTERWELL_KNOWN_FONT_ENGINES
    QPlatformFontDatabase *database = platformFontDatabase();
    return database && typeid(*database) == typeid(ApplicationFontDatabase);
#else
    return false;
#endif
}

} // namespace ApplicationFontEngines
