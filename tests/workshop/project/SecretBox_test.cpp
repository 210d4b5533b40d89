// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/SecretBox.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SecretBox, SealedValuesOpenAndPlainValuesPassThrough)
{
    const QString secret = u"пароль with ;= and spaces "_s;
    Result<QString> sealed = SecretBox::seal(secret);
    ASSERT_TRUE(sealed) << sealed.error().toStdString();
    EXPECT_TRUE(SecretBox::isSealed(*sealed));
    EXPECT_FALSE(sealed->contains(u"пароль"_s));
    EXPECT_NE(*SecretBox::seal(secret), *sealed);   // a fresh nonce each time
    EXPECT_EQ(*SecretBox::open(*sealed), secret);

    EXPECT_EQ(*SecretBox::open(u"plain old password"_s), u"plain old password"_s);
    EXPECT_EQ(*SecretBox::seal(QString()), QString());

    QString tampered = *sealed;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(SecretBox::open(tampered));
    EXPECT_FALSE(SecretBox::open(u"sbx1:AAAA"_s));
}

TEST(SecretBox, TheKeyFileIsPrivate)
{
    ASSERT_TRUE(SecretBox::seal(u"x"_s));
    const QFileInfo key(SecretBox::keyFile());
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(QFile::permissions(key.filePath()) & 0x0077, 0);   // nothing for group, others
}

} // namespace
