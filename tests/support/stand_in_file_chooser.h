// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop portal's FileChooser interface: it owns the portal's name on the given bus, notes each
// OpenFile call and puts its request where the handle token says, then answers it when told to,
// with the request's Response signal, as a portal does when the user closes its dialog. Told to
// answer before the call returns, it sends the Response first, as a quick portal may.
class StandInFileChooser : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    struct Call {
        QString parentWindow;
        QString title;
        QVariantMap options;
        QString request;
    };

    explicit StandInFileChooser(QDBusConnection bus);
    ~StandInFileChooser() override;

    // False when the portal's name or object could not be taken.
    bool isServing() const { return m_serving; }
    const QList<Call> &calls() const { return m_calls; }

    // Answers the last call: 0 with the chosen folders' addresses, 1 cancelled, 2 ended otherwise.
    void respond(uint response, const QStringList &uris = {});
    // Answers the next call with this before the call returns.
    void respondBeforeReturning(uint response, const QStringList &uris = {});
    // The Response signal for the last call's request, sent from `bus` (another program's, too).
    void sendResponse(const QDBusConnection &bus, uint response, const QStringList &uris) const;

public slots:
    QDBusObjectPath OpenFile(const QString &parentWindow, const QString &title, const QVariantMap &options);

signals:
    void opened();

private:
    QDBusConnection m_bus;
    QList<Call> m_calls;
    bool m_serving = false;
    bool m_respondAtOnce = false;
    uint m_response = 0;
    QStringList m_uris;
};
