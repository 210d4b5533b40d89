// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ContentDigest.h"

#include <QIODevice>

#include <openssl/evp.h>

// Owns the OpenSSL digest context, which is freed when the ContentDigest goes.
struct ContentDigest::Context
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(context); }
};

// Initialised at once, so data can be added straight after construction.
ContentDigest::ContentDigest() : d(std::make_unique<Context>()) { reset(); }

ContentDigest::~ContentDigest() = default;

void ContentDigest::reset() { EVP_DigestInit_ex(d->context, EVP_sha256(), nullptr); }

void ContentDigest::addData(QByteArrayView bytes)
{
    EVP_DigestUpdate(d->context, bytes.data(), size_t(bytes.size()));
}

bool ContentDigest::addData(QIODevice &device)
{
    // One 64 KiB block is reused for every read.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(block.data(), block.size());
        if (got < 0)
            return false;
        // A zero-length read ends the loop. It counts as success only if the device reports its
        // end, so a device that has nothing yet returns false.
        if (got == 0)
            return device.atEnd();
        addData(QByteArrayView(block.constData(), got));
    }
}

QByteArray ContentDigest::hex()
{
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(d->context, value, &length);
    // Finalising uses up the context. Re-initialising lets the same object hash the next file. The
    // 32-byte result becomes 64 hex characters.
    reset();
    return QByteArray(reinterpret_cast<const char *>(value), length).toHex();
}
