// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>

// The byte scrambler of older profiles and data files: each byte is XORed with the high
// 8 bits of a 16-bit running key, and the key then advances as
// (key + ciphertext byte) * Multiplier + Addend, modulo 65536. It hides nothing from an
// attacker; it is kept only to read values written by earlier versions.
struct ScramblerKeys
{
    std::uint16_t StartKey = 0;
    std::uint16_t Multiplier = 0;
    std::uint16_t Addend = 0;
};

QByteArray Scramble(const QByteArray &plain, const ScramblerKeys &keys);
QByteArray Unscramble(const QByteArray &scrambled, const ScramblerKeys &keys);
