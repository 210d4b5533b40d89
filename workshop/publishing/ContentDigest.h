// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

class QIODevice;

// SHA-256 of a file's bytes as they are read, the digest the sent marks keep. The
// processor's own hashing instructions make it several times faster than a plain
// implementation, which matters for large files read while they are sent.
class ContentDigest
{
public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest &) = delete;
    ContentDigest &operator=(const ContentDigest &) = delete;

    void reset();
    void addData(QByteArrayView bytes);
    // Reads the device to its end; false when a read fails.
    bool addData(QIODevice &device);
    QByteArray hex();   // of everything added since the last reset

private:
    struct Context;
    std::unique_ptr<Context> d;
};
