#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>

class QNetworkReply;

// Fetches font files from the file server.
//
// - Two requests for one address make one download.
// - At most `Settings::concurrentDownloads` run at once; waiting requests start newest first, and
//   asking again for a waiting address makes it the newest (the rows on screen win).
// - A failed address is remembered for `Settings::failureMemory`; asking for it in that time fails
//   at once without a request, so a missing network does not cause request storms. An address
//   whose file was refused (see refuse) is not fetched again in this run.
// - A transfer that makes no progress for `Settings::transferTimeout` fails, so nothing waits for
//   ever without a network; a reply larger than the disk cache accepts fails too.
// Certificates of https servers are verified (Qt's default, never turned off here).
class FontDownloader : public QObject {
    Q_OBJECT
public:
    struct Settings {
        int concurrentDownloads = 6;
        int failureMemoryMs = 60 * 1000;
        int transferTimeoutMs = 20 * 1000;
    };

    FontDownloader(QString serverBase, Settings settings, QObject *parent = nullptr);

    // Returns false, and starts nothing, when the address failed recently.
    bool request(const QString &address);
    // Drops a request that has not started yet; returns whether there was one.
    bool withdraw(const QString &address);
    // Remembers, for the rest of the run, that the file of an address is unusable (a reply or a
    // cached copy that is not an intact font): it is never fetched again.
    void refuse(const QString &address);
    bool failedRecently(const QString &address) const;

    QString serverBase() const { return m_serverBase; }
    int downloadsStarted() const { return m_started; }

signals:
    void downloaded(const QString &address, const QByteArray &data);
    void failed(const QString &address);

private:
    void startWaiting();
    void finish(QNetworkReply *reply, const QString &address);

    QString m_serverBase;
    Settings m_settings;
    QNetworkAccessManager m_network;
    QList<QString> m_waiting; // newest last
    QHash<QString, QNetworkReply *> m_running;
    QHash<QString, QDeadlineTimer> m_failures;
    QSet<QString> m_refused;
    int m_started = 0;
};
