// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "family_files/family_files.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The downloads and installs whose files are being written, one row a family in the order they
// started, each with its progress in words for its bar and the name of its Cancel button.
class FamilyFileJobs : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        FamilyRole = Qt::UserRole + 1,
        DoneRole,
        TotalRole,
        // "Downloading Lato: 3 of 18 files", "Installing Lato…" before the count is known.
        ProgressTextRole,
        CancelNameRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void add(const QString &family, FamilyFiles::Action action);
    void setProgress(const QString &family, int done, int total);
    void remove(const QString &family);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Job {
        QString family;
        FamilyFiles::Action action;
        int done = 0;
        int total = 0;
    };
    int rowOf(const QString &family) const;

    QList<Job> m_jobs;
};
