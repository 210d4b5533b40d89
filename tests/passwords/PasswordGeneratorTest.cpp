// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/PasswordGenerator.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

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
const QString Special = u"-_"_s;

struct Combination
{
    bool upper, digits, special;
    int length, expectedLength;
};

class GeneratorOptionsTest : public ::testing::TestWithParam<Combination>
{
};

TEST_P(GeneratorOptionsTest, UsesExactlyTheChosenAlphabetAndLength)
{
    const Combination c = GetParam();
    const PasswordOptions options{c.length, c.upper, c.digits, c.special};
    const QString expected = Lower + (c.upper ? Upper : QString()) + (c.digits ? Digits : QString())
        + (c.special ? Special : QString());
    EXPECT_EQ(PasswordGenerator::alphabet(options), expected);

    QSet<QChar> seen;
    for (int i = 0; i < 3000; ++i) {
        const QString password = PasswordGenerator::generate(options);
        ASSERT_EQ(password.size(), c.expectedLength);
        for (const QChar ch : password)
            ASSERT_TRUE(expected.contains(ch)) << "unexpected character " << int(ch.unicode());
        seen.unite(charSet(password));
    }
    // Every character of the alphabet turns up, so none is left out by mistake.
    EXPECT_EQ(seen, charSet(expected));
}

INSTANTIATE_TEST_SUITE_P(
    AllCombinations, GeneratorOptionsTest,
    ::testing::Values(Combination{false, false, false, 8, 8}, Combination{true, false, false, 10, 10},
                      Combination{false, true, false, 10, 10}, Combination{false, false, true, 8, 8},
                      Combination{true, true, false, 5, 5}, Combination{true, false, true, 12, 12},
                      Combination{false, true, true, 20, 20}, Combination{true, true, true, 25, 25},
                      // Lengths outside the preferences' range come to its nearer end.
                      Combination{true, true, true, 0, 5}, Combination{true, true, true, 1000, 25}));

// Pearson's chi-square over the alphabet; the bound is the 1 - 1e-6 quantile
// (Wilson-Hilferty), so a fair generator fails about once in a million runs.
void expectUniform(const PasswordOptions &options, int draws)
{
    const QString alphabet = PasswordGenerator::alphabet(options);
    QHash<QChar, int> counts;
    int drawn = 0;
    while (drawn < draws) {
        for (const QChar ch : PasswordGenerator::generate(options))
            ++counts[ch];
        drawn += options.length;
    }
    const double expected = double(drawn) / alphabet.size();
    double chi2 = 0;
    for (const QChar ch : alphabet) {
        const double d = counts.value(ch) - expected;
        chi2 += d * d / expected;
    }
    const double k = alphabet.size() - 1;
    const double z = 4.753;
    const double bound = k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
    EXPECT_LT(chi2, bound) << "alphabet of " << alphabet.size();
}

TEST(PasswordGeneratorTest, DrawsEveryCharacterEquallyOften)
{
    expectUniform({25, true, true, true}, 200000);
    expectUniform({25, false, false, false}, 100000);
    expectUniform({25, false, true, true}, 100000);
}

} // namespace
