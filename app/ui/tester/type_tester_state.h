// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "axis_settings_model.h"
#include "catalogue/font_info_view.h"
#include "coverage/text_coverage.h"
#include "fonts/text_placement.h"
#include "fonts/web_font_loader.h"
#include "snippets/snippets.h"
#include "state/font_properties.h"
#include "variable_fonts/axis_choices.h"
#include "variable_fonts/instance_maker.h"
#include "variable_fonts/variable_file_manifest.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct VariableStyle;

// Whether the detail screen of a family has a type tester: the family has axes and variable files
// to draw them from.
bool hasTypeTester(const FontInfo &info, const VariableFileManifest &manifest = VariableFileManifest::shipped());

// Whether a tester draws the family from its italic files: the bar's italic is on and it has them.
bool drawsItalicFiles(const FontProperties &properties, const QString &family);
// The variable files a tester draws `text` from, the one with most of its characters first; a
// text none of whose characters the family has, from its main file all the same.
QList<VariableFontFile> variableFilesFor(const QString &family, bool italicFiles, const QString &text);
// What the snippet composers write for a tester of the family at `values` (an axis they lack at its
// default), drawn from `files`.
VariableStyle variableStyleOf(const FontInfo &info, const AxisValues &values, bool italicFiles,
                              const QList<VariableFontFile> &files);

// The type tester of a variable family's detail screen: the example text drawn at chosen values of
// every axis of the family, at the detail bar's size, letter spacing and line height, in the bar's
// italic where the family has italic files.
//
// It draws from the family's variable files (variable_file_manifest.h), those of the subsets the
// text needs, each fetched and checked by the web-font loader as every file is (and cached). The
// font drawn is a static instance of each file at the chosen values (instance_maker.h), made and
// checked off the GUI thread, registered through the loader and released as soon as the next one
// replaces it; the instances of one set are drawn together, one family falling back on the next.
// Until the first set is there the text shows in the fallback family. A slider's moves are
// coalesced by the maker: the text follows at most once a frame, and its last value always.
//
// With `axisChoices` set, the tester opens at the values the family was left at and keeps every
// change there; several testers of a family (a shortlist's heading and paragraph) follow each
// other. `text` and `sizeFactor` draw another text than the example text, at a multiple of the
// bar's size.
//
// The values stay reachable from C++ (axisValues(), sources(), drawnInstances()), for what else
// draws the tester's text.
class TypeTesterState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(WebFontLoader *webFonts READ webFonts WRITE setWebFonts NOTIFY partsChanged)
    Q_PROPERTY(FontProperties *fontProperties READ fontProperties WRITE setFontProperties NOTIFY partsChanged)
    Q_PROPERTY(Snippets *snippets READ snippets WRITE setSnippets NOTIFY partsChanged)
    Q_PROPERTY(AxisChoices *axisChoices READ axisChoices WRITE setAxisChoices NOTIFY partsChanged)
    Q_PROPERTY(FontInfoView info READ info WRITE setInfo NOTIFY infoChanged)
    // The text drawn; empty for the bar's example text.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY drawingChanged)
    Q_PROPERTY(qreal sizeFactor READ sizeFactor WRITE setSizeFactor NOTIFY drawingChanged)
    // Whether the family has a tester at all.
    Q_PROPERTY(bool available READ available NOTIFY infoChanged)
    Q_PROPERTY(AxisSettingsModel *axes READ axes CONSTANT)
    Q_PROPERTY(bool anyMoved READ anyMoved NOTIFY valuesChanged)
    // The axes away from their defaults ("Weight 450, Width 75.5"), and the row's caption: "Type
    // tester", followed by them.
    Q_PROPERTY(QString movedAxes READ movedAxes NOTIFY valuesChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY valuesChanged)
    Q_PROPERTY(bool italic READ italic NOTIFY drawingChanged)
    // The text's characters that no file of the family has.
    Q_PROPERTY(TextCoverage *coverage READ coverage CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY drawingChanged)
    // Why the files or the instance could not be had; empty otherwise.
    Q_PROPERTY(QString problem READ problem NOTIFY drawingChanged)
    Q_PROPERTY(QString copyNote READ copyNote NOTIFY copyNoteChanged)
    // What a Text draws the instance with, as WebFont gives it for the style rows (see WebFontStyle).
    Q_PROPERTY(QFont font READ font NOTIFY drawingChanged)
    Q_PROPERTY(qreal drawnScale READ drawnScale NOTIFY drawingChanged)
    Q_PROPERTY(qreal fixedLineHeight READ fixedLineHeight NOTIFY drawingChanged)
    Q_PROPERTY(qreal lineShift READ lineShift NOTIFY drawingChanged)
    Q_PROPERTY(qreal linePitch READ linePitch NOTIFY drawingChanged)
    Q_PROPERTY(qreal linePadding READ linePadding NOTIFY drawingChanged)

public:
    explicit TypeTesterState(QObject *parent = nullptr);
    // On given parts, for use without QML.
    TypeTesterState(WebFontLoader &webFonts, FontProperties &properties, Snippets *snippets, QObject *parent = nullptr);
    ~TypeTesterState() override;

    WebFontLoader *webFonts() const { return m_webFonts; }
    void setWebFonts(WebFontLoader *webFonts);
    FontProperties *fontProperties() const { return m_properties; }
    void setFontProperties(FontProperties *properties);
    Snippets *snippets() const { return m_snippets; }
    void setSnippets(Snippets *snippets);
    AxisChoices *axisChoices() const { return m_axisChoices; }
    void setAxisChoices(AxisChoices *choices);
    FontInfoView info() const { return m_info; }
    void setInfo(const FontInfoView &info);
    QString text() const { return m_ownText; }
    void setText(const QString &text);
    qreal sizeFactor() const { return m_sizeFactor; }
    void setSizeFactor(qreal factor);

    bool available() const;
    AxisSettingsModel *axes() { return &m_axes; }
    bool anyMoved() const { return m_axes.anyMoved(); }
    QString movedAxes() const;
    QString caption() const;
    bool italic() const;
    TextCoverage *coverage() { return &m_coverage; }
    bool ready() const { return !m_drawn.isEmpty(); }
    QString problem() const { return m_problem; }
    QString copyNote() const;
    QFont font() const;
    qreal drawnScale() const { return m_placement.scale; }
    qreal fixedLineHeight() const { return m_placement.qtLineHeight; }
    qreal lineShift() const { return m_placement.shift; }
    qreal linePitch() const { return m_placement.linePitch; }
    qreal linePadding() const { return m_placement.padding; }

    // A slider's position for the axis of a row, and a tap on its cell: back to the default.
    Q_INVOKABLE void moveAxis(int row, double position);
    Q_INVOKABLE void resetAxis(int row);
    // Copies the tester's code with the OpenType features of `features` (their tags) switched on.
    Q_INVOKABLE void copyToClipboard(const QStringList &features = {});

    // The values drawn (or being made), every axis of the family with its value.
    AxisValues axisValues() const { return m_axes.values(); }
    // The checked variable files the text is drawn from, the one with most of its characters first.
    QList<VariableSource> sources() const;
    // The instances on screen now, in the order of sources(), and the values they were made at.
    const QList<MadeInstance> &drawnInstances() const { return m_drawn; }
    const AxisValues &drawnValues() const { return m_drawnValues; }
    // What the snippet composers write for the tester.
    VariableStyle variableStyle() const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void partsChanged();
    void infoChanged();
    void valuesChanged();
    void drawingChanged();
    void copyNoteChanged();
    // A new set of instances is drawn (for benchmarks and tests: the values they were made at).
    void instancesDrawn(const AxisValues &values);

private:
    void useMaker();
    // Takes the values the family was left at; false when they are those drawn.
    bool takeChoice();
    void valuesMoved();
    // A move made here: drawn, and kept in the choices.
    void keepMove();
    // Takes the family's files for the text and style now on screen: fetches those not at hand.
    void chooseFiles();
    void fetched(const QString &address, const QByteArray &font, const QString &problem);
    void makeInstances();
    void draw(const QList<MadeInstance> &instances, const AxisValues &values);
    void releaseDrawn();
    void place();
    void fail(const QString &problem);

    QPointer<WebFontLoader> m_webFonts;
    QPointer<FontProperties> m_properties;
    QPointer<Snippets> m_snippets;
    QPointer<AxisChoices> m_axisChoices;
    FontInfoView m_info;
    QString m_ownText;
    qreal m_sizeFactor = 1;
    AxisSettingsModel m_axes;
    TextCoverage m_coverage;
    std::unique_ptr<InstanceMaker> m_maker;
    bool m_complete = true;

    // The files of the text, the one with most of its characters first, and their data.
    QList<VariableFontFile> m_files;
    bool m_italicFiles = false;
    QHash<QString, QByteArray> m_fetched; // address -> checked data, or empty when it failed
    QString m_text;
    QList<MadeInstance> m_drawn;
    AxisValues m_drawnValues;
    QStringList m_drawnFamilies;
    RegisteredFace m_face; // of the first instance drawn
    QString m_problem;
    TextPlacement m_placement;
};
