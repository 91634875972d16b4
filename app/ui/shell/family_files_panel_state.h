// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "family_file_jobs.h"
#include "family_files/family_files.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The state of the family-files panel (FamilyFilesPanel.qml), at the foot of every screen: a bar
// for each family whose files are being written (jobs), and at the end of a download, install or
// removal a bar that says where the files went, with the folder its action opens, or why nothing
// was written. The end bar shows for endShownMs, or until dismissed; each end is also told to the
// screen reader (ended). The panel sets the family files it works with.
class FamilyFilesPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FamilyFiles *familyFiles READ familyFiles WRITE setFamilyFiles NOTIFY familyFilesChanged)
    Q_PROPERTY(QAbstractItemModel *jobs READ jobs CONSTANT)
    Q_PROPERTY(bool endShown READ endShown NOTIFY endChanged)
    Q_PROPERTY(QString endMessage READ endMessage NOTIFY endChanged)
    // The folder the end bar's action opens: the family's, or after a removal the one left with
    // files of the user's own; empty after a failure or a removal that left nothing.
    Q_PROPERTY(QString endFolder READ endFolder NOTIFY endChanged)

public:
    // Long enough to read a path and reach its action.
    static constexpr int endShownMs = 10000;

    explicit FamilyFilesPanelState(QObject *parent = nullptr);

    FamilyFiles *familyFiles() const { return m_familyFiles; }
    void setFamilyFiles(FamilyFiles *familyFiles);
    QAbstractItemModel *jobs() { return &m_jobs; }
    bool endShown() const { return m_endTimer.isActive(); }
    QString endMessage() const { return m_endMessage; }
    QString endFolder() const { return m_endFolder; }

    // Start a job for the family (see FamilyFiles); a job that starts gets its bar.
    Q_INVOKABLE void download(const FontInfoView &family, const QString &folder);
    Q_INVOKABLE void install(const FontInfoView &family);
    Q_INVOKABLE void remove(const FontInfoView &family);
    Q_INVOKABLE void cancel(const QString &family);
    Q_INVOKABLE void openEndFolder();
    Q_INVOKABLE void dismissEnd();

    // What the end bar says: "Lato saved in /home/u/Downloads/Lato", "Lato installed for this user
    // in …", "Lato removed" (with "; 2 files of your own were left in …" when the removal left
    // some), "The download of Lato was cancelled.", "Lato was not downloaded. " or "… was not
    // installed. " followed by the reason; a failed removal's reason alone.
    static QString endText(const QString &family, FamilyFiles::Action action, FamilyFiles::Outcome outcome,
                           const QString &folder, const QString &error, int filesLeft = 0);

signals:
    void familyFilesChanged();
    void endChanged();
    // An end message, for the screen reader to announce.
    void ended(const QString &message);

private:
    void finish(const QString &family, FamilyFiles::Action action, FamilyFiles::Outcome outcome, const QString &folder,
                const QString &error, int filesLeft);

    QPointer<FamilyFiles> m_familyFiles;
    FamilyFileJobs m_jobs;
    QTimer m_endTimer;
    QString m_endMessage;
    QString m_endFolder;
};
