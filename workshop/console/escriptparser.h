// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/ConsoleValue.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <random>

class Asker;

// Thrown by EScriptParser::evaluateLine when a number conversion or an arithmetic operation
// fails; the run stops with `message`. It never leaves RunConsole.
struct ConsoleStop
{
    QString message;
};

// The tokenizer and expression evaluator of the console language: one line at a time,
// with the 26 variables A..Z kept between lines. Messages ("Syntax error", ...) are told
// through the Asker as information boxes and evaluation goes on.
class EScriptParser
{
public:
    enum class TokenKind { Delimiter, Text, Number, Command, BuiltIn, Variable, Unknown, End };
    struct Token
    {
        TokenKind kind = TokenKind::End;
        QString text;
    };

    // Gives the value of a built-in variable by its lower-case name ("$today"); the
    // $random names are the parser's own.
    using BuiltInReader = std::function<QString(const QString &name)>;

    EScriptParser(Asker &asker, BuiltInReader builtIns, QChar decimalSeparator);

    // Evaluates one line and returns its value; afterwards command(), argument() and
    // tagParameters() describe the line. Throws ConsoleStop on conversion and arithmetic
    // errors.
    ConsoleValue evaluateLine(const QString &line);

    QString command() const { return m_command; }
    QString argument() const { return m_argument; }
    QString tagParameters() const { return m_tagParameters; }
    // True when `savefile`/`openfile` came after `application`, or `maketag` after `editor`.
    bool prefixedCommand() const { return m_prefixed; }

    ConsoleValue variable(QChar letter) const;
    QString toText(const ConsoleValue &value) const;

    static const QStringList &commandWords();
    static const QStringList &builtInNames();
    static bool isCommandWord(const QString &word);

    // English; message() shows them in the language of the run.
    static constexpr const char *SyntaxError = QT_TRANSLATE_NOOP("EScriptParser", "Syntax error");
    static constexpr const char *UnclosedBrackets = QT_TRANSLATE_NOOP("EScriptParser", "Unclosed brackets");
    static constexpr const char *InputError = QT_TRANSLATE_NOOP("EScriptParser", "Input error");
    static constexpr const char *BadStringOperation = QT_TRANSLATE_NOOP("EScriptParser", "Bad string operation");
    // The longest text a run may build (in UTF-16 code units).
    static constexpr qsizetype MaxTextLength = 16 * 1024 * 1024;

private:
    void nextToken();
    void skipOneCharacter();
    void readArgument();
    void message(const char *text);

    ConsoleValue expression();
    ConsoleValue term();
    ConsoleValue power();
    ConsoleValue unary();
    ConsoleValue primary();
    ConsoleValue builtIn(const QString &word);
    ConsoleValue readVariable(const QString &word);
    bool isDelimiter(char16_t c) const { return m_token.kind == TokenKind::Delimiter && m_token.text.at(0) == c; }

    struct Nesting;
    double toNumber(const ConsoleValue &value) const;
    std::optional<double> readsAsNumber(const ConsoleValue &value) const;
    ConsoleValue add(const ConsoleValue &left, const ConsoleValue &right) const;

    Asker &m_asker;
    BuiltInReader m_builtIns;
    QChar m_separator;
    std::array<ConsoleValue, 26> m_variables;
    std::mt19937 m_random;

    QString m_line;
    qsizetype m_pos = 0;
    Token m_token;
    QString m_command;
    QString m_argument;
    QString m_tagParameters;
    bool m_prefixed = false;
    int m_depth = 0;   // nesting of brackets and powers, bounded so the stack cannot overflow
};
