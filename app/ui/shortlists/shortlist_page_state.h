// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue.h"
#include "features/feature_choices.h"
#include "shortlist_columns_model.h"
#include "shortlists/shortlists.h"
#include "snippets/snippets.h"
#include "state/font_properties.h"
#include "variable_fonts/axis_choices.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct FontInfo;

// The state of a shortlist's comparison screen (ShortlistPage): the list's name and its columns,
// one a family, which follow every change of the list (made here, in the drawer or from another
// screen) once the catalogue is read; a list deleted leaves the screen with none (`exists` false).
// Moving and removing a column changes the list itself, which is stored at once. The code copied
// is that of every family the catalogue has, each in its column's style with the OpenType features
// its detail screen switched on, at the body's size and spacings (a variable family whose type
// tester was left with axes moved: at those values, as the tester's code has them); a family it lacks is left out,
// and the copy button's note says so.
//
// The screen sets the parts it works on and the id of its list (Shortlists::idAt).
class ShortlistPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(Shortlists *shortlists READ shortlists WRITE setShortlists NOTIFY partsChanged)
    Q_PROPERTY(Catalogue *catalogue READ catalogue WRITE setCatalogue NOTIFY partsChanged)
    Q_PROPERTY(Snippets *snippets READ snippets WRITE setSnippets NOTIFY partsChanged)
    Q_PROPERTY(FeatureChoices *featureChoices READ featureChoices WRITE setFeatureChoices NOTIFY partsChanged)
    Q_PROPERTY(AxisChoices *axisChoices READ axisChoices WRITE setAxisChoices NOTIFY partsChanged)
    Q_PROPERTY(FontProperties *fontProperties READ fontProperties WRITE setFontProperties NOTIFY partsChanged)
    Q_PROPERTY(int listId READ listId WRITE setListId NOTIFY listChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY listChanged)
    Q_PROPERTY(int row READ row NOTIFY listChanged)
    Q_PROPERTY(QString name READ name NOTIFY listChanged)
    Q_PROPERTY(ShortlistColumnsModel *columns READ columns CONSTANT)
    // Whether the catalogue has been read, so the columns say what they are.
    Q_PROPERTY(bool ready READ ready NOTIFY columnsChanged)
    Q_PROPERTY(int count READ count NOTIFY columnsChanged)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY columnsChanged)
    Q_PROPERTY(QString copyNote READ copyNote NOTIFY copyNoteChanged)

public:
    explicit ShortlistPageState(QObject *parent = nullptr);
    // On given parts, for use without QML.
    ShortlistPageState(Shortlists &shortlists, Catalogue &catalogue, Snippets &snippets, FeatureChoices &featureChoices,
                       QObject *parent = nullptr);

    Shortlists *shortlists() const { return m_shortlists; }
    void setShortlists(Shortlists *shortlists);
    Catalogue *catalogue() const { return m_catalogue; }
    void setCatalogue(Catalogue *catalogue);
    Snippets *snippets() const { return m_snippets; }
    void setSnippets(Snippets *snippets);
    FeatureChoices *featureChoices() const { return m_featureChoices; }
    void setFeatureChoices(FeatureChoices *choices);
    AxisChoices *axisChoices() const { return m_axisChoices; }
    void setAxisChoices(AxisChoices *choices);
    FontProperties *fontProperties() const { return m_properties; }
    void setFontProperties(FontProperties *properties);
    int listId() const { return m_listId; }
    void setListId(int id);

    int row() const;
    bool exists() const { return row() >= 0; }
    QString name() const;
    ShortlistColumnsModel *columns() { return &m_columns; }
    bool ready() const { return m_records != nullptr; }
    int count() const { return int(m_columns.columns().size()); }
    bool canCopy() const;
    QString copyNote() const;

    // Moves the family of a column to another place in the list; false when there is none.
    Q_INVOKABLE bool moveColumn(int from, int to);
    Q_INVOKABLE bool removeColumn(int column);
    Q_INVOKABLE void copyCode();

    void classBegin() override;
    void componentComplete() override;

signals:
    void partsChanged();
    void listChanged();
    void columnsChanged();
    void copyNoteChanged();

private:
    void connectParts();
    void readCatalogue();
    void follow();
    QList<const FontInfo *> availableFamilies() const;
    // The family at its type tester's axis values, when they were moved.
    std::optional<VariableStyle> variableOf(const FontInfo &info) const;

    QPointer<Shortlists> m_shortlists;
    QPointer<Catalogue> m_catalogue;
    QPointer<Snippets> m_snippets;
    QPointer<FeatureChoices> m_featureChoices;
    QPointer<AxisChoices> m_axisChoices;
    QPointer<FontProperties> m_properties;
    int m_listId = 0;
    bool m_complete = true;
    const std::vector<FontInfo> *m_records = nullptr;
    QHash<QString, const FontInfo *> m_byName;
    ShortlistColumnsModel m_columns;
};
