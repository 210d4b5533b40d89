// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/PasswordGenerator.h"

#include <QtGlobal>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace PasswordGenerator {

QString alphabet(const PasswordOptions &options)
{
    QString letters = u"abcdefghijklmnopqrstuvwxyz"_s;
    if (options.upperCase)
        letters += u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    if (options.digits)
        letters += u"0123456789"_s;
    if (options.special)
        letters += u"-_"_s;
    return letters;
}

QString generate(const PasswordOptions &options)
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    const QString letters = alphabet(options);
    const int length = qBound(MinLength, options.length, MaxLength);
    QString password;
    password.reserve(length);
    for (int i = 0; i < length; ++i)
        password += letters.at(int(randombytes_uniform(quint32(letters.size()))));
    return password;
}

} // namespace PasswordGenerator
