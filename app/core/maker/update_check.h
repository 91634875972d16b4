// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ApplicationVersionQuery;
class MakerServer;
struct HttpDocument;

// A version's comparison key: the text split at every "." (empty parts count), each part padded
// on the left with "0" to at least 3 characters, joined without separator. 1.2.3 gives 001002003,
// 1.10 gives 001010 and the empty text 000. Parts are neither trimmed nor checked for digits.
QString versionToComparableString(const QString &version);

// Whether `remote` is newer than `local`: their keys compared as texts, code unit by code unit,
// a key that is a prefix of the other being the smaller. So 1.0 is older than 1.0.0, and 1.1000
// older than 1.999.
bool isNewerVersion(const QString &remote, const QString &local);

// What the server offers.
struct UpdateOffer {
    // As it may be shown (see util/displayable_text.h).
    QString version;
    // Where to get it; null when the reply has no link.
    QString downloadUrl;
};

// The offer an update reply holds, or nothing when it is no offer: not JSON, not an object, a
// "version" that is absent or not text, or a "url" that is present but neither text nor null.
// The decoded reply is written as one diagnostic line.
std::optional<UpdateOffer> readUpdateReply(const HttpDocument &reply);

// Asks the maker's server once per run whether a newer version of the program exists.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    static constexpr auto requestPath = "/letterwell/version.php?os=macos";

    UpdateCheck(MakerServer &server, const ApplicationVersionQuery &versionQuery, QObject *parent = nullptr);

    // Sends the request and calls `newer` on the context when the server offers a newer version
    // than the running program's; any failure ends the check silently (the reason goes to the
    // "letterwell.maker" warnings). Only the first call checks; later ones return false at once.
    bool start(QObject *context, std::function<void(const UpdateOffer &)> newer);
    bool started() const { return m_started; }
    bool isFinished() const { return m_finished; }

signals:
    // The check has ended, with or without an offer.
    void finished();

private:
    MakerServer &m_server;
    const ApplicationVersionQuery &m_versionQuery;
    bool m_started = false;
    bool m_finished = false;
};
