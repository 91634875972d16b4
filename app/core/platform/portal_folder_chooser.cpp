// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal_folder_chooser.h"

#include "util/diagnostics.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Runs one folder request at a time over D-Bus. choose() subscribes to the request's Response
// signal first and then sends OpenFile without waiting. The call's reply confirms or corrects the
// request's path, and onResponse() later turns the answer into chosen, cancelled or unavailable.
// All of this shares m_request: listenTo() sets it, end() clears it, and while it is set
// isAsking() is true and further calls to choose() are refused.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString fileChooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal's answers to a request.
constexpr uint responseAccepted = 0;
constexpr uint responseCancelled = 1;

// Where the portal puts the request made with `token`: known before the call, so that its answer
// is listened for before it can come.
QString requestPath(const QString &uniqueName, const QString &token)
{
    // D-Bus unique names start with a colon, and neither it nor dots may stand in an object path.
    // With the token "letterwell1", ":1.42" becomes "1_42" and the path ends in
    // "request/1_42/letterwell1".
    QString sender = uniqueName.mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace

PortalFolderChooser::PortalFolderChooser(QObject *parent) : PortalFolderChooser(QDBusConnection::sessionBus(), parent)
{}

PortalFolderChooser::PortalFolderChooser(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {}

PortalFolderChooser::~PortalFolderChooser()
{
    // Sent without waiting for an answer, so destruction does not block on the portal.
    if (isAsking())
        m_bus.send(QDBusMessage::createMethodCall(portalService, m_request, requestInterface, QStringLiteral("Close")));
}

QString PortalFolderChooser::parentWindowName(const QWindow *window)
{
    if (!window || QGuiApplication::platformName() != u"xcb")
        return {};
    // Base 16 without a "0x" prefix: window 60817415 gives "x11:3a00007".
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

bool PortalFolderChooser::choose(QWindow *window, const QString &title, const QUrl &startFolder)
{
    if (!m_bus.isConnected() || isAsking())
        return false;
    // Unique among this connection's requests, as the portal asks.
    static uint requests = 0;
    // The counter is static, so several choosers sharing the session bus connection still get
    // different tokens.
    const QString token = QStringLiteral("letterwell%1").arg(++requests);
    const QString expected = requestPath(m_bus.baseService(), token);
    if (!listenTo(expected))
        return false;
    // listenTo() has just set m_request, so isAsking() has turned true.
    emit askingChanged();

    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("directory"), true},
                        {QStringLiteral("modal"), true}};
    // A path as bytes, ending in a zero byte.
    if (startFolder.isLocalFile())
        options.insert(QStringLiteral("current_folder"), QFile::encodeName(startFolder.toLocalFile()).append('\0'));
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, fileChooserInterface, QStringLiteral("OpenFile"));
    call << parentWindowName(window) << title << options;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The reply tells whether the request was made, not what the user chose. The watcher is a
    // child of this object, so a reply arriving after destruction calls nothing.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, expected] {
        watcher->deleteLater();
        // Answered already, or closed.
        if (m_request != expected)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            qCInfo(lcDesktop).noquote() << "no folder chooser from the desktop's portal:" << reply.error().message();
            end();
            emit unavailable();
            return;
        }
        // Portals older than the handle token put the request elsewhere.
        const QString handle = reply.value().path();
        if (handle != m_request) {
            // Must come before listenTo(), which overwrites the path that stopListening()
            // disconnects from.
            stopListening();
            if (!listenTo(handle)) {
                end();
                emit unavailable();
            }
        }
    });
    return true;
}

bool PortalFolderChooser::listenTo(const QString &request)
{
    // Only the portal's own signals arrive: the connection matches them to the name's owner.
    if (!m_bus.connect(portalService, request, requestInterface, QStringLiteral("Response"), this,
                       SLOT(onResponse(uint, QVariantMap))))
        return false;
    // Set once the connection has succeeded, so a failure leaves the former value in place.
    m_request = request;
    return true;
}

void PortalFolderChooser::stopListening()
{
    m_bus.disconnect(portalService, m_request, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
}

void PortalFolderChooser::end()
{
    // Needs m_request still set, so it goes before the clear.
    stopListening();
    m_request.clear();
    emit askingChanged();
}

void PortalFolderChooser::onResponse(uint response, const QVariantMap &results)
{
    // The request is over before the outcome is announced, so a receiver of any signal below can
    // call choose() again at once.
    end();
    if (response == responseCancelled) {
        emit cancelled();
        return;
    }
    if (response != responseAccepted) {
        qCInfo(lcDesktop) << "the desktop's folder chooser ended by itself, answer" << response;
        emit unavailable();
        return;
    }
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    const QUrl folder = uris.isEmpty() ? QUrl() : QUrl(uris.constFirst());
    // An empty QUrl is not a local file either, so an accepted answer without any URI also ends as
    // cancelled.
    if (!folder.isLocalFile()) {
        qCInfo(lcDesktop).noquote() << "the desktop's folder chooser gave no local folder:" << uris.join(u' ');
        emit cancelled();
        return;
    }
    emit chosen(folder);
}
