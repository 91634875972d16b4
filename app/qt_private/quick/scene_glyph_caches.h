// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

// Drops what Qt Quick's windows keep for a font, so that the font can leave Qt's font list.
//
// A window drawn by a hardware scene graph (OpenGL, Vulkan, ...) draws each text from a
// distance-field glyph cache of its font: a texture of the font's glyphs (on OpenGL with a second
// copy in main memory) and a font engine of its own, which holds the font file open. The window's
// render context keeps every cache it ever made. Qt (6.4) deletes caches only when the font
// database changes, and then only those without referenced glyphs; but a glyph without an outline,
// such as the space, is never let go, so a cache that once drew a space stays for good. Paging
// through the catalogue thus kept a texture, an engine and a file for every family shown.
//
// release() asks every such window to delete, on its render thread right after its next
// synchronisation (when every text node shows its item's current font), the caches of the given
// families that no glyph node draws with any more. Once all windows did, released() names the
// families whose caches are all gone, which can then leave Qt's font list. The software scene graph
// draws text with QPainter from Qt's ordinary font cache and keeps no such caches.
//
// It reaches into Qt Quick's private scene-graph classes, whose layout belongs to one Qt version:
// built against another version, or run with another one, it leaves the caches to Qt (release()
// answers that the families may go at once, and a window keeps their caches as Qt does).
class SceneGlyphCaches : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether release() drops caches on this Qt; otherwise the windows keep them as Qt does.
    static bool dropsGlyphCaches();

    // Starts dropping the caches of these Qt families. Returns false, and emits nothing, when no
    // window keeps glyph caches of its own, so the families may go at once.
    bool release(const QStringList &qtFamilies);

signals:
    // The answer to a release(): the families that no window draws with any more, and those a
    // window still draws with, which keep their caches.
    void released(const QStringList &qtFamilies, const QStringList &stillDrawn);
};
