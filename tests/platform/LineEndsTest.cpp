// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineEnds.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TextFile::LineEnd;

namespace {

// mainLineEnd counts CR LF, LF and lone CR, and returns the second argument when no line end
// occurs. For example, "a\nb\r\nc\n" has two LF against one CR LF, so it gives Lf. In "a\r\nb\nc"
// there is one of each, and CR LF comes first, so it wins.
TEST(LineEnds, MainLineEndIsTheMostFrequentAndATieGoesToTheFirst)
{
    EXPECT_EQ(TextFile::mainLineEnd(u"a\nb\r\nc\n"_s, LineEnd::Cr), LineEnd::Lf);
    EXPECT_EQ(TextFile::mainLineEnd(u"a\r\nb\nc"_s, LineEnd::Lf), LineEnd::CrLf);
    EXPECT_EQ(TextFile::mainLineEnd(u"a\rb\rc\r\n"_s, LineEnd::Lf), LineEnd::Cr);
    EXPECT_EQ(TextFile::mainLineEnd(u"one line"_s, LineEnd::CrLf), LineEnd::CrLf);
    // withLineEnds turns every kind of end into the one given, and adds no end after a last line
    // that had none.
    EXPECT_EQ(TextFile::withLineEnds(u"a\nb\rc\r\nd"_s, LineEnd::Lf), u"a\nb\nc\nd"_s);
    EXPECT_EQ(TextFile::withLineEnds(u"a\nb\r\n"_s, LineEnd::Cr), u"a\rb\r"_s);
}

// Every line keeps its own end through decoding and encoding, NUL characters included.
TEST(LineEnds, SiteBytesComeBackAsTheyWere)
{
    // The cases include a charset named in a meta tag and a byte-order mark. The decoded encoding
    // and bom alone must therefore be enough to rebuild the exact bytes.
    const QByteArray cases[] = {"a\nb\r\nc\rd", QByteArray("x\0y\r\n", 5),
                                "<meta charset=koi8-r>\r\n\xF0\xD2\n",
                                "\xEF\xBB\xBF\xD0\xAF\r"};
    for (const QByteArray &bytes : cases) {
        const TextFile::SiteText site = TextFile::decodeSiteBytesAsIs(bytes);
        EXPECT_EQ(TextFile::encodeSiteTextAsIs(site.text, site.encoding, site.bom), bytes);
    }
}

} // namespace
