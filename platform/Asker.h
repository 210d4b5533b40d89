// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

enum class AskIcon { Information, Warning, Error, Question };
enum class AskButtons { Ok, OkCancel, YesNo, YesNoCancel, YesCancel };
enum class AskAnswer { Ok, Cancel, Yes, No };

// Everything the logic asks or tells the user goes through this interface: message boxes,
// questions, and the choice of a file, a folder, a colour or a line of text. Windows use
// the message-box implementation; tests and command-line tools use scripted ones.
class Asker
{
public:
    virtual ~Asker() = default;

    // A message box. `caption` empty means the program's name.
    virtual AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons,
                          const QString &caption = {}) = 0;

    // Empty result: the user cancelled. `filter` uses Qt's "Name (*.a *.b);;..." form.
    virtual QString chooseOpenFile(const QString &caption, const QString &dir,
                                   const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &caption, const QString &dir,
                                   const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption, const QString &dir) = 0;
    // Colours are 0x00BBGGRR values, red in the low byte.
    virtual std::optional<std::uint32_t> chooseColor(std::uint32_t initial) = 0;
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt,
                                           const QString &initial) = 0;

    void inform(const QString &text, const QString &caption = {});
    void warn(const QString &text, const QString &caption = {});
    void error(const QString &text, const QString &caption = {});
    // A Yes/No question with the question icon; true for Yes.
    bool confirm(const QString &text, const QString &caption = {});
};
