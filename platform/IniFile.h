// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <memory>

// An INI-style document of the suite: "[Section]" lines and "key=value" lines. Section and
// key names match without regard to case; a value is read up to 2047 characters; a missing
// key gives the caller's default; integers are decimal; booleans are written "1"/"0" and
// read as numbers (anything but 0 is true, text that is no number gives the default).
//
// Writing keeps the order of sections and keys: an existing key is replaced where it
// stands, a new key goes at the end of its section, a new section at the end of the
// document. Lines that are neither (comments, blank lines) are kept as they stand.
//
// The document lives in memory; `load` reads a file (UTF-8 when valid, else Windows-1251;
// any line end) and `save` writes it atomically in UTF-8 with CR LF. A file that does not
// exist loads as an empty document.
class IniFile
{
public:
    IniFile();
    explicit IniFile(const QString &path);   // loads `path`; a read error leaves it empty
    ~IniFile();
    IniFile(IniFile &&) noexcept;
    IniFile &operator=(IniFile &&) noexcept;

    static IniFile fromText(const QString &text);
    QString toText() const;                   // lines joined with CR LF, ending with CR LF

    QString path() const;
    Status load(const QString &path);
    Status save() const;                      // to path()
    Status saveAs(const QString &path);

    QString readString(const QString &section, const QString &key, const QString &def = {}) const;
    int readInteger(const QString &section, const QString &key, int def = 0) const;
    bool readBool(const QString &section, const QString &key, bool def = false) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;                         // in file order
    QStringList keys(const QString &section) const;       // in file order
    // "key=value" lines of a section, in order (TStrings.Values form).
    QStringList sectionValues(const QString &section) const;
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);
    void clear();

    static constexpr int MaxValueLength = 2047;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
