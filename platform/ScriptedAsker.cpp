// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScriptedAsker.h"

#include "platform/NegativeAnswer.h"

#include <cstdio>

namespace {

// Moves the oldest queued value out, or gives nothing when the queue is empty, which is how each
// choice below falls back to its cancelled result.
template <typename T>
std::optional<T> takeFront(std::deque<T> &queue)
{
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

QStringList ScriptedAsker::texts() const
{
    QStringList result;
    for (const Message &message : shown)
        result.append(message.text);
    return result;
}

AskAnswer ScriptedAsker::ask(AskIcon icon, const QString &text, AskButtons buttons,
                             const QString &caption)
{
    shown.append(Message{icon, text, buttons, caption});
    // The negative answer is worked out on every call, even when a queued answer is used, because
    // value_or takes its fallback as an argument.
    return takeFront(m_answers).value_or(negativeAnswer(buttons));
}

QString ScriptedAsker::nextFile(const QString &caption)
{
    fileCaptions.append(caption);
    // Open, save and folder choices share one file queue, so files must be queued in the order the
    // code asks; an empty queue gives an empty path.
    return takeFront(m_files).value_or(QString());
}

QString ScriptedAsker::chooseOpenFile(const QString &caption, const QString &, const QString &)
{
    return nextFile(caption);
}

QString ScriptedAsker::chooseSaveFile(const QString &caption, const QString &, const QString &)
{
    return nextFile(caption);
}

QString ScriptedAsker::chooseFolder(const QString &caption, const QString &)
{
    return nextFile(caption);
}

std::optional<std::uint32_t> ScriptedAsker::chooseColor(std::uint32_t)
{
    return takeFront(m_colors);
}

std::optional<QString> ScriptedAsker::askText(const QString &caption, const QString &,
                                              const QString &)
{
    fileCaptions.append(caption);
    // The queue holds optional texts, so a queued nullopt plays a cancelled dialog; value_or
    // flattens both that and an empty queue to nullopt.
    return takeFront(m_texts).value_or(std::nullopt);
}

AskAnswer ConsoleAsker::ask(AskIcon, const QString &text, AskButtons buttons, const QString &caption)
{
    // Shown as "caption: text" when there is a caption.
    const QString line = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return negativeAnswer(buttons);
}
