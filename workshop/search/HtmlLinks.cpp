// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/HtmlLinks.h"

#include "workshop/search/BytePlaces.h"

#include <gumbo.h>

#include <QByteArrayView>

#include <algorithm>
#include <vector>

namespace HtmlLinks {

namespace {

// Maps a byte offset to its line and column and trims the target. The place is that of `offset`,
// so callers pass the offset of the first non-space byte.
Link link(const BytePlaces &places, QByteArrayView target, qsizetype offset)
{
    const auto [line, column] = places.place(offset);
    return Link{QString::fromUtf8(target).trimmed(), line, column};
}

// Used so that "url(" preceded by a name character, as in "myurl(", is not taken as a CSS url.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    return text.size() - at >= word.size() && text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Skips HTML white space; returns the text's size when only space is left.
qsizetype skipSpace(QByteArrayView text, qsizetype i)
{
    while (i < text.size() && QByteArrayView(" \t\r\n\f").contains(text[i]))
        ++i;
    return i;
}

// A quoted string starting at `i` (at its quote): [start, end) of its contents; end at the
// closing quote or the text's end.
std::pair<qsizetype, qsizetype> quoted(QByteArrayView text, qsizetype i)
{
    // A backslash skips the byte after it, so an escaped quote does not end the string. The end is
    // clamped because a backslash as the last byte can push `end` to size + 1. For the text "a\"b"
    // (quotes included), starting at 0, the contents are [1, 5).
    const char quote = text[i];
    qsizetype end = i + 1;
    while (end < text.size() && text[end] != quote) {
        if (text[end] == '\\')
            ++end;
        ++end;
    }
    return {i + 1, std::min(end, text.size())};
}

// url() and @import of CSS text; `base` is the text's offset in the whole file.
void scanCss(QByteArrayView css, qsizetype base, const BytePlaces &places, QList<Link> &links)
{
    // Empty ranges give no link; offsets are relative to the CSS text, so `base` is added.
    const auto take = [&](qsizetype start, qsizetype end) {
        if (end > start)
            links.append(link(places, css.sliced(start, end - start), base + start));
    };
    qsizetype i = 0;
    while (i < css.size()) {
        const char c = css[i];
        // Comments are skipped so a url( inside one is not taken. An unclosed comment runs to the
        // end of the text.
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const qsizetype close = css.indexOf("*/", i + 2);
            i = close < 0 ? css.size() : close + 2;
        } else if (c == '"' || c == '\'') {
            // Quoted strings outside url() are skipped whole, so their contents are never scanned;
            // the + 1 steps past the closing quote.
            i = quoted(css, i).second + 1;
        } else if ((c == 'u' || c == 'U') && startsWithNoCase(css, i, "url(") && (i == 0 || !isNameChar(css[i - 1]))) {
            // Past the four bytes of "url(" and any space after them.
            qsizetype at = skipSpace(css, i + 4);
            if (at < css.size() && (css[at] == '"' || css[at] == '\'')) {
                const auto [start, end] = quoted(css, at);
                take(start, end);
                i = end + 1;
            } else {
                // An unquoted address ends at ')', space or a quote. For "url( a.png )" this takes
                // "a.png".
                qsizetype end = at;
                while (end < css.size() && css[end] != ')' && !QByteArrayView(" \t\r\n\"'").contains(css[end]))
                    ++end;
                take(at, end);
                // The ')' left here is passed over by the plain branch in the next round.
                i = end;
            }
        } else if (c == '@' && startsWithNoCase(css, i, "@import")) {
            // Seven is the length of "@import".
            const qsizetype at = skipSpace(css, i + 7);
            if (at < css.size() && (css[at] == '"' || css[at] == '\'')) {
                const auto [start, end] = quoted(css, at);
                take(start, end);
                i = end + 1;
            } else {
                i = at;   // url(...) follows: the next round takes it
            }
        } else {
            ++i;
        }
    }
}

// The candidates of a srcset: "a.png 1x, b.png 2x".
void scanSrcset(QByteArrayView value, qsizetype base, const BytePlaces &places, QList<Link> &links)
{
    qsizetype i = 0;
    // For "a.png 1x, b.png 2x" this yields "a.png" at 0 and "b.png" at 10, each offset by `base`.
    while (i < value.size()) {
        i = skipSpace(value, i);
        while (i < value.size() && value[i] == ',')
            i = skipSpace(value, i + 1);
        const qsizetype start = i;
        while (i < value.size() && !QByteArrayView(" \t\r\n\f").contains(value[i]))
            ++i;
        qsizetype end = i;
        while (end > start && value[end - 1] == ',')   // "a.png," with no descriptor
            --end;
        if (end > start)
            links.append(link(places, value.sliced(start, end - start), base + start));
        while (i < value.size() && value[i] != ',')   // the descriptor
            ++i;
    }
}

// "5; url=next.html" (the quotes around the address are optional).
void scanRefresh(QByteArrayView value, qsizetype base, const BytePlaces &places, QList<Link> &links)
{
    // The delay is separated from the address by ';' or, failing that, by ','. With neither there
    // is no link.
    qsizetype i = value.indexOf(';');
    if (i < 0)
        i = value.indexOf(',');
    if (i < 0)
        return;
    // For "5; url=next.html" the address starts at 7 and runs to 16, giving "next.html" at base +
    // 7.
    i = skipSpace(value, i + 1);
    if (startsWithNoCase(value, i, "url")) {
        const qsizetype eq = skipSpace(value, i + 3);
        if (eq < value.size() && value[eq] == '=')
            i = skipSpace(value, eq + 1);
    }
    qsizetype end = value.size();
    if (i < end && (value[i] == '"' || value[i] == '\'')) {
        const auto range = quoted(value, i);
        i = range.first;
        end = range.second;
    }
    // Leading space was already skipped, so trimming drops only trailing space and the offset
    // stays right.
    if (end > i)
        links.append(link(places, value.sliced(i, end - i).trimmed(), base + i));
}

// Holds the page text, one BytePlaces built over it, and the page being filled. readHtml calls
// element() once for each element or template node.
class Reader
{
public:
    Reader(QByteArrayView text, Page &page) : m_text(text), m_places(text), m_page(page) {}

    void element(const GumboElement &e)
    {
        // Attributes are read before the style element's text; readHtml's final sort puts links
        // back into text order.
        for (unsigned a = 0; a < e.attributes.length; ++a)
            attribute(e, *static_cast<const GumboAttribute *>(e.attributes.data[a]));
        if (e.tag == GUMBO_TAG_STYLE) {
            for (unsigned c = 0; c < e.children.length; ++c) {
                const auto *child = static_cast<const GumboNode *>(e.children.data[c]);
                // Only text and CDATA children of <style> are read as CSS, with their start offset
                // as base.
                if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA) {
                    const GumboText &t = child->v.text;
                    scanCss(QByteArrayView(t.original_text.data, qsizetype(t.original_text.length)),
                            qsizetype(t.start_pos.offset), m_places, m_page.links);
                }
            }
        }
    }

private:
    void attribute(const GumboElement &e, const GumboAttribute &a)
    {
        const QByteArrayView name(a.name);
        const QByteArrayView value(a.value);
        const qsizetype base = valueOffset(a);
        // Every id counts as an anchor, but a name only on <a>.
        if (name == "id" || (name == "name" && e.tag == GUMBO_TAG_A)) {
            m_page.anchors.insert(QString::fromUtf8(value));
        } else if (name == "href" || name == "src" || name == "background" || name == "poster"
                   || (name == "data" && e.tag == GUMBO_TAG_OBJECT)) {
            // Blank values give no link. The offset points past leading space because link() trims
            // the target.
            if (!value.trimmed().isEmpty())
                m_page.links.append(link(m_places, value, base + skipSpace(value, 0)));
        } else if (name == "srcset") {
            scanSrcset(value, base, m_places, m_page.links);
        } else if (name == "style") {
            scanCss(value, base, m_places, m_page.links);
        } else if (name == "content" && e.tag == GUMBO_TAG_META && isRefresh(e)) {
            scanRefresh(value, base, m_places, m_page.links);
        }
    }

    // Where the value starts in the file (after its quote). Parts found inside a value count
    // from here: in a value holding entities they come out a little off, never elsewhere.
    qsizetype valueOffset(const GumboAttribute &a) const
    {
        const char *data = a.original_value.data;
        // When Gumbo gives no original value inside this text, for example for an attribute with
        // no value, the name's offset stands in.
        if (!data || data < m_text.data() || data >= m_text.data() + m_text.size())
            return qsizetype(a.name_start.offset);
        const qsizetype offset = data - m_text.data();
        // A quoted value starts one byte after its quote.
        const bool quotedValue = a.original_value.length > 0 && (*data == '"' || *data == '\'');
        return quotedValue ? offset + 1 : offset;
    }

    static bool isRefresh(const GumboElement &e)
    {
        const GumboAttribute *equiv = gumbo_get_attribute(&e.attributes, "http-equiv");
        // The http-equiv value is compared ignoring case, so "Refresh" counts as well.
        return equiv && QByteArrayView(equiv->value).compare("refresh", Qt::CaseInsensitive) == 0;
    }

    QByteArrayView m_text;
    BytePlaces m_places;
    Page &m_page;
};

} // namespace

Page readHtml(const QByteArray &utf8)
{
    Page page;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;   // errors are not wanted: parsing goes faster without them
    GumboOutput *output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    Reader reader(utf8, page);
    // An explicit stack avoids recursion on deeply nested pages. Children are pushed last to
    // first, so they are popped in document order.
    std::vector<const GumboNode *> stack{output->document};
    while (!stack.empty()) {
        const GumboNode *node = stack.back();
        stack.pop_back();
        const GumboVector *children = nullptr;
        // Template nodes carry element data too, so they are read like elements.
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            reader.element(node->v.element);
            children = &node->v.element.children;
        } else if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        }
        if (children) {
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode *>(children->data[i - 1]));
        }
    }
    // Freed only after the walk, since every node pointer belongs to the output. Links and anchors
    // are copies by then.
    gumbo_destroy_output(&options, output);
    // The tree may move elements (tables, misplaced tags): text order is the file's order.
    std::stable_sort(page.links.begin(), page.links.end(), [](const Link &a, const Link &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    return page;
}

QList<Link> readCss(const QByteArray &utf8)
{
    QList<Link> links;
    // The whole file is CSS, so offsets start at 0.
    scanCss(utf8, 0, BytePlaces(utf8), links);
    return links;
}

} // namespace HtmlLinks
