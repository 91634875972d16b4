// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/font_registry.h"
#include "fonts/font_sanitizer.h"
#include "fonts/glyph_drawing_check.h"
#include "static_instance.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <optional>

// A variable file to make instances of: its address on the file server and its checked data.
struct VariableSource {
    QString address;
    QByteArray font;
};

// The static instance of one source at some values, checked and made ready for the registry
// under `key` (the source's address and the values).
struct MadeInstance {
    QString address;
    QString key;
    PreparedFont font;
};

// Makes the static instances of a set of variable files at chosen axis values on a worker thread
// of its own: each made (static_instance.h), checked like a downloaded file (instance_check.h) and
// prepared for the registry, so that the thread that asks never waits.
//
// Wishes are coalesced: one set is made at a time; a wish made meanwhile waits, replaced by any
// newer one, and a set starts at most once a frame (frameMs after the last). So a slider dragged
// across its range costs a few instances a frame's worth apart, and its last position is always
// made.
class InstanceMaker : public QObject {
    Q_OBJECT

public:
    // The checkers every downloaded file goes through, and the largest instance taken.
    InstanceMaker(FontSanitizer sanitizer, GlyphDrawingCheck drawing, qint64 maximumBytes, QObject *parent = nullptr);
    ~InstanceMaker() override;

    static constexpr int frameMs = 16;

    void make(const QList<VariableSource> &sources, const AxisValues &values);
    // Whether a set is being made or waits to be.
    bool busy() const { return m_running || m_waiting.has_value(); }

    // The key under which the instance of `address` at `values` is registered.
    static QString instanceKey(const QString &address, const AxisValues &values);

signals:
    // The instances of every source at `values`, in the sources' order.
    void made(const QList<MadeInstance> &instances, const AxisValues &values);
    // A source gave no instance that passed its checks.
    void failed(const QString &problem, const AxisValues &values);

private:
    struct Wish {
        QList<VariableSource> sources;
        AxisValues values;
    };
    // Starts the waiting wish when nothing runs and a frame has passed since the last start, or
    // sets the timer for the rest of the frame.
    void scheduleWaiting();
    void startWaiting();

    FontSanitizer m_sanitizer;
    GlyphDrawingCheck m_drawing;
    qint64 m_maximumBytes;
    bool m_running = false;
    std::optional<Wish> m_waiting;
    QElapsedTimer m_sinceStart;
    QTimer m_nextFrame;
};
