// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/escriptparser.h"

#include "platform/Asker.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Each of these characters is a one-character token and also ends a word or a number.
constexpr QStringView Delimiters = u"()*+-/=^";

// Unlike numbers, words also stop at ',' and '.', so a number token keeps its decimal separator
// for ConsoleNumbers::parse.
bool endsWord(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u',' || c == u'.'
        || Delimiters.contains(c);
}

bool endsNumber(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || Delimiters.contains(c);
}

// Only ASCII letters start a word or name a variable; any other letter becomes an Unknown token.
bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The $random names with the range of the integer each gives; $random itself gives 0 <= x < 1.
struct RandomRange
{
    const char16_t *name;
    int low;
    int high;
};
// Both bounds are inclusive in uniform_int_distribution, so $random2 gives 10 to 99, every
// two-digit number.
constexpr RandomRange RandomRanges[] = {
    {u"$random1", 0, 9},          {u"$random2", 10, 99},         {u"$random3", 100, 999},
    {u"$random4", 1000, 9999},    {u"$random5", 10000, 99999},   {u"$random6", 100000, 999999},
};

// Deeper nesting than this stops the run instead of exhausting the stack.
constexpr int MaxNesting = 256;

} // namespace

struct EScriptParser::Nesting
{
    // Every call to expression() and power() holds one guard, which raises the depth on entry and
    // lowers it on exit. When the limit is passed, the depth is set to 0 before the throw, because
    // the guard that throws never runs its destructor.
    explicit Nesting(int &depth) : m_depth(depth)
    {
        if (++m_depth > MaxNesting) {
            m_depth = 0;
            throw ConsoleStop{QCoreApplication::translate("EScriptParser", "Expression nested too deeply")};
        }
    }
    // The clamp matters after a throw: the outer guards unwind from a depth already set to 0 and
    // would otherwise drive it negative.
    ~Nesting() { m_depth = std::max(0, m_depth - 1); }
    int &m_depth;
};

// The random engine is seeded from random_device, so each parser starts with a different sequence
// until `randomize` reseeds it from the clock.
EScriptParser::EScriptParser(Asker &asker, BuiltInReader builtIns, QChar decimalSeparator)
    : m_asker(asker), m_builtIns(std::move(builtIns)), m_separator(decimalSeparator),
      m_random(std::random_device{}())
{
}

const QStringList &EScriptParser::commandWords()
{
    // This list is built once, on first use, and every entry is lower case; it also holds the text
    // tool and cpconv words.
    static const QStringList words = {
        u"print"_s, u"cls"_s, u"editor"_s, u"application"_s, u"exit"_s, u"randomize"_s,
        u"maketag"_s, u"masters"_s, u"links"_s, u"seltext"_s, u"all"_s, u"changecase"_s,
        u"cpconvwink8r"_s, u"cpconvwink8u"_s, u"cpconvwin866"_s, u"cpconvwinmac"_s,
        u"cpconvwiniso"_s, u"cpconvk8rwin"_s, u"cpconvk8uwin"_s, u"cpconv866win"_s,
        u"cpconvmacwin"_s, u"cpconvisowin"_s, u"rustolat"_s, u"lattorus"_s, u"tolower"_s,
        u"toupper"_s, u"capitalize"_s, u"scapitalize"_s, u"tolowerhtml"_s, u"toupperhtml"_s,
        u"symboltohtml"_s, u"htmltosymbol"_s, u"striphtml"_s, u"unspace"_s, u"savefile"_s,
        u"openfile"_s, u"saveall"_s, u"closefile"_s, u"closeall"_s};
    return words;
}

const QStringList &EScriptParser::builtInNames()
{
    static const QStringList names = {
        u"$random"_s, u"$random1"_s, u"$random2"_s, u"$random3"_s, u"$random4"_s,
        u"$random5"_s, u"$random6"_s, u"$seltext"_s, u"$currentfilename"_s,
        u"$currentfilepath"_s, u"$templatesdir"_s, u"$username"_s, u"$usermail"_s,
        u"$userurl"_s, u"$today"_s, u"$nowtime"_s, u"$newstr"_s, u"$tab"_s, u"$clipboard"_s,
        u"$dq"_s};
    return names;
}

bool EScriptParser::isCommandWord(const QString &word)
{
    // The word is lowered first, so "PRINT" counts as a command word here.
    return commandWords().contains(word.toLower());
}

void EScriptParser::message(const char *text)
{
    m_asker.inform(QCoreApplication::translate("EScriptParser", text));
}

void EScriptParser::nextToken()
{
    // Only spaces are skipped; a tab at the start of a token becomes an Unknown token.
    while (m_pos < m_line.size() && m_line.at(m_pos) == u' ')
        ++m_pos;
    // An empty token has kind End, which marks the end of the line for every caller.
    m_token = {};
    if (m_pos >= m_line.size())
        return;   // end token
    const QChar first = m_line.at(m_pos);
    if (Delimiters.contains(first)) {
        m_token = {TokenKind::Delimiter, QString(first)};
        ++m_pos;
    } else if (first == u'"') {
        QString text;
        ++m_pos;
        while (m_pos < m_line.size() && m_line.at(m_pos) != u'"') {
            // Only a backslash before a quote is dropped: "a\"b" gives a"b, and any other
            // backslash is kept.
            if (m_line.at(m_pos) == u'\\' && m_pos + 1 < m_line.size() && m_line.at(m_pos + 1) == u'"')
                ++m_pos;
            text += m_line.at(m_pos++);
        }
        // A text with no closing quote runs to the end of the line.
        if (m_pos < m_line.size())
            ++m_pos;   // the closing quote
        m_token = {TokenKind::Text, text};
    } else if (isAsciiLetter(first) || first == u'$') {
        const qsizetype start = m_pos;
        while (m_pos < m_line.size() && !endsWord(m_line.at(m_pos)))
            ++m_pos;
        const QString word = m_line.mid(start, m_pos - start);
        const QString lower = word.toLower();
        TokenKind kind = TokenKind::Variable;
        // The kind is chosen from the lower-case word, but the token keeps the spelling as
        // written.
        if (commandWords().contains(lower))
            kind = TokenKind::Command;
        else if (builtInNames().contains(lower))
            kind = TokenKind::BuiltIn;
        m_token = {kind, word};
    } else if (first.isDigit() && first.unicode() < 128) {
        const qsizetype start = m_pos;
        while (m_pos < m_line.size() && !endsNumber(m_line.at(m_pos)))
            ++m_pos;
        m_token = {TokenKind::Number, m_line.mid(start, m_pos - start)};
    } else {
        // An Unknown token does not move the position; primary() reports it as a syntax error.
        m_token = {TokenKind::Unknown, QString(first)};   // the position stays
    }
}

void EScriptParser::skipOneCharacter()
{
    // Used after `application`, `editor`, `masters` and `seltext`, this steps over the one
    // character that follows the word, which nextToken would otherwise read as an Unknown token.
    if (m_pos < m_line.size())
        ++m_pos;
}

void EScriptParser::readArgument()
{
    // The argument is the raw text of the next token, so a quoted argument comes without its
    // quotes.
    nextToken();
    m_argument = m_token.text;
}

ConsoleValue EScriptParser::evaluateLine(const QString &line)
{
    // All state of the previous line is reset; only the 26 variables and the random engine carry
    // over.
    m_line = line;
    m_pos = 0;
    m_command.clear();
    m_argument.clear();
    m_tagParameters.clear();
    m_prefixed = false;
    m_depth = 0;

    // An empty line reports "Input error" and gives 0.
    if (line.isEmpty()) {
        message(InputError);
        return ConsoleValue::ofNumber(0);
    }
    nextToken();
    if (m_token.kind == TokenKind::Command) {
        const QString word = m_token.text;
        m_command = word;
        if (word == u"print") {
            // The argument token is also the first token of the expression: `print "a"+"b"` has
            // argument a and value "ab".
            readArgument();
            return expression();
        }
        if (word == u"randomize") {
            // The seed is the milliseconds since the epoch, cut to 32 bits.
            m_random.seed(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
            return {};
        }
        if (word == u"application" || word == u"editor") {
            skipOneCharacter();
            nextToken();
            const QString second = m_token.text;
            if (word == u"application" && (second == u"savefile" || second == u"openfile")) {
                m_command = second;
                m_prefixed = true;
                readArgument();
                return expression();
            }
            if (word == u"editor" && second == u"maketag") {
                // Everything after the first "{$" becomes the tag parameters, and the line is cut
                // there before the rest is evaluated. Without "{$", the line reports a syntax
                // error and gives 0.
                const qsizetype cut = m_line.indexOf(u"{$");
                if (cut < 0) {
                    message(SyntaxError);
                    return ConsoleValue::ofNumber(0);
                }
                m_tagParameters = m_line.mid(cut + 2);
                m_line.truncate(cut);
                m_command = second;
                m_prefixed = true;
                readArgument();
                return expression();
            }
            // Any other word after `application` or `editor` does nothing and gives an empty
            // value.
            return {};
        }
        if (word == u"masters" || word == u"seltext")
            skipOneCharacter();
        // For the other commands, only the next token is recorded, as the argument; the line's
        // value stays empty.
        readArgument();
        return {};
    }
    if (m_token.kind == TokenKind::Variable) {
        const QString name = m_token.text;
        nextToken();
        // Only the first letter of the name picks the variable: "Abc = 5" stores 5 in A.
        if (isDelimiter(u'=')) {
            nextToken();
            const ConsoleValue value = expression();
            // A name starting with '$' that is not built-in reports a syntax error, yet the
            // evaluated value is still returned.
            if (!isAsciiLetter(name.at(0)))
                message(SyntaxError);   // only A..Z can be assigned
            else
                m_variables[name.at(0).toUpper().unicode() - u'A'] = value;
            return value;
        }
        // Without '=', tokenizing restarts at column 0, so the name is read again as the first
        // operand.
        m_pos = 0;   // not an assignment: the whole line is one expression
        nextToken();
    }
    return expression();
}

ConsoleValue EScriptParser::expression()
{
    const Nesting nesting(m_depth);
    ConsoleValue value = term();
    // The loop makes + and - left-associative: 1-2-3 is (1-2)-3 = -4.
    while (isDelimiter(u'+') || isDelimiter(u'-')) {
        const bool plus = isDelimiter(u'+');
        nextToken();
        // Only a text literal on the right of '-' is refused ("Bad string operation", giving 0); a
        // text held in a variable goes through toNumber instead.
        const bool textOperand = m_token.kind == TokenKind::Text;
        const ConsoleValue right = term();
        if (plus) {
            value = add(value, right);
        } else if (textOperand) {
            message(BadStringOperation);
            value = ConsoleValue::ofNumber(0);
        } else {
            // toNumber throws ConsoleStop when either side does not read as a number.
            value = ConsoleValue::ofNumber(toNumber(value) - toNumber(right));
        }
    }
    return value;
}

ConsoleValue EScriptParser::term()
{
    ConsoleValue value = power();
    while (isDelimiter(u'*') || isDelimiter(u'/')) {
        const bool times = isDelimiter(u'*');
        nextToken();
        const bool textOperand = m_token.kind == TokenKind::Text;
        const ConsoleValue right = power();
        // A text literal after '*' or '/' gives 0 with a message, whatever the left side holds.
        if (textOperand) {
            message(BadStringOperation);
            value = ConsoleValue::ofNumber(0);
        } else if (times) {
            value = ConsoleValue::ofNumber(toNumber(value) * toNumber(right));
        } else {
            const double left = toNumber(value);
            const double divisor = toNumber(right);
            if (divisor == 0)
                throw ConsoleStop{QCoreApplication::translate("EScriptParser", "Division by zero")};
            value = ConsoleValue::ofNumber(left / divisor);
        }
    }
    return value;
}

ConsoleValue EScriptParser::power()
{
    const Nesting nesting(m_depth);
    const ConsoleValue base = unary();
    if (!isDelimiter(u'^'))
        return base;
    nextToken();
    // The exponent is parsed by recursion, so '^' is right-associative: 2^3^2 is 2^9 = 512.
    const ConsoleValue exponentValue = power();
    const double b = toNumber(base);
    const double n = std::nearbyint(toNumber(exponentValue));   // halves to even
    if (n == 0)
        return ConsoleValue::ofNumber(1);
    // A negative exponent gives the base itself: 2^-3 is 2.
    if (n < 0)
        return ConsoleValue::ofNumber(b);
    // Repeated multiplication as the language defines it; for huge exponents the loop would
    // only spin, so pow() gives the same value there.
    double result = b;
    // Up to 1024 the base is multiplied n - 1 more times: for 2^10 that is 9 steps, giving 1024.
    if (n <= 1024) {
        for (double i = 1; i < n; ++i)
            result *= b;
    } else {
        result = std::pow(b, n);
    }
    // A result that overflowed to infinity, or is NaN, stops the run.
    if (!std::isfinite(result))
        throw ConsoleStop{QCoreApplication::translate("EScriptParser", "Floating point overflow")};
    return ConsoleValue::ofNumber(result);
}

ConsoleValue EScriptParser::unary()
{
    // A sign binds tighter than '^' because power() calls unary(): "-2^2" is (-2)^2 = 4.
    if (isDelimiter(u'+') || isDelimiter(u'-')) {
        const bool negate = isDelimiter(u'-');
        nextToken();
        const ConsoleValue value = primary();
        // A unary plus returns the value unchanged, even a text; only minus converts to a number.
        return negate ? ConsoleValue::ofNumber(-toNumber(value)) : value;
    }
    return primary();
}

ConsoleValue EScriptParser::primary()
{
    switch (m_token.kind) {
    case TokenKind::Delimiter:
        if (isDelimiter(u'(')) {
            nextToken();
            const ConsoleValue value = expression();
            // A missing ')' is reported, but the value inside is still returned.
            if (isDelimiter(u')'))
                nextToken();
            else
                message(UnclosedBrackets);
            return value;
        }
        break;
    case TokenKind::Number: {
        const auto number = ConsoleNumbers::parse(m_token.text, m_separator);
        if (!number)
            throw ConsoleStop{QCoreApplication::translate("EScriptParser", "'%1' is not a valid number").arg(m_token.text)};
        nextToken();
        return ConsoleValue::ofNumber(*number);
    }
    case TokenKind::Text: {
        ConsoleValue value = ConsoleValue::ofText(m_token.text);
        nextToken();
        return value;
    }
    case TokenKind::Variable: {
        ConsoleValue value = readVariable(m_token.text);
        nextToken();
        return value;
    }
    case TokenKind::BuiltIn: {
        ConsoleValue value = builtIn(m_token.text);
        nextToken();
        return value;
    }
    case TokenKind::Command: {
        // A command word inside an expression gives its own text as the value. It becomes the
        // line's command, and the following token becomes its argument.
        ConsoleValue value = ConsoleValue::ofText(m_token.text);
        m_command = m_token.text;
        readArgument();
        return value;
    }
    case TokenKind::Unknown:
    case TokenKind::End:
        break;
    }
    message(SyntaxError);
    return {};
}

ConsoleValue EScriptParser::readVariable(const QString &word)
{
    // A variable token that does not start with A..Z (a '$' name that is not built-in) reports
    // "Unclosed brackets" and gives 0.
    if (!isAsciiLetter(word.at(0))) {
        message(UnclosedBrackets);
        return ConsoleValue::ofNumber(0);
    }
    return variable(word.at(0));
}

ConsoleValue EScriptParser::variable(QChar letter) const
{
    const int index = letter.toUpper().unicode() - u'A';
    // The index check makes any character outside A..Z read as an empty value.
    return index >= 0 && index < 26 ? m_variables[index] : ConsoleValue{};
}

ConsoleValue EScriptParser::builtIn(const QString &word)
{
    // Built-in names act only when written in lower case; «$Today» reads as empty.
    if (word != word.toLower())
        return {};
    if (word == u"$random") {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        return ConsoleValue::ofNumber(unit(m_random));
    }
    for (const RandomRange &range : RandomRanges) {
        if (word == QStringView(range.name)) {
            std::uniform_int_distribution<int> pick(range.low, range.high);
            return ConsoleValue::ofNumber(pick(m_random));
        }
    }
    // Every other built-in name comes from the reader; without a reader it reads as empty text.
    return ConsoleValue::ofText(m_builtIns ? m_builtIns(word) : QString());
}

std::optional<double> EScriptParser::readsAsNumber(const ConsoleValue &value) const
{
    // An empty value reads as 0. A text reads as a number only when ConsoleNumbers::parse accepts
    // it; otherwise the result is nullopt.
    switch (value.kind) {
    case ConsoleValue::Kind::Empty:
        return 0.0;
    case ConsoleValue::Kind::Number:
        return value.number;
    case ConsoleValue::Kind::Text:
        return ConsoleNumbers::parse(value.text, m_separator);
    }
    return std::nullopt;
}

double EScriptParser::toNumber(const ConsoleValue &value) const
{
    const auto number = readsAsNumber(value);
    if (!number)
        throw ConsoleStop{QCoreApplication::translate("EScriptParser", "'%1' is not a valid number").arg(value.text)};
    return *number;
}

namespace {

// Two texts joined; a text that would outgrow MaxTextLength stops the run instead of
// exhausting memory (a line doubling a text forty times).
ConsoleValue joined(const QString &left, const QString &right)
{
    // The size check comes before the concatenation, so the oversized text is never built.
    if (left.size() + right.size() > EScriptParser::MaxTextLength)
        throw ConsoleStop{QCoreApplication::translate("EScriptParser", "String too long: more than %1 characters").arg(EScriptParser::MaxTextLength)};
    return ConsoleValue::ofText(left + right);
}

} // namespace

ConsoleValue EScriptParser::add(const ConsoleValue &left, const ConsoleValue &right) const
{
    const auto l = readsAsNumber(left);
    const auto r = readsAsNumber(right);
    // When exactly one side reads as a number, the two are joined as texts: 5 + "x" gives "5x".
    if (l.has_value() != r.has_value()) {
        // The one that reads as a number is written in the number format: empty + "x" is "0x".
        const QString leftText = l ? ConsoleNumbers::format(*l, m_separator) : left.text;
        const QString rightText = r ? ConsoleNumbers::format(*r, m_separator) : right.text;
        return joined(leftText, rightText);
    }
    // Two texts are joined even when both read as numbers ("1" + "2" is "12"); a number with a
    // numeric text adds (1 + "2" is 3), and two empty values give 0.
    if (!l || (left.isText() && right.isText()))   // two texts
        return joined(left.text, right.text);
    return ConsoleValue::ofNumber(*l + *r);
}

QString EScriptParser::toText(const ConsoleValue &value) const
{
    switch (value.kind) {
    case ConsoleValue::Kind::Empty:
        return {};
    case ConsoleValue::Kind::Number:
        // Numbers are written with ConsoleNumbers::format and the run's decimal separator.
        return ConsoleNumbers::format(value.number, m_separator);
    case ConsoleValue::Kind::Text:
        return value.text;
    }
    return {};
}
