// SPDX-License-Identifier: GPL-3.0-or-later
// The charset declaration and the code-page conversion of the bytes sent.
#include "workshop/publishing/overprocs.h"

#include "platform/Charsets.h"
#include "workshop/project/klPclasses.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OverProcs::insertCharsetDeclaration;
using OverProcs::prepareUpload;

namespace {

// One case of the declaration rule: what is the label printed when the case fails, and page and
// expected are the input and the result for koi8-r.
struct DeclarationCase
{
    const char *what;
    QString page;
    QString expected;
};

class CharsetDeclaration : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(CharsetDeclaration, IsInsertedWhereTheRuleSays)
{
    EXPECT_EQ(insertCharsetDeclaration(GetParam().page, u"koi8-r"_s), GetParam().expected)
        << GetParam().what;
}

// Rule these cases pin down: an existing tag after the insertion point has "; Charset=" added to
// its content, keeping its case. Otherwise a new tag and "\r\n" go right after <head>, or after
// <html> when there is no <head>, or at the very start. <Head> matches whatever its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharsetDeclaration,
    ::testing::Values(
        DeclarationCase{"existing tag in the head",
                        u"<HTML>\r\n<Head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html\">\r\n</head>"_s,
                        u"<HTML>\r\n<Head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; Charset=koi8-r\">\r\n</head>"_s},
        DeclarationCase{"no tag: a new one right after <head>",
                        u"<html><head><title>Кот</title></head>"_s,
                        u"<html><head><meta http-equiv=\"content-type\" content=\"text/html; Charset=koi8-r\">\r\n<title>Кот</title></head>"_s},
        DeclarationCase{"no <head>: after <html>",
                        u"<html><body>x</body></html>"_s,
                        u"<html><meta http-equiv=\"content-type\" content=\"text/html; Charset=koi8-r\">\r\n<body>x</body></html>"_s},
        DeclarationCase{"no <html>: at the start",
                        u"<p>фрагмент</p>"_s,
                        u"<meta http-equiv=\"content-type\" content=\"text/html; Charset=koi8-r\">\r\n<p>фрагмент</p>"_s},
        DeclarationCase{"a tag before the insertion point is not used",
                        u"<meta http-equiv=\"content-type\" content=\"text/html\"><html><head>"_s,
                        u"<meta http-equiv=\"content-type\" content=\"text/html\"><html><head><meta http-equiv=\"content-type\" content=\"text/html; Charset=koi8-r\">\r\n"_s}));

// Builds a TDecoration from the four fields that prepareUpload looks at.
TDecoration decoration(int addCharset, bool convert, int codePage = 8,
                       const QString &name = u"koi8-r"_s)
{
    TDecoration d;
    d.AddCharset = addCharset;
    d.ConvertOnFtp = convert;
    d.CodePage = codePage;
    d.CodePageName = name;
    return d;
}

const QByteArray PrivetKoi8("\xF0\xD2\xC9\xD7\xC5\xD4");   // "Привет" in KOI8-R
const QByteArray PrivetCp1251("\xCF\xF0\xE8\xE2\xE5\xF2");

// A page without a byte-order mark is read in Windows-1251 here. AddCharset 2 with ConvertOnFtp
// both converts the text and declares the target, and changed is set while lossy is not.
TEST(PrepareUpload, ConvertsAWindows1251PageToKoi8AndDeclaresIt)
{
    const QByteArray page = "<html><head></head><body>" + PrivetCp1251 + "</body></html>";
    const auto out = prepareUpload(page, decoration(2, true), 0);
    EXPECT_EQ(out.bytes, "<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
                         "Charset=koi8-r\">\r\n</head><body>" + PrivetKoi8 + "</body></html>");
    EXPECT_TRUE(out.changed);
    EXPECT_FALSE(out.lossy);
}

TEST(PrepareUpload, TakesAUtf8PageAsTheCharactersItHolds)
{
    // With a UTF-8 byte-order mark, conversion drops the mark and converts the characters
    // themselves.
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray page = bom + u"<p>Привет</p>"_s.toUtf8();
    EXPECT_EQ(prepareUpload(page, decoration(0, true), 0).bytes, "<p>" + PrivetKoi8 + "</p>");
    // Declared only: the page keeps its encoding and its byte-order mark.
    EXPECT_EQ(prepareUpload(page, decoration(2, false, 8, u"utf-8"_s), 0).bytes,
              bom + "<meta http-equiv=\"content-type\" content=\"text/html; Charset=utf-8\">\r\n"
                  + u"<p>Привет</p>"_s.toUtf8());
    // Code page 1251: the page goes in Windows-1251.
    EXPECT_EQ(prepareUpload(page, decoration(0, true, 1251), 0).bytes, "<p>" + PrivetCp1251 + "</p>");
}

// A character that the target code page cannot hold becomes '?' and sets lossy, while the rest
// still converts.
TEST(PrepareUpload, MarksCharactersTheCodePageCannotHold)
{
    const auto out = prepareUpload(u"猫 Кот"_s.toUtf8(), decoration(0, true), 10);
    EXPECT_EQ(out.bytes, "? \xEB\xCF\xD4");
    EXPECT_TRUE(out.lossy);
}

// One type case: the unit type, its decoration, and whether the bytes must come out changed.
struct TypeCase
{
    int type;
    TDecoration decoration;
    bool changed;
};

class ByType : public ::testing::TestWithParam<TypeCase> {};

// Pictures and other binary files go byte for byte; only pages get a declaration.
TEST_P(ByType, TouchesOnlyWhatItShould)
{
    // The bytes start like a GIF yet hold <html><head> and Windows-1251 text, so any type that is
    // treated as a page gets visibly changed.
    const QByteArray bytes = "GIF89a<html><head>" + PrivetCp1251;
    const auto out = prepareUpload(bytes, GetParam().decoration, GetParam().type);
    EXPECT_EQ(out.changed, GetParam().changed);
    EXPECT_EQ(out.bytes != bytes, GetParam().changed);
}

// Types 11 and 17 stay untouched even with a declaration and conversion. Type 1 changes only when
// converted, while type 0 takes a declaration under AddCharset 2 but not under 1. Code page 1252
// leaves type 0 as it was.
INSTANTIATE_TEST_SUITE_P(Cases, ByType,
                         ::testing::Values(TypeCase{11, decoration(2, true), false},
                                           TypeCase{17, decoration(2, true), false},
                                           TypeCase{1, decoration(2, false), false},
                                           TypeCase{1, decoration(0, true), true},
                                           TypeCase{5, decoration(0, true), true},
                                           TypeCase{0, decoration(1, false), false},
                                           TypeCase{0, decoration(0, true, 1252), false},
                                           TypeCase{0, decoration(2, false), true}));

} // namespace
