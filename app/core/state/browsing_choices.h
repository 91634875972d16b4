// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Settings;

// What the user chose for every browsing list, kept in the preferences: the order of the families
// and whether only the families that can draw the example text are listed. Each change is stored
// at once.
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

public:
    explicit BrowsingChoices(Settings &settings, QObject *parent = nullptr);

    QString sortOrder() const;
    void setSortOrder(const QString &name);
    QString sortOrderLabel() const;
    QStringList sortOrderNames() const;
    QStringList sortOrderLabels() const;
    bool onlyDrawable() const;
    void setOnlyDrawable(bool on);

signals:
    void sortOrderChanged();
    void onlyDrawableChanged();

private:
    Settings &m_settings;
};
