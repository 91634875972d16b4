// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standard_output_capture.h"

#include <QtGlobal>

#include <unistd.h>

StandardOutputCapture::StandardOutputCapture()
{
    std::fflush(stdout);
    m_file = std::tmpfile();
    m_savedOutput = ::dup(STDOUT_FILENO);
    if (!m_file || m_savedOutput < 0 || ::dup2(::fileno(m_file), STDOUT_FILENO) < 0)
        qFatal("cannot capture the standard output");
}

StandardOutputCapture::~StandardOutputCapture()
{
    stop();
    std::fclose(m_file);
}

void StandardOutputCapture::stop()
{
    if (m_savedOutput < 0)
        return;
    std::fflush(stdout);
    ::dup2(m_savedOutput, STDOUT_FILENO);
    ::close(m_savedOutput);
    m_savedOutput = -1;
}

QList<QByteArray> StandardOutputCapture::lines()
{
    std::fflush(stdout);
    QByteArray text;
    std::rewind(m_file);
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, m_file))
        text.append(buffer, qsizetype(read));
    std::fseek(m_file, 0, SEEK_END);
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
