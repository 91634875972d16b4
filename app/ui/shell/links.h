// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class LinkOpener;

// The address a text names when the program would open it: a complete http or https address with
// a host and without user name or password, or a mailto address (kept to the fields of a message,
// see links.cpp). Nothing otherwise.
std::optional<QUrl> openableAddress(const QString &text);

// Opens outside addresses in the desktop's browser or mail program, silently. Only openable
// addresses (see openableAddress) are handed on; anything else, an empty text or a malformed
// address does nothing and shows nothing.
class Links : public QObject {
    Q_OBJECT

public:
    explicit Links(LinkOpener &opener, QObject *parent = nullptr);

    // Returns at once; the address reaches the opener on a later turn of the event loop.
    Q_INVOKABLE void launchUrlStr(const QString &text);

private:
    LinkOpener &m_opener;
};
