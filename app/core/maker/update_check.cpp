// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update_check.h"

#include "maker_server.h"
#include "platform/platform_services.h"
#include "util/diagnostics.h"
#include "util/displayable_text.h"

#include <QJsonObject>
#include <QStringList>

// Asks the maker's server for its version and reports an offer that beats the running program.
// start() sends the request, readUpdateReply() turns the answer into an offer or nothing, and
// isNewerVersion() compares the two versions through the padded keys built here. A failed request,
// an unusable reply and a version that is not newer end alike: finished() is emitted and the
// callback is not called.
QString versionToComparableString(const QString &version)
{
    QString key;
    for (const QString &part : version.split(u'.'))
        key += part.rightJustified(3, u'0');
    return key;
}

bool isNewerVersion(const QString &remote, const QString &local)
{
    return versionToComparableString(remote) > versionToComparableString(local);
}

std::optional<UpdateOffer> readUpdateReply(const HttpDocument &reply)
{
    const std::optional<QJsonDocument> decoded = decodeJson(reply);
    if (!decoded) {
        qCInfo(lcMaker) << "update check: the reply is not JSON";
        return std::nullopt;
    }
    writeDiagnosticLine(QString::fromUtf8(decoded->toJson(QJsonDocument::Compact)));
    const QJsonObject object = decoded->object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue url = object.value(QLatin1String("url"));
    // An array is JSON too, but object() then gives an empty object, so the lookups above find
    // nothing and this test refuses it.
    if (!decoded->isObject() || !version.isString()) {
        qCInfo(lcMaker) << "update check: the reply has no version text";
        return std::nullopt;
    }
    if (!url.isUndefined() && !url.isNull() && !url.isString()) {
        qCInfo(lcMaker) << "update check: the reply's url is not text";
        return std::nullopt;
    }
    return UpdateOffer{displayableText(version.toString()), url.isString() ? url.toString() : QString()};
}

UpdateCheck::UpdateCheck(MakerServer &server, const ApplicationVersionQuery &versionQuery, QObject *parent)
    : QObject(parent),
      m_server(server),
      m_versionQuery(versionQuery)
{}

bool UpdateCheck::start(QObject *context, std::function<void(const UpdateOffer &)> newer)
{
    if (m_started)
        return false;
    // Never reset, so a check that failed is not repeated by this object.
    m_started = true;
    m_server.get(QString::fromLatin1(requestPath), context,
                 [this, newer = std::move(newer)](std::optional<HttpDocument> reply) {
                     const std::optional<UpdateOffer> offer = reply ? readUpdateReply(*reply) : std::nullopt;
                     // The comparison is strict, so an equal version stays silent. With 1.9
                     // running, an offered 1.10 compares 001010 with 001009 and calls back.
                     if (offer && isNewerVersion(offer->version, m_versionQuery.version()))
                         newer(*offer);
                     // Set before the signal, so that slots of finished() already find
                     // isFinished() true; `newer` still finds it false.
                     m_finished = true;
                     emit finished();
                 });
    return true;
}
