// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>

#include "resolved_font.h"
#include "text_placement.h"

class WebFontLoader;

// The loader that QML's WebFonts singleton hands out, for an object made by a QML engine; null for
// any other object.
WebFontLoader *qmlWebFonts(const QObject *object);

// The web font of one text on screen, as a QML element:
//
//   Text {
//       WebFont { id: face; family: model.name; weight: 700; pixelSize: 20 }
//       font: face.font
//       lineHeight: face.lineHeight
//   }
//
// It asks the loader for the family in the given style and updates its outputs when the real font
// becomes ready (until then they name the fallback family). While it lives it holds the file it
// draws with, so the file stays registered; list delegates create one per visible row and destroy
// it when the row scrolls away. The newest or most recently changed element's file is fetched
// first. Made by QML, it draws with the engine's WebFonts loader. A file that could not be had is
// asked for again once the loader has forgotten the failure, for as long as the element lives.
class WebFontStyle : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY requestChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY requestChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY requestChanged)
    // Optional text settings, carried into `font`, `lineHeight` and `description`; 0 means not set.
    Q_PROPERTY(qreal pixelSize READ pixelSize WRITE setPixelSize NOTIFY requestChanged)
    Q_PROPERTY(qreal letterSpacing READ letterSpacing WRITE setLetterSpacing NOTIFY requestChanged)
    Q_PROPERTY(qreal lineHeightFactor READ lineHeightFactor WRITE setLineHeightFactor NOTIFY requestChanged)

    Q_PROPERTY(QString qtFamily READ qtFamily NOTIFY resolvedChanged)
    Q_PROPERTY(int resolvedWeight READ resolvedWeight NOTIFY resolvedChanged)
    Q_PROPERTY(bool resolvedItalic READ resolvedItalic NOTIFY resolvedChanged)
    Q_PROPERTY(bool known READ known NOTIFY resolvedChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY resolvedChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY resolvedChanged)
    // The file is on its way (drawn with the fallback family meanwhile), and has been for a while.
    Q_PROPERTY(bool loading READ loading NOTIFY resolvedChanged)
    Q_PROPERTY(bool loadingForAWhile READ loadingForAWhile NOTIFY resolvedChanged)
    // Why the file cannot be had, in words for the user; empty unless it failed.
    Q_PROPERTY(QString problem READ problem NOTIFY resolvedChanged)
    // What a preview says of its font: "unavailable" when it failed, "loading" when it has been on
    // its way for a while, else empty; and that state in a sentence for the user.
    Q_PROPERTY(QString shownState READ shownState NOTIFY resolvedChanged)
    Q_PROPERTY(QString shownStateSentence READ shownStateSentence NOTIFY resolvedChanged)
    Q_PROPERTY(QString description READ description NOTIFY resolvedChanged)
    Q_PROPERTY(QFont font READ font NOTIFY resolvedChanged)
    // The line-height factor to give a Text (proportional mode): the one set, else 1.
    Q_PROPERTY(qreal lineHeight READ lineHeight NOTIFY resolvedChanged)
    // How a Text draws the size and line height as the chosen toolkit's code does (see
    // TextPlacement): `font` is made at a whole size, the Text is scaled by drawnScale from its
    // top left corner, given fixedLineHeight (Text.FixedHeight, when above 0) and moved down by
    // lineShift; its lines then take linePitch each plus linePadding (when linePitch is above 0).
    Q_PROPERTY(qreal drawnScale READ drawnScale NOTIFY resolvedChanged)
    Q_PROPERTY(qreal drawnSize READ drawnSize NOTIFY resolvedChanged)
    Q_PROPERTY(qreal fixedLineHeight READ fixedLineHeight NOTIFY resolvedChanged)
    Q_PROPERTY(qreal lineShift READ lineShift NOTIFY resolvedChanged)
    Q_PROPERTY(qreal linePitch READ linePitch NOTIFY resolvedChanged)
    Q_PROPERTY(qreal linePadding READ linePadding NOTIFY resolvedChanged)

public:
    explicit WebFontStyle(QObject *parent = nullptr);
    explicit WebFontStyle(WebFontLoader &loader, QObject *parent = nullptr);
    ~WebFontStyle() override;

    QString family() const { return m_family; }
    void setFamily(const QString &family);
    int weight() const { return m_weight; }
    void setWeight(int weight);
    bool italic() const { return m_italic; }
    void setItalic(bool italic);
    qreal pixelSize() const { return m_pixelSize; }
    void setPixelSize(qreal size);
    qreal letterSpacing() const { return m_letterSpacing; }
    void setLetterSpacing(qreal spacing);
    qreal lineHeightFactor() const { return m_lineHeightFactor; }
    void setLineHeightFactor(qreal factor);

    QString qtFamily() const { return m_resolved.qtFamily; }
    int resolvedWeight() const { return m_resolved.style.weight; }
    bool resolvedItalic() const { return m_resolved.style.italic; }
    bool known() const { return m_resolved.known(); }
    bool ready() const { return m_resolved.ready(); }
    bool failed() const { return m_resolved.failed(); }
    bool loading() const { return m_resolved.state == ResolvedFont::State::Loading; }
    bool loadingForAWhile() const { return loading() && !m_loadingClock.isActive(); }

    // How long a file must be on its way before it counts as slow to come: quick loads, and the
    // rows a fast scroll passes, never do.
    static constexpr int loadingForAWhileMs = 600;
    QString problem() const { return m_resolved.problem; }
    QString shownState() const;
    QString shownStateSentence() const;
    QString description() const;
    QFont font() const;
    qreal lineHeight() const { return m_lineHeightFactor > 0 ? m_lineHeightFactor : 1.0; }
    const TextPlacement &placement() const { return m_placement; }
    qreal drawnScale() const { return m_placement.scale; }
    qreal drawnSize() const { return m_placement.fontPixelSize * m_placement.scale; }
    qreal fixedLineHeight() const { return m_placement.qtLineHeight; }
    qreal lineShift() const { return m_placement.shift; }
    qreal linePitch() const { return m_placement.linePitch; }
    qreal linePadding() const { return m_placement.padding; }
    const ResolvedFont &resolved() const { return m_resolved; }
    // The loader it asks; null until the element is complete.
    WebFontLoader *loader() const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void requestChanged();
    void resolvedChanged();

private:
    void useLoader(WebFontLoader *loader);
    template<typename T>
    void change(T &member, const T &value);
    void resolve();
    void place();
    void onLoaderNews(const QString &family);

    QPointer<WebFontLoader> m_loader;
    // Asks again once a failure is forgotten, so a file that could not be had (no network) fills
    // in by itself when it can be had again.
    QTimer m_retry;
    QTimer m_loadingClock;
    QString m_family;
    int m_weight = 400;
    bool m_italic = false;
    qreal m_pixelSize = 0;
    qreal m_letterSpacing = 0;
    qreal m_lineHeightFactor = 0;
    bool m_complete = true;
    ResolvedFont m_resolved;
    TextPlacement m_placement;
};
