// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A tool's download or disk size as the tool list shows it: "1.5kb", "4.768Mb"; empty
// below 1024 bytes.
QString toolSizeText(qint64 bytes);
