// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/Scrambler.h"

namespace {

// The key advances from the ciphertext byte in both directions, so one loop serves both.
QByteArray run(const QByteArray &input, const ScramblerKeys &keys, bool scrambling)
{
    QByteArray output(input.size(), '\0');
    std::uint16_t key = keys.StartKey;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const auto in = static_cast<std::uint8_t>(input[i]);
        // Only the key's high byte masks the data: key 0x1234 and byte 0x41 give 0x41 ^ 0x12 =
        // 0x53.
        const auto out = static_cast<std::uint8_t>(in ^ (key >> 8));
        output[i] = static_cast<char>(out);
        const std::uint8_t cipher = scrambling ? out : in;
        // Scrambling and unscrambling both advance the key from the ciphertext byte, so their keys
        // stay equal byte for byte. A wrap past 2^32 leaves the 16 low bits unchanged.
        const std::uint32_t next = (std::uint32_t(key) + cipher) * keys.Multiplier + keys.Addend;
        key = static_cast<std::uint16_t>(next & 0xFFFFu);
    }
    return output;
}

} // namespace

QByteArray Scramble(const QByteArray &plain, const ScramblerKeys &keys)
{
    return run(plain, keys, true);
}

QByteArray Unscramble(const QByteArray &scrambled, const ScramblerKeys &keys)
{
    return run(scrambled, keys, false);
}
