// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/SealedFile.h"

#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SealedFile;

namespace {

// The layout checked below: 8 magic bytes, 4 bytes at offset 8, the ops limit as a little-endian
// 32-bit value at 12, the second parameter as a little-endian 64-bit value at 16, the 16-byte salt
// at 24, and a 24-byte field at 40 that must differ between two seals.
TEST(SealedFileTest, HeaderNamesTheFormatAndHoldsSaltAndParameters)
{
    const KdfParams params{2, 1u << 16};
    // The non-ASCII password must open the file again below when it is given the same way.
    const Result<SealKey> key = SealKey::fresh(u"pässword"_s, params);
    ASSERT_TRUE(key.ok());
    const QByteArray plain = "payload";
    const QByteArray sealed = seal(plain, *key);

    // For the 7-byte "payload" the file is HeaderSize + KeyCheckSize + 7 + 16 bytes, so the plain
    // text adds exactly its own length.
    ASSERT_EQ(sealed.size(), HeaderSize + KeyCheckSize + plain.size() + 16);
    EXPECT_EQ(sealed.left(8), "KFSEALED");
    EXPECT_EQ(sealed.mid(8, 4), QByteArray("\x02\x01\x01\x00", 4));
    EXPECT_EQ(qFromLittleEndian<quint32>(sealed.constData() + 12), 2u);
    EXPECT_EQ(qFromLittleEndian<quint64>(sealed.constData() + 16), 1u << 16);
    EXPECT_EQ(sealed.mid(24, 16), key->salt());
    EXPECT_FALSE(sealed.contains(plain));

    OpenFailure failure;
    const Result<Opened> opened = open(sealed, u"pässword"_s, &failure);
    ASSERT_TRUE(opened.ok()) << opened.error().toStdString();
    EXPECT_EQ(failure, OpenFailure::None);
    EXPECT_EQ(opened->plain, plain);
    EXPECT_EQ(opened->key.salt(), key->salt());

    // A fresh nonce each time: the same records never seal to the same bytes.
    const QByteArray again = seal(plain, *key);
    EXPECT_NE(again.mid(40, 24), sealed.mid(40, 24));
    EXPECT_NE(again.mid(HeaderSize), sealed.mid(HeaderSize));
}

TEST(SealedFileTest, RefusesWrongPasswordsDamageAndUnreasonableParameters)
{
    const Result<SealKey> key = SealKey::fresh(u"pw"_s, KdfParams::fastest());
    ASSERT_TRUE(key.ok());
    const QByteArray sealed = seal("records", *key);

    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString password;
        OpenFailure expected;
    };
    QByteArray costly = sealed;
    // With 2^40 in the header the file is refused as Malformed, not as a wrong password.
    qToLittleEndian<quint64>(quint64(1) << 40, costly.data() + 16);   // 1 TiB of memory
    QByteArray weaker = sealed;
    // An ops limit one above the sealed one still reads as a wrong password, so the header's
    // parameters cannot be changed without the open failing.
    qToLittleEndian<quint32>(KdfParams::fastest().opsLimit + 1, weaker.data() + 12);
    const QList<Case> cases{
        {"wrong password", sealed, u"PW"_s, OpenFailure::WrongPassword},
        {"empty password", sealed, QString(), OpenFailure::WrongPassword},
        {"changed parameter", weaker, u"pw"_s, OpenFailure::WrongPassword},
        {"costly parameter", costly, u"pw"_s, OpenFailure::Malformed},
        {"cut short", sealed.left(HeaderSize + 10), u"pw"_s, OpenFailure::Malformed},
        {"not sealed", "title\x7Flogin\r\n", u"pw"_s, OpenFailure::Malformed},
    };
    for (const Case &c : cases) {
        // Reset for each case, so a case that leaves the failure unset cannot pass on the value
        // left by the one before.
        OpenFailure failure = OpenFailure::None;
        const Result<Opened> opened = open(c.bytes, c.password, &failure);
        EXPECT_FALSE(opened.ok()) << c.name;
        EXPECT_EQ(failure, c.expected) << c.name;
    }
}

} // namespace
