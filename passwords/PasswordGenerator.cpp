// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/PasswordGenerator.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <sodium.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PasswordGenerator {

namespace {

QString symbols()
{
    QString text;
    for (char16_t c = u'!'; c <= u'~'; ++c) {
        if (!QChar(c).isLetterOrNumber())
            text += QChar(c);
    }
    return text;
}

int boundedLength(const PasswordOptions &options)
{
    return qBound(MinLength, options.length, MaxLength);
}

bool holdsEveryClass(const QString &password, const QStringList &chosen)
{
    for (const QString &characters : chosen) {
        if (std::none_of(password.begin(), password.end(), [&](QChar c) { return characters.contains(c); }))
            return false;
    }
    return true;
}

} // namespace

QStringList classes(const PasswordOptions &options)
{
    QStringList chosen{u"abcdefghijklmnopqrstuvwxyz"_s};
    if (options.upperCase)
        chosen << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    if (options.digits)
        chosen << u"0123456789"_s;
    if (options.special)
        chosen << symbols();
    return chosen;
}

QString alphabet(const PasswordOptions &options)
{
    return classes(options).join(QString());
}

QString generate(const PasswordOptions &options)
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    const QStringList chosen = classes(options);
    const QString letters = chosen.join(QString());
    const int length = boundedLength(options);
    QString password;
    // Drawing whole passwords until one holds every class keeps the choice uniform over
    // the passwords that do; at the shortest length about one draw in three succeeds.
    do {
        password.clear();
        for (int i = 0; i < length; ++i)
            password += letters.at(int(randombytes_uniform(quint32(letters.size()))));
    } while (!holdsEveryClass(password, chosen));
    return password;
}

double strengthBits(const PasswordOptions &options)
{
    // Inclusion and exclusion over the classes left out: the passwords of the whole
    // alphabet, less those that miss one class, plus those that miss two, and so on.
    const QStringList chosen = classes(options);
    const int length = boundedLength(options);
    const qsizetype all = alphabet(options).size();
    double count = 0;
    for (quint32 missing = 0; missing < (1u << chosen.size()); ++missing) {
        qsizetype left = all;
        int sign = 1;
        for (int c = 0; c < chosen.size(); ++c) {
            if (missing & (1u << c)) {
                left -= chosen.at(c).size();
                sign = -sign;
            }
        }
        count += sign * std::pow(double(left), length);
    }
    return std::log2(count);
}

QString describe(const PasswordOptions &options)
{
    return QCoreApplication::translate("PasswordGenerator", "%n characters, strength %1 bits", nullptr,
                                       boundedLength(options))
        .arg(int(strengthBits(options)));
}

} // namespace PasswordGenerator
