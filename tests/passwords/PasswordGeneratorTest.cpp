// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/PasswordGenerator.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QSet<QChar> charSet(const QString &text)
{
    return QSet<QChar>(text.begin(), text.end());
}

const QString Lower = u"abcdefghijklmnopqrstuvwxyz"_s;
const QString Upper = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
const QString Digits = u"0123456789"_s;
const QString Symbols = u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"_s;

TEST(PasswordGeneratorTest, DefaultsFollowTodaysAdvice)
{
    const PasswordOptions defaults;
    EXPECT_EQ(defaults.length, 20);
    EXPECT_TRUE(defaults.upperCase && defaults.digits && defaults.special);
    EXPECT_EQ(PasswordGenerator::alphabet(defaults), Lower + Upper + Digits + Symbols);
    // 94 characters, 20 of them: a little under 20 * log2(94) = 131.1 bits.
    EXPECT_NEAR(PasswordGenerator::strengthBits(defaults), 130.9, 0.1);
    EXPECT_EQ(PasswordGenerator::describe(defaults), u"20 characters, strength 130 bits"_s);
}

struct Combination
{
    bool upper, digits, special;
    int length, expectedLength;
    double bits;   // log2 of the passwords holding every chosen class, counted by hand
};

class GeneratorOptionsTest : public ::testing::TestWithParam<Combination>
{
};

TEST_P(GeneratorOptionsTest, UsesTheChosenClassesEachAtLeastOnce)
{
    const Combination c = GetParam();
    const PasswordOptions options{c.length, c.upper, c.digits, c.special};
    QStringList expectedClasses{Lower};
    if (c.upper)
        expectedClasses << Upper;
    if (c.digits)
        expectedClasses << Digits;
    if (c.special)
        expectedClasses << Symbols;
    EXPECT_EQ(PasswordGenerator::classes(options), expectedClasses);
    const QString expected = expectedClasses.join(QString());

    QSet<QChar> seen;
    for (int i = 0; i < 3000; ++i) {
        const QString password = PasswordGenerator::generate(options);
        ASSERT_EQ(password.size(), c.expectedLength);
        for (const QChar ch : password)
            ASSERT_TRUE(expected.contains(ch)) << "unexpected character " << int(ch.unicode());
        for (const QString &characters : expectedClasses)
            ASSERT_TRUE(std::any_of(password.begin(), password.end(),
                                    [&](QChar ch) { return characters.contains(ch); }))
                << password.toStdString() << " misses a class";
        seen.unite(charSet(password));
    }
    // Every character of the alphabet turns up, so none is left out by mistake.
    EXPECT_EQ(seen, charSet(expected));
    EXPECT_NEAR(PasswordGenerator::strengthBits(options), c.bits, 0.01);
}

// 5 characters of lower and upper case: 52^5 - 2 * 26^5 passwords hold both.
INSTANTIATE_TEST_SUITE_P(
    AllCombinations, GeneratorOptionsTest,
    ::testing::Values(Combination{false, false, false, 8, 8, 8 * std::log2(26.0)},
                      Combination{true, false, false, 5, 5, std::log2(std::pow(52.0, 5) - 2 * std::pow(26.0, 5))},
                      Combination{false, true, false, 10, 10, std::log2(std::pow(36.0, 10) - std::pow(26.0, 10) - std::pow(10.0, 10))},
                      Combination{false, false, true, 8, 8, std::log2(std::pow(58.0, 8) - std::pow(26.0, 8) - std::pow(32.0, 8))},
                      Combination{true, true, true, 64, 64, 419.49},
                      // Lengths outside the allowed range come to its nearer end.
                      Combination{true, true, true, 0, 5, 30.18}, Combination{true, true, true, 1000, 64, 419.49}));

// Pearson's chi-square within one class; the bound is the 1 - 1e-6 quantile
// (Wilson-Hilferty), so a fair generator fails about once in a million runs. Across classes
// the counts differ on purpose: a password must hold each class, so small classes turn up a
// little more often than their share of the alphabet.
void expectUniformWithinClasses(const PasswordOptions &options, int passwords)
{
    QHash<QChar, int> counts;
    for (int i = 0; i < passwords; ++i)
        for (const QChar ch : PasswordGenerator::generate(options))
            ++counts[ch];
    for (const QString &characters : PasswordGenerator::classes(options)) {
        double drawn = 0;
        for (const QChar ch : characters)
            drawn += counts.value(ch);
        const double expected = drawn / characters.size();
        double chi2 = 0;
        for (const QChar ch : characters) {
            const double d = counts.value(ch) - expected;
            chi2 += d * d / expected;
        }
        const double k = characters.size() - 1;
        const double z = 4.753;
        const double bound = k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
        EXPECT_LT(chi2, bound) << "class " << characters.toStdString();
    }
}

TEST(PasswordGeneratorTest, DrawsEveryCharacterOfAClassEquallyOften)
{
    expectUniformWithinClasses({20, true, true, true}, 10000);
    expectUniformWithinClasses({5, true, true, true}, 20000);
    expectUniformWithinClasses({25, false, false, false}, 4000);
}

} // namespace
