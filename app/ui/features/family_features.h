// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "features/feature_choices.h"
#include "features/file_features.h"
#include "features/font_features.h"
#include "fonts/web_font_style.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The switchable OpenType features of a family, as a QML list model, with those the user switched
// on:
//
//   FamilyFeatures { id: features; face: regularFace; ownText: FontProperties.exampleTextPreview }
//   Repeater { model: features; delegate: ... model.label, model.sample, model.on ... }
//
// Read from the file the face draws with (the family's regular style, or the style nearest it)
// once the loader has read its features (FileFeatures); until then, and for a face whose file is
// not there, the model is empty and not `known`. Each row has the feature's tag, its label
// ("Tabular figures (tnum)"), the text its sample shows (figures, "1/2 3/4", or the beginning of
// the user's own text) and whether it is on. The features on are those kept for the family in
// `choices` (for the run), stored there at each switch; a feature the face's file lacks is never
// on.
class FamilyFeatures : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(WebFontStyle *face READ face WRITE setFace NOTIFY faceChanged)
    Q_PROPERTY(FeatureChoices *choices READ choices WRITE setChoices NOTIFY faceChanged)
    Q_PROPERTY(QString ownText READ ownText WRITE setOwnText NOTIFY ownTextChanged)
    Q_PROPERTY(bool known READ known NOTIFY featuresChanged)
    Q_PROPERTY(int count READ count NOTIFY featuresChanged)
    // "Tabular figures, Small caps, 4 stylistic sets"; empty while not known or for none.
    Q_PROPERTY(QString summary READ summary NOTIFY featuresChanged)
    // The tags of the features switched on, in the list's order.
    Q_PROPERTY(QList<QString> switchedOn READ switchedOn NOTIFY switchedOnChanged)

public:
    enum Role {
        TagRole = Qt::UserRole + 1,
        LabelRole,
        SampleRole,
        OnRole,
    };

    // The samples of the figures and of fractions.
    static constexpr auto figuresSample = "0123456789";
    static constexpr auto fractionsSample = "1/2 3/4";

    using QAbstractListModel::QAbstractListModel;

    WebFontStyle *face() const { return m_face; }
    void setFace(WebFontStyle *face);
    FeatureChoices *choices() const { return m_choices; }
    void setChoices(FeatureChoices *choices);
    QString ownText() const { return m_ownText; }
    void setOwnText(const QString &text);
    bool known() const { return m_known; }
    int count() const { return int(m_features.size()); }
    QString summary() const;
    QStringList switchedOn() const;

    // Switches the feature of a tag on or off; a tag the file lacks changes nothing.
    Q_INVOKABLE void setOn(const QString &tag, bool on);
    Q_INVOKABLE void toggle(const QString &tag);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void faceChanged();
    void ownTextChanged();
    void featuresChanged();
    void switchedOnChanged();

private:
    void update();
    void watchFiles();

    QPointer<WebFontStyle> m_face;
    QPointer<FeatureChoices> m_choices;
    QPointer<FileFeatures> m_files; // the face's loader's, once known
    QString m_ownText;
    QString m_key; // the file whose features are listed
    bool m_known = false;
    QList<FontFeature> m_features;
    QList<bool> m_on; // per row
};
