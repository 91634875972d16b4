// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks. It answers GET requests by path
// with canned responses, counts the requests and closes each connection after its answer. Paths
// without a response are answered with 404.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        int delayMs = 0;
        bool truncated = false;   // announces the whole body, sends half of it and hangs up
        bool notHttp = false;     // answers with bytes that are not HTTP at all
        QByteArray headers;       // further header lines, each ending in \r\n
        int dripMs = 0;           // sends the body a byte at a time, one every dripMs
        qint64 repeat = 1;        // sends the body this many times over (a large reply, never held whole)
        bool unannounced = false; // no Content-Length: the body ends when the connection closes
    };

    static Response ok(const QByteArray &body, const QByteArray &contentType = "application/octet-stream");
    static Response file(const QString &path);
    static Response status(int code);
    // A 200 answer whose body is no font (nor anything else).
    static Response garbage();
    static Response truncated(const QByteArray &body);
    static Response notHttp();
    static Response delayed(Response response, int delayMs);
    static Response dripping(const QByteArray &body, int dripMs);

    explicit LoopbackHttpServer(QObject *parent = nullptr);

    // Listens on a free port of 127.0.0.1.
    bool listen();
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    void serve(const QString &path, const Response &response);
    int requestCount(const QString &path) const { return m_counts.value(path); }
    int totalRequests() const { return int(m_requested.size()); }
    // Every requested path, in the order the requests arrived.
    QList<QString> requestedPaths() const { return m_requested; }
    void resetCounts();
    // The request line and headers of the last request for a path.
    QByteArray requestHead(const QString &path) const { return m_heads.value(path); }

signals:
    void requested(const QString &path);

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);
    void drip(QTcpSocket *socket, const QByteArray &body, int dripMs);
    void stream(QTcpSocket *socket, const QByteArray &body, qint64 repeat);

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_counts;
    QHash<QString, QByteArray> m_heads;
    QList<QString> m_requested;
};

Q_DECLARE_METATYPE(LoopbackHttpServer::Response)
