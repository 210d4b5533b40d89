// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Asker.h"

#include <QList>

#include <deque>

// An Asker that answers from a queue and records every message shown. Tests queue the
// answers before the code asks; an empty queue answers Cancel for questions (No where there
// is no Cancel, Ok for plain messages) and empty choices, and records the question so that
// an unexpected prompt is visible in `shown`.
class ScriptedAsker : public Asker
{
public:
    struct Message
    {
        AskIcon icon;
        QString text;
        AskButtons buttons;
        QString caption;
    };

    void queueAnswer(AskAnswer answer) { m_answers.push_back(answer); }
    void queueFile(const QString &path) { m_files.push_back(path); }
    void queueColor(std::uint32_t color) { m_colors.push_back(color); }
    void queueText(const std::optional<QString> &text) { m_texts.push_back(text); }

    QList<Message> shown;
    QStringList texts() const;      // the texts of `shown`, in order
    QStringList fileCaptions;       // captions of the file, folder and text choices asked

    AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons,
                  const QString &caption = {}) override;
    QString chooseOpenFile(const QString &caption, const QString &dir,
                           const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &dir,
                           const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &dir) override;
    std::optional<std::uint32_t> chooseColor(std::uint32_t initial) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt,
                                   const QString &initial) override;

private:
    QString nextFile(const QString &caption);
    std::deque<AskAnswer> m_answers;
    std::deque<QString> m_files;
    std::deque<std::uint32_t> m_colors;
    std::deque<std::optional<QString>> m_texts;
};

// An Asker for command-line tools: messages go to standard error, questions get their
// negative answer, choices are cancelled.
class ConsoleAsker : public Asker
{
public:
    AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons,
                  const QString &caption = {}) override;
    QString chooseOpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<std::uint32_t> chooseColor(std::uint32_t) override { return std::nullopt; }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};
