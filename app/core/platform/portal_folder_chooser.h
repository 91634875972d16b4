// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QWindow;

// The desktop's folder chooser through the freedesktop portal's FileChooser interface
// (org.freedesktop.portal.FileChooser.OpenFile with "directory"), called over D-Bus whatever Qt's
// platform theme is, so that every desktop with a portal shows its own chooser, placed over the
// program's window. It asks to open at a given folder ("current_folder", which portals honour from
// version 4 of the interface; older ones open where they like).
//
// Where no portal answers (no session bus, no portal, a portal without a file chooser, or one that
// ended the dialog by itself), it says it is unavailable, and the caller shows a chooser of its own.
class PortalFolderChooser : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool asking READ isAsking NOTIFY askingChanged)

public:
    // On the session bus.
    explicit PortalFolderChooser(QObject *parent = nullptr);
    PortalFolderChooser(const QDBusConnection &bus, QObject *parent);
    // Closes a dialog still open.
    ~PortalFolderChooser() override;

    // Whether a dialog is open (asked for and not answered yet).
    bool isAsking() const { return !m_request.isEmpty(); }

    // Asks the portal for a folder, in a dialog titled `title` over `window` (none: over no window)
    // that opens at `startFolder`. False, with nothing asked, where there is no session bus or a
    // dialog is already open; the answer comes later, as one of the signals.
    Q_INVOKABLE bool choose(QWindow *window, const QString &title, const QUrl &startFolder);

    // The portal's name for a window: "x11:<window id in hex>" on X11; empty elsewhere (a Wayland
    // window would need an exported handle, which Qt's public classes do not give).
    static QString parentWindowName(const QWindow *window);

signals:
    void askingChanged();
    // The user chose a local folder.
    void chosen(const QUrl &folder);
    // The user cancelled, or chose something that is not a local folder.
    void cancelled();
    // No portal could show the dialog: the caller shows its own chooser.
    void unavailable();

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    bool listenTo(const QString &request);
    void stopListening();
    void end();

    QDBusConnection m_bus;
    // The handle of the open dialog's request, whose Response is listened to.
    QString m_request;
    uint m_requests = 0;
};
