// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// A name compared and hashed without regard to case, sharing the name's storage.
struct FoldedName
{
    QString name;
    bool operator==(const FoldedName &other) const
    {
        return name.compare(other.name, Qt::CaseInsensitive) == 0;
    }
};

// Must agree with operator==: names equal without regard to case must hash alike, so each
// character is folded before mixing. ASCII letters fold by adding 32 ('A' 0x41 becomes 'a' 0x61);
// other characters use Qt's case folding.
size_t qHash(const FoldedName &key, size_t seed = 0)
{
    size_t h = seed ^ 0x9E3779B97F4A7C15ULL;
    for (QChar c : key.name) {
        // Keys are mostly ASCII, folded here without a look-up in the Unicode tables.
        const char16_t u = c.unicode();
        const char16_t folded = u >= 0x80 ? c.toCaseFolded().unicode()
                                          : (u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        h = (h ^ folded) * 0x100000001B3ULL;
    }
    return h;
}

// One line of the document. A key line keeps where its key and value stand in `raw`, so
// that parsing a large file allocates nothing beyond the lines themselves.
struct Line
{
    // The text as read, written back unchanged by toText, so comments and spacing survive a save.
    QString raw;
    qsizetype keyPos = 0;
    qsizetype keyLen = 0;   // 0: the line holds no value
    // Offsets into raw; they hold only while raw is unchanged, which is why a changed key line is
    // rebuilt by keyValue rather than edited.
    qsizetype valuePos = 0;
    qsizetype valueLen = 0;

    bool isValue() const { return keyLen > 0; }
    // Views into raw that live only as long as this Line; keyValue copies the key before a line is
    // replaced by its result.
    QStringView key() const { return QStringView(raw).mid(keyPos, keyLen); }
    QStringView value() const { return QStringView(raw).mid(valuePos, valueLen); }

    // Builds a "key=value" line with no spaces around '=': ("Size", "12") gives raw "Size=12", key
    // at 0 length 4, value at 5 length 2.
    static Line keyValue(QStringView key, const QString &value)
    {
        Line line{key.toString() + u'=' + value};
        line.keyLen = key.size();
        line.valuePos = key.size() + 1;
        line.valueLen = value.size();
        return line;
    }
};

// Small sections are searched directly; larger ones get a hash index built on first use.
constexpr qsizetype IndexThreshold = 8;

struct Section
{
    QString name;
    QList<Line> lines;   // the header line is not among them
    // Mutable so const lookups can build the index lazily; `indexed` false means it must be
    // rebuilt before use.
    mutable QHash<FoldedName, qsizetype> index;
    mutable bool indexed = false;

    qsizetype find(const QString &key) const
    {
        // Up to 8 lines a linear case-insensitive scan is used instead of a hash; the first
        // matching key wins, as in the index.
        if (lines.size() <= IndexThreshold) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].isValue() && lines[i].key().compare(key, Qt::CaseInsensitive) == 0)
                    return i;
            }
            return -1;
        }
        // Built once and reused until `indexed` is cleared; deleteKey clears it because removal
        // shifts positions, while writeString updates the index itself.
        if (!indexed) {
            index.clear();
            index.reserve(lines.size());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (!lines[i].isValue())
                    continue;
                FoldedName name{lines[i].key().toString()};
                if (!index.contains(name))
                    index.insert(std::move(name), i);   // the first one wins
            }
            indexed = true;
        }
        // A key not in the index gives -1, as the linear scan does.
        return index.value(FoldedName{key}, -1);
    }
};

bool isComment(QStringView trimmed)
{
    // Only ';' starts a comment; a line beginning with '#' is parsed as any other, so "#a=b" has
    // the key "#a".
    return trimmed.startsWith(u';');
}

Line parseLine(const QString &raw)
{
    // Blank lines, comments and lines with no '=' or a leading '=' keep keyLen 0 and are carried
    // as text only. Trimming moves offsets without copying: "  Size = 12 " gives key at 2 length
    // 4, value at 9 length 2.
    Line line{raw};
    const QStringView view(raw);
    const QStringView trimmed = view.trimmed();
    if (trimmed.isEmpty() || isComment(trimmed))
        return line;
    const qsizetype eq = view.indexOf(u'=');
    if (eq <= 0)
        return line;
    qsizetype keyStart = 0, keyEnd = eq;
    while (keyStart < keyEnd && view[keyStart].isSpace())
        ++keyStart;
    while (keyEnd > keyStart && view[keyEnd - 1].isSpace())
        --keyEnd;
    qsizetype valueStart = eq + 1, valueEnd = view.size();
    while (valueStart < valueEnd && view[valueStart].isSpace())
        ++valueStart;
    while (valueEnd > valueStart && view[valueEnd - 1].isSpace())
        --valueEnd;
    line.keyPos = keyStart;
    line.keyLen = keyEnd - keyStart;
    line.valuePos = valueStart;
    line.valueLen = valueEnd - valueStart;
    return line;
}

// "[name]" → name; nothing for other lines.
std::optional<QString> sectionName(const QString &raw)
{
    // Any line starting with '[' after trimming is a header; a missing ']' takes the rest of the
    // line and the name is trimmed: "[ Main ] x" and "[Main" both give "Main".
    const QStringView trimmed = QStringView(raw).trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        close = trimmed.size();
    return trimmed.mid(1, close - 1).trimmed().toString();
}

// Decimal integer with an optional sign; anything else is no number.
std::optional<int> parseInteger(QStringView text)
{
    bool ok = false;
    // Base-10 toInt rejects empty text, non-digits and values outside int, so "12x" and
    // "99999999999" give nothing.
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// `sections` may hold a name more than once; all are written back, but lookups reach only the
// first.
struct IniFile::Data
{
    QString path;
    QStringList preamble;   // lines before the first section
    QList<Section> sections;
    QHash<FoldedName, qsizetype> sectionIndex;   // the first section of each name

    // Must run after any change that shifts positions in `sections`, because the index stores
    // positions.
    void reindexSections()
    {
        sectionIndex.clear();
        for (qsizetype i = 0; i < sections.size(); ++i) {
            if (!sectionIndex.contains(FoldedName{sections[i].name}))
                sectionIndex.insert(FoldedName{sections[i].name}, i);
        }
    }

    const Section *section(const QString &name) const
    {
        const qsizetype i = sectionIndex.value(FoldedName{name}, -1);
        return i < 0 ? nullptr : &sections[i];
    }

    Section &sectionForWrite(const QString &name)
    {
        // A new section is appended at the end under the caller's spelling, which its header then
        // uses.
        qsizetype i = sectionIndex.value(FoldedName{name}, -1);
        if (i < 0) {
            i = sections.size();
            sections.append(Section{name, {}, {}, false});
            sectionIndex.insert(FoldedName{sections[i].name}, i);
        }
        return sections[i];
    }

    const Line *line(const QString &sectionName, const QString &key) const
    {
        const Section *s = section(sectionName);
        if (!s)
            return nullptr;
        const qsizetype i = s->find(key);
        return i < 0 ? nullptr : &s->lines[i];
    }

    void parse(const QString &text)
    {
        // Lines before any header go to the preamble; each later line belongs to the last header
        // seen, duplicate headers included.
        preamble.clear();
        sections.clear();
        const QStringList lines = TextFile::splitLines(text);
        Section *current = nullptr;
        for (const QString &raw : lines) {
            if (std::optional<QString> name = sectionName(raw)) {
                sections.append(Section{*name, {}, {}, false});
                // `current` points into `sections`; the next append may reallocate, but that same
                // append resets it.
                current = &sections.last();
                continue;
            }
            if (current)
                current->lines.append(parseLine(raw));
            else
                preamble.append(raw);
        }
        // Positions are indexed only after all sections exist.
        reindexSections();
    }
};

IniFile::IniFile() : d(std::make_unique<Data>()) {}

IniFile::IniFile(const QString &path) : IniFile()
{
    (void)load(path);
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile &&) noexcept = default;
IniFile &IniFile::operator=(IniFile &&) noexcept = default;

IniFile IniFile::fromText(const QString &text)
{
    // The document gets no path; saveAs gives it one.
    IniFile ini;
    ini.d->parse(text);
    return ini;
}

QString IniFile::toText() const
{
    // Headers are rebuilt as "[name]" from the stored name, so spacing or text after ']' is not
    // kept; other lines go out raw. Preamble {";c"} and section A with "k=1" give
    // ";c\r\n[A]\r\nk=1\r\n".
    QString text;
    const auto add = [&text](const QString &line) {
        text += line;
        text += u"\r\n";
    };
    for (const QString &line : d->preamble)
        add(line);
    for (const Section &section : d->sections) {
        add(u'[' + section.name + u']');
        for (const Line &line : section.lines)
            add(line.raw);
    }
    return text;
}

QString IniFile::path() const
{
    return d->path;
}

Status IniFile::load(const QString &path)
{
    // The path is set and the document emptied before reading, so a read error leaves an empty
    // document under the new path.
    d->path = path;
    d->parse({});
    if (!QFileInfo::exists(path))
        return {};
    Result<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return bytes.status();
    d->parse(TextFile::decodeSuiteBytes(*bytes));
    return {};
}

Status IniFile::save() const
{
    // UTF-8 in every case, whatever encoding the file was loaded in.
    return TextFile::writeBytes(d->path, toText().toUtf8());
}

Status IniFile::saveAs(const QString &path)
{
    d->path = path;
    return save();
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Line *line = d->line(section, key);
    // The value is cut to MaxValueLength characters only when read; the full text remains in raw
    // and is saved whole.
    return line ? line->value().left(MaxValueLength).toString() : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    const Line *line = d->line(section, key);
    if (!line)
        return def;
    // Text that is no integer gives the default: "abc" with def 5 gives 5, while "0" gives 0.
    return parseInteger(line->value().left(MaxValueLength)).value_or(def);
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    // def becomes 1 or 0 so a missing key or a non-number returns it unchanged; "yes" with def
    // true gives true, "2" gives true.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section &s = d->sectionForWrite(section);
    const qsizetype i = s.find(key);
    if (i >= 0) {
        // The key keeps its spelling from the file, not the caller's, and the line loses its
        // original spacing.
        s.lines[i] = Line::keyValue(s.lines[i].key(), value);
        return;
    }
    // After the last non-blank line, so that a blank line closing the section stays last.
    qsizetype at = s.lines.size();
    // Lines a=1, blank, blank: `at` steps from 3 to 1, so the new key goes before both blanks.
    while (at > 0 && QStringView(s.lines[at - 1].raw).trimmed().isEmpty())
        --at;
    s.lines.insert(at, Line::keyValue(key, value));
    // Only blank lines follow `at`, so no indexed line moved.
    if (s.indexed)
        s.index.insert(FoldedName{key}, at);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? u"1"_s : u"0"_s);
}

bool IniFile::sectionExists(const QString &section) const
{
    return d->section(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return d->line(section, key) != nullptr;
}

// Lists only the first section of each name, in its stored spelling: a position counts when the
// index maps its name back to it.
QStringList IniFile::sections() const
{
    QStringList names;
    for (qsizetype i = 0; i < d->sections.size(); ++i) {
        if (d->sectionIndex.value(FoldedName{d->sections[i].name}) == i)
            names.append(d->sections[i].name);
    }
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = d->section(section)) {
        // Duplicate keys of the section are all listed, though lookups reach only the first.
        for (const Line &line : s->lines) {
            if (line.isValue())
                names.append(line.key().toString());
        }
    }
    return names;
}

QStringList IniFile::sectionValues(const QString &section) const
{
    QStringList values;
    if (const Section *s = d->section(section)) {
        for (const Line &line : s->lines) {
            if (!line.isValue())
                continue;
            QString entry = line.key().toString();
            entry += u'=';
            // Keys and values come out trimmed and are not cut to MaxValueLength.
            entry += line.value();
            values.append(entry);
        }
    }
    return values;
}

void IniFile::eraseSection(const QString &section)
{
    // Every section of that name goes, duplicates included; positions shift, so the index is
    // rebuilt.
    const auto removed = d->sections.removeIf([&section](const Section &s) {
        return s.name.compare(section, Qt::CaseInsensitive) == 0;
    });
    if (removed)
        d->reindexSections();
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    const qsizetype i = d->sectionIndex.value(FoldedName{section}, -1);
    if (i < 0)
        return;
    Section &s = d->sections[i];
    // Only the first section of the name is touched, and every line with the key in it is removed;
    // positions shift, so its key index is marked stale.
    const auto removed = s.lines.removeIf([&key](const Line &line) {
        return line.isValue() && line.key().compare(key, Qt::CaseInsensitive) == 0;
    });
    if (removed)
        s.indexed = false;
}

void IniFile::clear()
{
    // The path is kept, so a save afterwards writes an empty file there.
    d->preamble.clear();
    d->sections.clear();
    d->sectionIndex.clear();
}
