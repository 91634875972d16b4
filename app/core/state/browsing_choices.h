// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Settings;

// What the user chose for every browsing list, kept in the preferences: the order of the families,
// whether only the families that can draw the example text are listed, and the OpenType feature
// the families must have. Each change is stored at once.
class BrowsingChoices : public QObject {
    Q_OBJECT
    // The order's name (see family_order.h); a stored name the program does not know reads as
    // "name", quietly. Setting an unknown name changes nothing.
    Q_PROPERTY(QString sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString sortOrderLabel READ sortOrderLabel NOTIFY sortOrderChanged)
    // Every order's name and, in the same order, its label ("Recently updated").
    Q_PROPERTY(QStringList sortOrderNames READ sortOrderNames CONSTANT)
    Q_PROPERTY(QStringList sortOrderLabels READ sortOrderLabels CONSTANT)
    Q_PROPERTY(bool onlyDrawable READ onlyDrawable WRITE setOnlyDrawable NOTIFY onlyDrawableChanged)
    // The drawer's "Has feature" (see featureFilterChoices): its name ("tnum"; empty, the default,
    // for any feature), label, and every choice's names and labels. A stored name the program does
    // not know reads as the default; setting one changes nothing.
    Q_PROPERTY(QString featureFilter READ featureFilter WRITE setFeatureFilter NOTIFY featureFilterChanged)
    Q_PROPERTY(QString featureFilterLabel READ featureFilterLabel NOTIFY featureFilterChanged)
    Q_PROPERTY(QStringList featureFilterNames READ featureFilterNames CONSTANT)
    Q_PROPERTY(QStringList featureFilterLabels READ featureFilterLabels CONSTANT)

public:
    explicit BrowsingChoices(Settings &settings, QObject *parent = nullptr);

    QString sortOrder() const;
    void setSortOrder(const QString &name);
    QString sortOrderLabel() const;
    QStringList sortOrderNames() const;
    QStringList sortOrderLabels() const;
    bool onlyDrawable() const;
    void setOnlyDrawable(bool on);
    QString featureFilter() const;
    void setFeatureFilter(const QString &name);
    QString featureFilterLabel() const;
    QStringList featureFilterNames() const;
    QStringList featureFilterLabels() const;

signals:
    void sortOrderChanged();
    void onlyDrawableChanged();
    void featureFilterChanged();

private:
    Settings &m_settings;
};
