// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class LinkOpener;

// Opens outside addresses in the desktop's browser or mail program, silently. Only complete http
// and https addresses (with a host) and mailto addresses are handed on; anything else, an empty
// text or a malformed address does nothing and shows nothing.
class Links : public QObject {
    Q_OBJECT

public:
    explicit Links(LinkOpener &opener, QObject *parent = nullptr);

    // Returns at once; the address reaches the opener on a later turn of the event loop.
    Q_INVOKABLE void launchUrlStr(const QString &text);

private:
    LinkOpener &m_opener;
};
