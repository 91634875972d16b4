// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qml_warnings.h"

#include <QQmlEngine>
#include <QQmlError>

namespace {

// A load failure of NetworkImage's image: the Image element names itself in the warning.
bool isNetworkImageFailure(const QQmlError &warning)
{
    return warning.url().fileName() == u"NetworkImage.qml" && warning.description().contains(u"QQuickImage");
}

void log(const QQmlError &error)
{
    const QByteArray file = error.url().toString().toLatin1();
    const QMessageLogger logger(file.constData(), error.line(), nullptr);
    switch (error.messageType()) {
    case QtDebugMsg:
        logger.debug().noquote().nospace() << error.toString();
        break;
    case QtInfoMsg:
        logger.info().noquote().nospace() << error.toString();
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        logger.critical().noquote().nospace() << error.toString();
        break;
    case QtWarningMsg:
        logger.warning().noquote().nospace() << error.toString();
        break;
    }
}

} // namespace

void quietNetworkImageFailures(QQmlEngine &engine)
{
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            if (!isNetworkImageFailure(warning))
                log(warning);
        }
    });
}

void silenceQmlWarnings(QQmlEngine &engine)
{
    engine.setOutputWarningsToStandardError(false);
    QObject::disconnect(&engine, &QQmlEngine::warnings, nullptr, nullptr);
}
