// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

#include <cstdio>

// Captures what the process writes to its standard output (the diagnostic lines) from its
// construction until stop() or its end, into a temporary file. QtTest writes its own log to
// standard output as well, so keep the capture around the code under test and check after it.
class StandardOutputCapture {
public:
    StandardOutputCapture();
    ~StandardOutputCapture();
    StandardOutputCapture(const StandardOutputCapture &) = delete;
    StandardOutputCapture &operator=(const StandardOutputCapture &) = delete;

    // Gives the standard output back; the captured lines stay readable.
    void stop();
    // The lines captured so far, without their line feeds.
    QList<QByteArray> lines();

private:
    std::FILE *m_file = nullptr;
    int m_savedOutput = -1;
};
