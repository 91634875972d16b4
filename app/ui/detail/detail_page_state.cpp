// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "detail_page_state.h"

#include "tester/type_tester_state.h"

#include "catalogue/font_info.h"
#include "fonts/web_font_loader.h"
#include "state/base_font.h"
#include "state/font_properties.h"
#include "util/diagnostics.h"
#include "util/followed_part.h"

#include <QQuickWindow>

QStringList buildPairings(const FontInfo &info, const QString &baseFontName, WebFontLoader &loader)
{
    QStringList pairings;
    if (!info.pairings)
        return pairings;
    for (const QString &family : *info.pairings) {
        if (loader.knows(family))
            pairings.append(family);
        else
            writeDiagnosticLine(QStringLiteral("getFont failed: ") + family);
    }
    if (baseFontName == info.name || info.pairings->contains(baseFontName))
        return pairings;
    if (!loader.knows(baseFontName)) {
        writeDiagnosticLine(QStringLiteral("getFont failed: basefont"));
        return pairings;
    }
    writeDiagnosticLine(QStringLiteral("font = ") + loader.request(baseFontName).description());
    pairings.append(baseFontName);
    return pairings;
}

DetailPageState::DetailPageState(QObject *parent) : QObject(parent) {}

DetailPageState::DetailPageState(FontProperties &properties, BaseFont &baseFont, WebFontLoader &webFonts,
                                 QObject *parent)
    : QObject(parent)
{
    setFontProperties(&properties);
    setBaseFont(&baseFont);
    setWebFonts(&webFonts);
}

void DetailPageState::classBegin() { m_complete = false; }

void DetailPageState::setFontProperties(FontProperties *properties)
{
    if (!followPart(m_properties, properties, &FontProperties::changed, this, &DetailPageState::headerSizeChanged))
        return;
    emit partsChanged();
    emit headerSizeChanged();
}

void DetailPageState::setBaseFont(BaseFont *baseFont)
{
    if (baseFont == m_baseFont)
        return;
    m_baseFont = baseFont;
    emit partsChanged();
    buildRows();
}

void DetailPageState::setWebFonts(WebFontLoader *webFonts)
{
    if (webFonts == m_webFonts)
        return;
    m_webFonts = webFonts;
    emit partsChanged();
    buildRows();
}

void DetailPageState::componentComplete()
{
    m_complete = true;
    buildRows();
    waitForFirstFrame();
}

void DetailPageState::setInfo(const FontInfoView &info)
{
    if (info == m_info)
        return;
    m_info = info;
    emit infoChanged();
    buildRows();
}

void DetailPageState::setPage(QQuickItem *page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
    waitForFirstFrame();
}

double DetailPageState::headerSize() const
{
    const double size = m_properties ? m_properties->fontSize() : FontProperties::defaultFontSize;
    return size * 1.618 * 1.618;
}

void DetailPageState::buildRows()
{
    if (!m_complete)
        return;
    using Row = DetailRowsModel::Row;
    QList<Row> rows;
    const FontInfo *info = m_info.info();
    if (info && m_baseFont && m_webFonts) {
        if (hasTypeTester(*info))
            rows.append(Row{DetailRowsModel::Tester, {}});
        rows.append(Row{DetailRowsModel::Header, QStringLiteral("Styles").toUpper()});
        for (const QString &key : info->variants.value_or(QStringList()))
            rows.append(Row{DetailRowsModel::Style, key});
        rows.append(Row{DetailRowsModel::Features, {}});
        rows.append(Row{DetailRowsModel::Divider, {}});
        rows.append(Row{DetailRowsModel::Header, QStringLiteral("Font Pairings").toUpper()});
        for (const QString &family : buildPairings(*info, m_baseFont->fontName(), *m_webFonts))
            rows.append(Row{DetailRowsModel::Pairing, family});
    }
    m_rows.setRows(std::move(rows));
}

void DetailPageState::resetForOpening(FontProperties &properties)
{
    properties.setRatio(FontProperties::defaultRatio);
    properties.setLetterSpacing(0.0);
    properties.setLineSpacing(FontProperties::unsetLineSpacing);
    properties.setLetterSpacing2(0.0);
    properties.setLineSpacing2(FontProperties::unsetLineSpacing);
}

void DetailPageState::waitForFirstFrame()
{
    if (!m_complete || !m_page || m_waitingForFrame || m_openingResetDone)
        return;
    m_waitingForFrame = true;
    const auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
    if (QQuickWindow *window = m_page->window()) {
        // Emitted on the render thread with a threaded render loop: queued to this one.
        connect(window, &QQuickWindow::frameSwapped, this, &DetailPageState::resetAfterFirstFrame, once);
        return;
    }
    connect(
        m_page, &QQuickItem::windowChanged, this,
        [this] {
            m_waitingForFrame = false;
            waitForFirstFrame();
        },
        once);
}

void DetailPageState::resetAfterFirstFrame()
{
    m_waitingForFrame = false;
    if (m_openingResetDone)
        return;
    m_openingResetDone = true;
    if (m_properties)
        resetForOpening(*m_properties);
    emit openingResetDoneChanged();
}
