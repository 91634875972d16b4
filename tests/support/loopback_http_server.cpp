// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loopback_http_server.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpServer::Response LoopbackHttpServer::ok(const QByteArray &body, const QByteArray &contentType)
{
    Response response;
    response.body = body;
    response.contentType = contentType;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(path));
    return ok(file.readAll());
}

LoopbackHttpServer::Response LoopbackHttpServer::status(int code)
{
    Response response;
    response.status = code;
    response.body = "no such thing";
    response.contentType = "text/plain";
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::garbage()
{
    QByteArray body;
    for (int i = 0; i < 4096; ++i)
        body.append(char((i * 7919) % 251));
    return ok(body);
}

LoopbackHttpServer::Response LoopbackHttpServer::truncated(const QByteArray &body)
{
    Response response = ok(body);
    response.truncated = true;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::notHttp()
{
    Response response = garbage();
    response.notHttp = true;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::delayed(Response response, int delayMs)
{
    response.delayMs = delayMs;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::dripping(const QByteArray &body, int dripMs)
{
    Response response = ok(body);
    response.dripMs = dripMs;
    return response;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

bool LoopbackHttpServer::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString LoopbackHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

void LoopbackHttpServer::serve(const QString &path, const Response &response) { m_responses.insert(path, response); }

void LoopbackHttpServer::resetCounts()
{
    m_counts.clear();
    m_requested.clear();
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void LoopbackHttpServer::read(QTcpSocket *socket)
{
    // The request is complete at its blank line; the clients served here send no bodies.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1));
    ++m_counts[path];
    m_heads.insert(path, received.left(received.indexOf("\r\n\r\n")));
    m_requested.append(path);
    emit requested(path);
    const Response response = m_responses.value(path, status(404));
    if (response.delayMs <= 0) {
        answer(socket, response);
        return;
    }
    QTimer::singleShot(response.delayMs, socket, [this, socket, response] { answer(socket, response); });
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    if (response.notHttp) {
        socket->write(response.body);
    } else {
        const QByteArray sent = response.truncated ? response.body.left(response.body.size() / 2) : response.body;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status)
            + "\r\nContent-Type: " + response.contentType
            + (response.unannounced
                   ? QByteArray()
                   : "\r\nContent-Length: " + QByteArray::number(response.body.size() * response.repeat))
            + "\r\nConnection: close\r\n" + response.headers + "\r\n";
        socket->write(head);
        if (response.dripMs > 0)
            return drip(socket, sent, response.dripMs);
        if (response.repeat > 1)
            return stream(socket, sent, response.repeat);
        socket->write(sent);
    }
    socket->disconnectFromHost();
}

void LoopbackHttpServer::drip(QTcpSocket *socket, const QByteArray &body, int dripMs)
{
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(dripMs);
}

void LoopbackHttpServer::stream(QTcpSocket *socket, const QByteArray &body, qint64 repeat)
{
    // Keeps about a megabyte queued, so that the body is never held whole.
    auto left = std::make_shared<qint64>(repeat);
    const auto fill = [socket, body, left] {
        while (*left > 0 && socket->bytesToWrite() < 1024 * 1024) {
            socket->write(body);
            --*left;
        }
        if (*left == 0 && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, fill);
    fill();
}
