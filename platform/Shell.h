// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Asker;

// Starting programs and opening documents. Failures are told through the Asker in one
// error box with the suite's texts:
//   missing program or file   "Файл не найден"
//   missing folder in a path  "Путь не найден"
//   no permission             "Access error: файл занят другой программой"
//   anything else             "System error"
namespace Shell {

inline constexpr char16_t NotFoundText[] = u"Файл не найден";
inline constexpr char16_t PathNotFoundText[] = u"Путь не найден";
inline constexpr char16_t AccessErrorText[] = u"Access error: файл занят другой программой";
inline constexpr char16_t SystemErrorText[] = u"System error";

// Starts `program` (a path, or a name looked up on PATH) with `arguments` as an argument
// list, never through a shell, detached. Empty text on success, else one of the texts above.
QString startProgram(const QString &program, const QStringList &arguments);

// Starts `program` on `fileName` (no argument when it is empty); true on success, else
// tells why in an error box and returns false.
bool RunWith(const QString &program, const QString &fileName, Asker &asker);

} // namespace Shell
