// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_files_panel_state.h"

#include "util/followed_part.h"

FamilyFilesPanelState::FamilyFilesPanelState(QObject *parent) : QObject(parent)
{
    m_endTimer.setSingleShot(true);
    m_endTimer.setInterval(endShownMs);
    connect(&m_endTimer, &QTimer::timeout, this, &FamilyFilesPanelState::endChanged);
}

void FamilyFilesPanelState::setFamilyFiles(FamilyFiles *familyFiles)
{
    if (!followPart(m_familyFiles, familyFiles, &FamilyFiles::finished, this, &FamilyFilesPanelState::finish))
        return;
    if (familyFiles) {
        connect(familyFiles, &FamilyFiles::progress, this,
                [this](const QString &family, int done, int total) { m_jobs.setProgress(family, done, total); });
    }
    emit familyFilesChanged();
}

void FamilyFilesPanelState::download(const FontInfoView &family, const QString &folder)
{
    if (m_familyFiles && m_familyFiles->download(family, folder))
        m_jobs.add(family.name(), FamilyFiles::Action::Download);
}

void FamilyFilesPanelState::install(const FontInfoView &family)
{
    if (m_familyFiles && m_familyFiles->install(family))
        m_jobs.add(family.name(), FamilyFiles::Action::Install);
}

void FamilyFilesPanelState::remove(const FontInfoView &family)
{
    if (m_familyFiles)
        m_familyFiles->remove(family.name());
}

void FamilyFilesPanelState::cancel(const QString &family)
{
    if (m_familyFiles)
        m_familyFiles->cancel(family);
}

void FamilyFilesPanelState::openEndFolder()
{
    if (m_familyFiles)
        m_familyFiles->openFolder(m_endFolder);
}

void FamilyFilesPanelState::dismissEnd()
{
    m_endTimer.stop();
    emit endChanged();
}

void FamilyFilesPanelState::finish(const QString &family, FamilyFiles::Action action, FamilyFiles::Outcome outcome,
                                   const QString &folder, const QString &error, int filesLeft)
{
    m_jobs.remove(family);
    m_endMessage = endText(family, action, outcome, folder, error, filesLeft);
    m_endFolder = outcome == FamilyFiles::Outcome::Done ? folder : QString();
    m_endTimer.start();
    emit endChanged();
    emit ended(m_endMessage);
}

QString FamilyFilesPanelState::endText(const QString &family, FamilyFiles::Action action, FamilyFiles::Outcome outcome,
                                       const QString &folder, const QString &error, int filesLeft)
{
    using Action = FamilyFiles::Action;
    using Outcome = FamilyFiles::Outcome;
    if (outcome == Outcome::Done) {
        switch (action) {
        case Action::Download:
            return family + QStringLiteral(" saved in ") + folder;
        case Action::Install:
            return family + QStringLiteral(" installed for this user in ") + folder;
        case Action::Remove:
            if (filesLeft <= 0)
                return family + QStringLiteral(" removed");
            return family
                + QStringLiteral(" removed; %1 %2 left in %3")
                      .arg(QString::number(filesLeft),
                           filesLeft == 1 ? QStringLiteral("file of your own was")
                                          : QStringLiteral("files of your own were"),
                           folder);
        }
    }
    if (action == Action::Remove)
        return error;
    const QString job = action == Action::Download ? QStringLiteral("download") : QStringLiteral("installation");
    if (outcome == Outcome::Cancelled)
        return QStringLiteral("The %1 of %2 was cancelled.").arg(job, family);
    return family
        + (action == Action::Download ? QStringLiteral(" was not downloaded. ")
                                      : QStringLiteral(" was not installed. "))
        + error;
}
