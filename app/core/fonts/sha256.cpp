// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sha256.h"

#include <nettle/sha2.h>

// Hashes the data in one pass, in the order Nettle needs: init, update, digest.
QByteArray sha256(QByteArrayView data)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, size_t(data.size()), reinterpret_cast<const uint8_t *>(data.data()));
    // Can start uninitialized because sha256_digest fills all its bytes.
    QByteArray digest(SHA256_DIGEST_SIZE, Qt::Uninitialized);
    sha256_digest(&context, SHA256_DIGEST_SIZE, reinterpret_cast<uint8_t *>(digest.data()));
    return digest;
}
