// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_validators.h"

#include "run_command.h"

QByteArrayList desktopEntryFindings(const QString &path)
{
    QByteArray output;
    const int status = runCommand(QStringLiteral("desktop-file-validate"), {path}, &output);
    // Hints (such as a second main category, which a font browser for developers has) are fine, and
    // so is the format's SingleMainWindow key, which Debian 12's validator predates.
    QByteArrayList findings = output.split('\n');
    findings.removeIf([](const QByteArray &line) {
        return line.isEmpty() || line.contains(": hint: ") || line.contains("key \"SingleMainWindow\"");
    });
    if (status < 0)
        findings.append("desktop-file-validate failed: " + output);
    return findings;
}

QByteArrayList metainfoFindings(const QString &path)
{
    QByteArray output;
    const int status = runCommand(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), path}, &output);
    // All but two findings of Debian 12's AppStream 0.16: the default id's capital letter (a
    // packager's setting) and the <developer> tag, which AppStream 1.0 brought.
    QByteArrayList findings = output.split('\n');
    findings.removeIf([](const QByteArray &line) {
        return !line.contains(": ") || line.startsWith("\u2714") || line.contains("cid-contains-uppercase-letter")
            || line.contains("unknown-tag developer");
    });
    if (status != 0)
        findings.append("appstreamcli failed: " + output);
    return findings;
}
