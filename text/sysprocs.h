// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Formatting helpers for file sizes, the preview sample text and old dates. Date-times
// are day counts (see DateTimeToDays in text/tarvoStr.h).

// The file's size in bytes (unit 0), kilobytes (1), megabytes (2) or gigabytes (3), in
// powers of 1024; a file that cannot be read counts as 0.
double FileSizeIn(const QString &fileName, int unit);

// " (1.5kb)", " (4.768Mb)", " (2Gb)": at most 4 significant digits and the locale's decimal
// separator, the largest unit that applies; empty below 1024 bytes. `noParentheses` drops
// the " (" and ")".
QString SizeText(bool noParentheses, qint64 size);
// The installer's form: always " (" + number + "kb)", "Mb)" or "Gb)", also below 1024
// bytes (" (0.5kb)").
QString SizeText(qint64 size);

// The lines of templates/forsample.txt in the program's folder joined without line
// breaks; empty when the file cannot be read.
QString ReadSampleText();

// A date after the year 2050 moved back 100 years (for two-digit years read as 20xx).
double FixCenturyDate(double dateTime);
// The same date and time of day `years` later (earlier when negative); 29 February
// becomes 28 February in a year without it.
double AddYears(int years, double dateTime);
