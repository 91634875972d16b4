// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The SHA-256 digest (32 bytes) of some data, computed by Nettle, which uses the processor's SHA
// instructions where it has them: the same digest as QCryptographicHash's, about ten times faster
// on a font file (Qt 6.4's own feeds its blocks one byte at a time). Nettle is a small library;
// OpenSSL's would do as well but keeps a few MiB more resident.
QByteArray sha256(QByteArrayView data);
