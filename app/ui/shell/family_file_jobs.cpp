// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_file_jobs.h"

#include "accessible_names.h"

namespace {

QString progressText(const QString &family, FamilyFiles::Action action, int done, int total)
{
    const QString doing =
        action == FamilyFiles::Action::Download ? QStringLiteral("Downloading ") : QStringLiteral("Installing ");
    if (total <= 0)
        return doing + family + u'…';
    return doing + family + QStringLiteral(": %1 of %2 files").arg(done).arg(total);
}

} // namespace

void FamilyFileJobs::add(const QString &family, FamilyFiles::Action action)
{
    beginInsertRows({}, int(m_jobs.size()), int(m_jobs.size()));
    m_jobs.append({family, action});
    endInsertRows();
}

void FamilyFileJobs::setProgress(const QString &family, int done, int total)
{
    const int row = rowOf(family);
    if (row < 0)
        return;
    m_jobs[row].done = done;
    m_jobs[row].total = total;
    emit dataChanged(index(row), index(row), {DoneRole, TotalRole, ProgressTextRole});
}

void FamilyFileJobs::remove(const QString &family)
{
    const int row = rowOf(family);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_jobs.removeAt(row);
    endRemoveRows();
}

int FamilyFileJobs::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_jobs.size()); }

QVariant FamilyFileJobs::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Job &job = m_jobs.at(index.row());
    switch (role) {
    case FamilyRole:
        return job.family;
    case DoneRole:
        return job.done;
    case TotalRole:
        return job.total;
    case ProgressTextRole:
        return progressText(job.family, job.action, job.done, job.total);
    case CancelNameRole:
        return AccessibleNames().cancelFamilyFiles(job.family, job.action);
    default:
        return {};
    }
}

QHash<int, QByteArray> FamilyFileJobs::roleNames() const
{
    return {{FamilyRole, "family"},
            {DoneRole, "done"},
            {TotalRole, "total"},
            {ProgressTextRole, "progressText"},
            {CancelNameRole, "cancelName"}};
}

int FamilyFileJobs::rowOf(const QString &family) const
{
    for (int row = 0; row < m_jobs.size(); ++row) {
        if (m_jobs.at(row).family == family)
            return row;
    }
    return -1;
}
