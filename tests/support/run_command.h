// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program to its end: its exit code, or -1 when it crashed or did not end within
// `timeoutMs`; its standard output and error, merged, in `output`.
int runCommand(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
               int timeoutMs = 120000);

// Starts an installed program on the offscreen platform, with folders of its own and no library
// path, and waits until it has read its catalogue (its first "applyFilter !"); then ends it. The
// empty text when it got there, with the files it had mapped (/proc/<pid>/maps) in `mapped`; else
// why not.
QString runInstalledProgram(const QString &program, QByteArray *mapped);
