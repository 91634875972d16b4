// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instance_maker.h"

#include "instance_check.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

// One thread, apart from the downloads' checks, so that a slider's instances never wait behind a
// screenful of arriving files. It lives as long as the process: no maker waits for a task it let
// go of.
QThreadPool &instancePool()
{
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(1);
        return created;
    }();
    return *pool;
}

struct Outcome {
    QList<MadeInstance> instances;
    QString problem;
};

} // namespace

InstanceMaker::InstanceMaker(FontSanitizer sanitizer, GlyphDrawingCheck drawing, qint64 maximumBytes, QObject *parent)
    : QObject(parent),
      m_sanitizer(std::move(sanitizer)),
      m_drawing(std::move(drawing)),
      m_maximumBytes(maximumBytes)
{
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, &InstanceMaker::scheduleWaiting);
}

InstanceMaker::~InstanceMaker() = default;

QString InstanceMaker::instanceKey(const QString &address, const AxisValues &values)
{
    QStringList parts;
    for (const AxisValue &value : values)
        parts.append(value.tag + u'=' + QString::number(value.value, 'g', 10));
    return address + u'#' + parts.join(u',');
}

void InstanceMaker::make(const QList<VariableSource> &sources, const AxisValues &values)
{
    m_waiting = Wish{sources, values};
    scheduleWaiting();
}

void InstanceMaker::scheduleWaiting()
{
    if (m_running || m_nextFrame.isActive() || !m_waiting)
        return;
    const qint64 since = m_sinceStart.isValid() ? m_sinceStart.elapsed() : frameMs;
    if (since < frameMs)
        m_nextFrame.start(int(frameMs - since));
    else
        startWaiting();
}

void InstanceMaker::startWaiting()
{
    Wish wish = std::move(*m_waiting);
    m_waiting.reset();
    m_running = true;
    m_sinceStart.start();
    auto *watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, values = wish.values] {
        watcher->deleteLater();
        m_running = false;
        const Outcome outcome = watcher->result();
        if (outcome.problem.isEmpty())
            emit made(outcome.instances, values);
        else
            emit failed(outcome.problem, values);
        scheduleWaiting();
    });
    // The task holds copies only: it may outlive the maker.
    watcher->setFuture(QtConcurrent::run(
        &instancePool(),
        [wish = std::move(wish), sanitizer = m_sanitizer, drawing = m_drawing, maximum = m_maximumBytes] {
            Outcome outcome;
            for (const VariableSource &source : wish.sources) {
                const StaticInstance checked = checkMadeFont(makeStaticInstance(source.font, wish.values),
                                                             FontChecks{sanitizer, drawing}, maximum);
                const QString key = instanceKey(source.address, wish.values);
                std::optional<PreparedFont> prepared =
                    checked.made() ? PreparedFont::prepare(key, checked.font) : std::nullopt;
                if (!prepared) {
                    outcome.problem =
                        checked.problem.isEmpty() ? QStringLiteral("the instance cannot be prepared") : checked.problem;
                    outcome.instances.clear();
                    return outcome;
                }
                outcome.instances.append({source.address, key, std::move(*prepared)});
            }
            return outcome;
        }));
}
