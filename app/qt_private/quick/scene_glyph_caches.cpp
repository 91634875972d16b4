// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene_glyph_caches.h"

// The layout of Qt Quick's scene graph this file was written against; any other Qt keeps the
// windows' caches as Qt does, without a line of the private layout compiled in.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LETTERWELL_KNOWN_SCENE_GRAPH 1
#else
#define LETTERWELL_KNOWN_SCENE_GRAPH 0
#endif

#if LETTERWELL_KNOWN_SCENE_GRAPH

#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <QSet>

// Qt keeps the glyph caches in its private scene-graph classes; these headers come with Qt's
// private development files and describe exactly the Qt the program is built with.
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

#include <atomic>
#include <memory>

namespace {

// The render context's cache table is a protected member of QSGRenderContext; a class derived from
// it (never instantiated) may name it.
struct RenderContextCaches : QSGRenderContext {
    static auto &of(QSGRenderContext &context) { return context.*(&RenderContextCaches::m_glyphCaches); }
};

// The glyph nodes drawing with a cache are a private member of QSGDistanceFieldGlyphCache, and
// Qt's own test of a cache's use (isActive) keeps answering yes for a cache that once drew a space.
// An explicit template instantiation may name a private member; this one hands the member's
// address to the function declared here.
using GlyphNodes = QSGDistanceFieldGlyphConsumerList QSGDistanceFieldGlyphCache::*;
GlyphNodes glyphNodesOfCache();
template<GlyphNodes Member>
struct GlyphNodesAccess {
    friend GlyphNodes glyphNodesOfCache() { return Member; }
};
template struct GlyphNodesAccess<&QSGDistanceFieldGlyphCache::m_registeredNodes>;

bool drawsAnything(const QSGDistanceFieldGlyphCache &cache) { return !(cache.*glyphNodesOfCache()).isEmpty(); }

// Hardware scene graphs keep glyph caches; the software one draws text without them.
bool keepsGlyphCaches(QQuickWindow &window)
{
    return window.isSceneGraphInitialized()
        && window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

// One call of release(): the families, the windows still to answer, and the families a window
// still draws with.
struct Round {
    QStringList families;
    std::atomic<int> windowsLeft{0};
    QMutex mutex;
    QSet<QString> stillDrawn;
    QPointer<SceneGlyphCaches> owner;

    // Called once per window, from its render thread (or its own thread when it never ran).
    void windowDone(const std::shared_ptr<Round> &self)
    {
        if (--windowsLeft > 0)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                QStringList released, drawn;
                for (const QString &family : std::as_const(self->families))
                    (self->stillDrawn.contains(family) ? drawn : released).append(family);
                if (self->owner)
                    emit self->owner->released(released, drawn);
            },
            Qt::QueuedConnection);
    }
};

// Deletes a window's unused caches of the round's families. Runs on the window's render thread
// after a synchronisation, while the GUI thread waits: the stage where Qt changes its caches
// itself. A window that goes away first deletes the job unrun, and its caches with it.
class DropGlyphCaches : public QRunnable {
public:
    DropGlyphCaches(QQuickWindow &window, std::shared_ptr<Round> round) : m_window(window), m_round(std::move(round)) {}
    ~DropGlyphCaches() override { m_round->windowDone(m_round); }

    void run() override
    {
        QSGRenderContext *context = QQuickWindowPrivate::get(&m_window)->context;
        if (!context)
            return;
        auto &caches = RenderContextCaches::of(*context);
        for (auto it = caches.begin(); it != caches.end();) {
            QSGDistanceFieldGlyphCache *cache = it.value();
            const QString family = cache->referenceFont().familyName();
            if (!m_round->families.contains(family)) {
                ++it;
            } else if (drawsAnything(*cache)) {
                const QMutexLocker lock(&m_round->mutex);
                m_round->stillDrawn.insert(family);
                ++it;
            } else {
                // Its textures go with the frame, as when Qt drops a cache itself.
                delete cache;
                it = caches.erase(it);
            }
        }
    }

private:
    QQuickWindow &m_window;
    std::shared_ptr<Round> m_round;
};

} // namespace

#endif

bool SceneGlyphCaches::dropsGlyphCaches()
{
#if LETTERWELL_KNOWN_SCENE_GRAPH
    // Private layouts can change with any release: the Qt running must be the one built against.
    static const bool drops = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return drops;
#else
    return false;
#endif
}

bool SceneGlyphCaches::release(const QStringList &qtFamilies)
{
#if LETTERWELL_KNOWN_SCENE_GRAPH
    if (!dropsGlyphCaches())
        return false;
    QList<QQuickWindow *> windows;
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (quickWindow && keepsGlyphCaches(*quickWindow))
            windows.append(quickWindow);
    }
    if (windows.isEmpty())
        return false;
    auto round = std::make_shared<Round>();
    round->families = qtFamilies;
    round->windowsLeft = int(windows.size());
    round->owner = this;
    for (QQuickWindow *window : std::as_const(windows)) {
        window->scheduleRenderJob(new DropGlyphCaches(*window, round), QQuickWindow::AfterSynchronizingStage);
        window->update();
    }
    return true;
#else
    Q_UNUSED(qtFamilies);
    return false;
#endif
}
