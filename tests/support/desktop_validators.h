// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QString>

// What the desktop's validators find in an installed desktop entry (desktop-file-validate) and
// AppStream metainfo (appstreamcli validate --pedantic), less what Debian 12's tools are too old to
// know; empty when the file is clean.
QByteArrayList desktopEntryFindings(const QString &path);
QByteArrayList metainfoFindings(const QString &path);
