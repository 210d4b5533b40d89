// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectTestSupport.h"

#include "tests/support/TestSupport.h"
#include "workshop/project/SecretBox.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const SecretBox::Place ftpPlace{u"ftp.example.org"_s, 21, u"site"_s, u"FTPpass"_s};

TEST(SecretBox, SealedValuesOpenAndPlainValuesPassThrough)
{
    const QString secret = u"пароль with ;= and spaces "_s;
    Result<QString> sealed = SecretBox::seal(secret, ftpPlace);
    ASSERT_TRUE(sealed) << sealed.error().toStdString();
    EXPECT_TRUE(sealed->startsWith(u"sbx2:"_s));
    EXPECT_FALSE(sealed->contains(u"пароль"_s));
    EXPECT_NE(*SecretBox::seal(secret, ftpPlace), *sealed);   // a fresh nonce each time
    EXPECT_EQ(*SecretBox::open(*sealed, ftpPlace), secret);

    EXPECT_EQ(*SecretBox::open(u"plain old password"_s, ftpPlace), u"plain old password"_s);
    EXPECT_EQ(*SecretBox::seal(QString(), ftpPlace), QString());

    QString tampered = *sealed;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(SecretBox::open(tampered, ftpPlace));
    EXPECT_FALSE(SecretBox::open(u"sbx2:AAAA"_s, ftpPlace));
    EXPECT_FALSE(SecretBox::open(u"sbx1:AAAA"_s, ftpPlace));
}

// A sealed value copied to another account or field does not open there.
TEST(SecretBox, ValuesAreBoundToTheirPlace)
{
    const QString sealed = *SecretBox::seal(u"secret"_s, ftpPlace);
    const SecretBox::Place others[] = {
        {u"attacker.example.net"_s, 21, u"site"_s, u"FTPpass"_s},
        {u"ftp.example.org"_s, 2121, u"site"_s, u"FTPpass"_s},
        {u"ftp.example.org"_s, 21, u"other"_s, u"FTPpass"_s},
        {u"ftp.example.org"_s, 21, u"site"_s, u"ProxyPass"_s},
    };
    for (const SecretBox::Place &place : others) {
        const Result<QString> opened = SecretBox::open(sealed, place);
        EXPECT_FALSE(opened) << place.server.toStdString() << ':' << place.port << ' '
                             << place.user.toStdString() << ' ' << place.field.toStdString();
    }
    // The server name is a host name: its case does not matter.
    EXPECT_TRUE(SecretBox::open(sealed, {u"FTP.Example.org"_s, 21, u"site"_s, u"FTPpass"_s}));
}

// Values of the older form, sealed with secretbox under the same key, still open.
TEST(SecretBox, OlderSealedValuesStillOpen)
{
    const QString stored = ProjectTest::legacySealed("old secret");
    ASSERT_TRUE(stored.startsWith(u"sbx1:"_s));
    EXPECT_EQ(*SecretBox::open(stored, ftpPlace), u"old secret"_s);
}

TEST(SecretBox, TheKeyFileIsPrivate)
{
    ASSERT_TRUE(SecretBox::seal(u"x"_s, ftpPlace));
    const QFileInfo key(SecretBox::keyFile());
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(QFile::permissions(key.filePath()) & 0x0077, 0);   // nothing for group, others
}

// Opening never makes a key: a new key would leave every value sealed before unreadable.
TEST(SecretBox, OpeningWithoutTheKeyNamesItAndCreatesNone)
{
    const QString sealed = *SecretBox::seal(u"secret"_s, ftpPlace);
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", TestSupport::freshDir(u"no-key"_s).toUtf8());
    const Result<QString> opened = SecretBox::open(sealed, ftpPlace);
    const QString missingKey = SecretBox::keyFile();
    qputenv("XDG_CONFIG_HOME", ownConfig);
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.error().contains(u"missing"_s)) << opened.error().toStdString();
    EXPECT_TRUE(opened.error().contains(missingKey));
    EXPECT_FALSE(QFileInfo::exists(missingKey));
    EXPECT_EQ(*SecretBox::open(sealed, ftpPlace), u"secret"_s);
}

} // namespace
