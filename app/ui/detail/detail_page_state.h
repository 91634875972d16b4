// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info_view.h"
#include "detail_rows_model.h"
#include "fonts/web_font_loader.h"
#include "state/base_font.h"
#include "state/font_properties.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct FontInfo;

// The families a detail screen pairs its family with, in the order of its rows:
// - a record without a pairings list has none, not even the base family;
// - otherwise every listed family the web-font loader knows, in the list's order; an unknown one
//   is left out with the diagnostic line "getFont failed: " and its name;
// - then the base family `baseFontName`, unless it is the record's own family or named in the
//   list (also when its row was left out there). It comes last when the loader knows it, with the
//   diagnostic line "font = " and the loader's description of its style; otherwise it is left out
//   with the line "getFont failed: basefont".
QStringList buildPairings(const FontInfo &info, const QString &baseFontName, WebFontLoader &loader);

// The state of a detail screen (DetailPage): the rows its list shows, the size of its headers, and
// the reset of the ratio and spacings once the screen's first frame is out.
//
// The rows, in order: for a variable family, its type tester; the header "STYLES"; one style row
// per style key of the record, all of them in the record's order; the family's features (shown
// once its file has told them); a gap with a divider; the header "FONT PAIRINGS"; the pairing rows.
// Each row has its kind and its text (DetailRowsModel). They are made once, when the screen is
// made, from the base family of that moment.
//
// The screen sets the parts it works on: the shared display properties, the base family and the
// web-font loader.
class DetailPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(FontProperties *fontProperties READ fontProperties WRITE setFontProperties NOTIFY partsChanged)
    Q_PROPERTY(BaseFont *baseFont READ baseFont WRITE setBaseFont NOTIFY partsChanged)
    Q_PROPERTY(WebFontLoader *webFonts READ webFonts WRITE setWebFonts NOTIFY partsChanged)
    Q_PROPERTY(FontInfoView info READ info WRITE setInfo NOTIFY infoChanged)
    // The screen: the ratio and spacings are reset after the first frame that shows it.
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(DetailRowsModel *rows READ rows CONSTANT)
    // The headers' text size: the preview size × 1.618 × 1.618.
    Q_PROPERTY(double headerSize READ headerSize NOTIFY headerSizeChanged)
    // Whether the reset after the first frame has been made.
    Q_PROPERTY(bool openingResetDone READ openingResetDone NOTIFY openingResetDoneChanged)

public:
    explicit DetailPageState(QObject *parent = nullptr);
    // On given parts, for use without QML: the rows are made whenever the record is set.
    DetailPageState(FontProperties &properties, BaseFont &baseFont, WebFontLoader &webFonts, QObject *parent = nullptr);

    FontProperties *fontProperties() const { return m_properties; }
    void setFontProperties(FontProperties *properties);
    BaseFont *baseFont() const { return m_baseFont; }
    void setBaseFont(BaseFont *baseFont);
    WebFontLoader *webFonts() const { return m_webFonts; }
    void setWebFonts(WebFontLoader *webFonts);

    FontInfoView info() const { return m_info; }
    void setInfo(const FontInfoView &info);
    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);
    DetailRowsModel *rows() { return &m_rows; }
    const QList<DetailRowsModel::Row> &rowList() const { return m_rows.rows(); }
    double headerSize() const;
    bool openingResetDone() const { return m_openingResetDone; }

    // Back to the defaults on every opening, each through its notifying setter, in this order:
    // ratio 1.618, letter spacing 0, line spacing unset, title letter spacing 0, title line
    // spacing unset. Size, weights and italics keep what an earlier screen left.
    static void resetForOpening(FontProperties &properties);

    void classBegin() override;
    void componentComplete() override;

signals:
    void partsChanged();
    void infoChanged();
    void pageChanged();
    void headerSizeChanged();
    void openingResetDoneChanged();

private:
    void buildRows();
    void waitForFirstFrame();
    void resetAfterFirstFrame();

    QPointer<FontProperties> m_properties;
    QPointer<BaseFont> m_baseFont;
    QPointer<WebFontLoader> m_webFonts;
    FontInfoView m_info;
    QPointer<QQuickItem> m_page;
    DetailRowsModel m_rows;
    bool m_complete = true;
    bool m_waitingForFrame = false;
    bool m_openingResetDone = false;
};
