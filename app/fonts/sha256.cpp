// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sha256.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

QByteArray sha256(QByteArrayView data)
{
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), size_t(data.size()), reinterpret_cast<unsigned char *>(digest.data()), &size,
                   EVP_sha256(), nullptr)
        != 1)
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    digest.truncate(int(size));
    return digest;
}
