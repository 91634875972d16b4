// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts_ahead.h"

#include "web_font_loader.h"
#include "web_font_style.h"

FontsAhead::FontsAhead(QObject *parent) : QObject(parent) {}

FontsAhead::~FontsAhead()
{
    if (m_loader) {
        for (const ResolvedFont &font : std::as_const(m_held))
            m_loader->release(font);
    }
}

WebFontLoader *FontsAhead::loader()
{
    if (!m_loader) {
        m_loader = qmlWebFonts(this);
        if (m_loader) {
            connect(m_loader, &WebFontLoader::styleReady, this, &FontsAhead::hold);
            connect(m_loader, &WebFontLoader::styleFailed, this, &FontsAhead::hold);
        }
    }
    return m_loader;
}

void FontsAhead::setFamilies(const QStringList &families)
{
    if (families == m_families)
        return;
    m_families = families;
    hold();
    emit familiesChanged();
}

bool FontsAhead::othersLoading() const
{
    int mine = 0;
    for (const ResolvedFont &font : std::as_const(m_held))
        mine += m_loader->isLoading(font.address) ? 1 : 0;
    return m_loader->loadingCount() > mine;
}

void FontsAhead::hold()
{
    WebFontLoader *fonts = loader();
    if (!fonts)
        return;
    const bool othersFirst = othersLoading();
    // Nearest first, the families whose files held so far fit in the bytes kept ahead.
    QStringList families;
    qint64 bytes = 0;
    for (const QString &family : std::as_const(m_families)) {
        if (bytes > aheadBytes)
            break;
        families.append(family);
        if (const auto kept = m_held.constFind(family); kept != m_held.constEnd())
            bytes += fonts->registry().bytesOf(kept->address);
    }
    // The new files are held before the old ones are let go, so that one named in both stays.
    QHash<QString, ResolvedFont> held;
    for (auto named = families.crbegin(); named != families.crend(); ++named) {
        const QString &family = *named;
        if (held.contains(family))
            continue;
        if (const auto kept = m_held.constFind(family); kept != m_held.constEnd()) {
            held.insert(family, *kept);
            continue;
        }
        if (othersFirst)
            continue;
        // The style of a card's preview: the family's regular, or the nearest it has.
        const ResolvedFont font = fonts->request(family);
        fonts->retain(font);
        held.insert(family, font);
    }
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
        if (!held.contains(it.key()))
            fonts->release(*it);
    }
    m_held = std::move(held);
}
