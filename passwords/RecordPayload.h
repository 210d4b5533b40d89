// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/PassRecord.h"
#include "platform/Result.h"

#include <QByteArray>

// The record list inside the sealed file: UTF-8 JSON, so every character of every field
// (DEL, "¶", line breaks, NUL) reads back as it was typed.
namespace RecordPayload {

QByteArray encode(const RecordList &records);
Result<RecordList> decode(const QByteArray &payload);

} // namespace RecordPayload
