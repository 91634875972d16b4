// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_font_style.h"

#include "web_font_loader.h"

#include <QQmlEngine>

namespace {

// After the loader's memory of a failure has run out.
constexpr int retryMarginMs = 500;

} // namespace

// Works only for objects a QML engine made: without an engine the result is null, which
// useLoader() ignores. The type id is looked up on the first call that gets this far and kept for
// later ones.
WebFontLoader *qmlWebFonts(const QObject *object)
{
    QQmlEngine *engine = qmlEngine(object);
    if (!engine)
        return nullptr;
    static const int loaderType = qmlTypeId("Letterwell", 1, 0, "WebFonts");
    return engine->singletonInstance<WebFontLoader *>(loaderType);
}

WebFontStyle::WebFontStyle(QObject *parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &WebFontStyle::resolve);
    m_loadingClock.setSingleShot(true);
    m_loadingClock.setInterval(loadingForAWhileMs);
    // The end of this clock alters no member. It only makes loadingForAWhile() turn true, so the
    // signal has to be sent here for bindings to read it again.
    connect(&m_loadingClock, &QTimer::timeout, this, &WebFontStyle::resolvedChanged);
}

WebFontStyle::WebFontStyle(WebFontLoader &loader, QObject *parent) : WebFontStyle(parent) { useLoader(&loader); }

WebFontLoader *WebFontStyle::loader() const { return m_loader; }

void WebFontStyle::useLoader(WebFontLoader *loader)
{
    if (!loader)
        return;
    m_loader = loader;
    connect(loader, &WebFontLoader::styleReady, this, &WebFontStyle::onLoaderNews);
    connect(loader, &WebFontLoader::styleFailed, this, &WebFontStyle::onLoaderNews);
    connect(loader, &WebFontLoader::rulesChanged, this, &WebFontStyle::resolve);
    connect(loader, &WebFontLoader::familyReset, this, [this](const QString &family) {
        // Only a failed element asks again here, since a reset matters to what failed before.
        if (family == m_family && m_resolved.failed())
            resolve();
    });
    m_resolved.qtFamily = loader->fallbackFamily();
}

WebFontStyle::~WebFontStyle()
{
    // The loader may have been destroyed first; the guarded pointer is null then and there is
    // nothing to release.
    if (m_loader)
        m_loader->release(m_resolved);
}

// All setters end here. An equal value stops early, so a binding that writes the same value again
// causes neither signals nor a new request. Even a size or spacing change goes through resolve(),
// which recomputes the placement and announces the outputs.
template<typename T>
void WebFontStyle::change(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit requestChanged();
    resolve();
}

void WebFontStyle::setFamily(const QString &family) { change(m_family, family); }
void WebFontStyle::setWeight(int weight) { change(m_weight, weight); }
void WebFontStyle::setItalic(bool italic) { change(m_italic, italic); }
void WebFontStyle::setPixelSize(qreal size) { change(m_pixelSize, size); }
void WebFontStyle::setLetterSpacing(qreal spacing) { change(m_letterSpacing, spacing); }
void WebFontStyle::setLineHeightFactor(qreal factor) { change(m_lineHeightFactor, factor); }

QString WebFontStyle::description() const
{
    return m_resolved.description(m_pixelSize, m_letterSpacing, m_lineHeightFactor);
}

QFont WebFontStyle::font() const
{
    // Without a size there is no placement to draw by, so the spacing is passed on unscaled.
    // Otherwise it is divided by the scale the Text is drawn with: at a scale of 0.5, a spacing of
    // 2 is set as 4 and appears as 2.
    if (m_pixelSize <= 0)
        return m_resolved.font(0, m_letterSpacing);
    // The letter spacing is scaled with the text.
    return m_resolved.font(m_placement.fontPixelSize, m_letterSpacing / m_placement.scale);
}

void WebFontStyle::place()
{
    if (m_pixelSize <= 0 || !m_loader) {
        m_placement = {};
        return;
    }
    m_placement = placeTextInFont(m_resolved.font(), m_pixelSize, m_lineHeightFactor, m_loader->drawingRules());
}

// The flag starts out true so that objects made in C++ resolve at each setter. Only QML calls
// this, and resolve() then does nothing until componentComplete().
void WebFontStyle::classBegin()
{
    // Properties set by QML arrive one by one; ask once they are all there.
    m_complete = false;
    // Made by QML: draw with the engine's loader, the one it hands out as the WebFonts singleton.
    if (!m_loader)
        useLoader(qmlWebFonts(this));
}

void WebFontStyle::componentComplete()
{
    m_complete = true;
    resolve();
}

void WebFontStyle::resolve()
{
    if (!m_complete || !m_loader)
        return;
    const ResolvedFont previous = m_resolved;
    m_resolved = m_loader->request(m_family, m_weight, m_italic);
    // Hold the new file before letting go of the old one, which may be the same.
    m_loader->retain(m_resolved);
    m_loader->release(previous);
    // The text is drawn with it from now on.
    m_loader->noteDrawn(m_resolved);
    // The wait outlasts the loader's memory of the failure by the margin, as an earlier request
    // would still meet the remembered failure. Any other outcome cancels a pending retry.
    if (m_resolved.state == ResolvedFont::State::Failed && m_resolved.retryLater)
        m_retry.start(m_loader->downloader().settings().failureMemoryMs + retryMarginMs);
    else
        m_retry.stop();
    // Needs the new m_resolved, and must precede the signal because bindings read the placement.
    place();
    // The clock restarts only when loading begins or the awaited address changes. A size change
    // 400 ms into a load therefore leaves 200 of the 600 ms to run, and one after 700 ms does not
    // hide the loading state again.
    if (!loading())
        m_loadingClock.stop();
    else if (previous.state != ResolvedFont::State::Loading || previous.address != m_resolved.address)
        m_loadingClock.start();
    emit resolvedChanged();
}

void WebFontStyle::onLoaderNews(const QString &family)
{
    // The news names a family, not a style, so an element waiting for another style of it asks
    // again too. Ready elements stay as they are.
    if (family == m_family && !m_resolved.ready())
        resolve();
}

// Empty both when the font is ready and during the first 600 ms of loading, so quick loads show no
// state.
QString WebFontStyle::shownState() const
{
    if (failed())
        return QStringLiteral("unavailable");
    return loadingForAWhile() ? QStringLiteral("loading") : QString();
}

QString WebFontStyle::shownStateSentence() const
{
    if (failed())
        return problem().isEmpty() ? QStringLiteral("This family's font is not available.") : problem();
    if (loadingForAWhile())
        return QStringLiteral("This family's font is on its way; a stand-in is shown meanwhile.");
    return {};
}
