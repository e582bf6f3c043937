/*
 * Reads XML into a tree with GLib's markup parser and writes it back as text. The parser's
 * callbacks share a stack of open elements: a start tag pushes one, text joins the top one, and an
 * end tag moves the top into the one below. What remains at the bottom holds the root.
 */
#include "cook/art/xml.h"

#include <glib.h>

#include <memory>

#include "platform/base/data_node.h"
#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

// The elements that have begun and not yet ended, below one that stands for the document.
using OpenElements = std::vector<XmlNode>;

int LineOf(GMarkupParseContext* context) {
    int line = 0, column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The parser is one character past the tag, which may have ended the line.
    return column <= 1 ? std::max(line - 1, 1) : line;
}

void BeginElement(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* open,
                  GError**) {
    XmlNode& element = static_cast<OpenElements*>(open)->emplace_back();
    element.name = name;
    element.line = LineOf(context);
    // Keys and values are parallel arrays that end in null. They belong to the parser, so their
    // text is copied.
    for (; *keys; ++keys, ++values) element.attributes.emplace_back(*keys, *values);
}

void EndElement(GMarkupParseContext*, const char*, void* data, GError**) {
    OpenElements& open = *static_cast<OpenElements*>(data);
    // There is always an element below, since the stack starts with the document's and the parser
    // itself rejects an end tag that has no start.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void AddText(GMarkupParseContext*, const char* text, gsize length, void* open, GError**) {
    // Runs of nothing but white space, such as indentation, are dropped; others keep the spaces
    // around them.
    if (!Trim({text, length}).empty())
        static_cast<OpenElements*>(open)->back().children.push_back({.text = {text, length}});
}

std::string Escaped(std::string_view text) {
    // The ampersand goes first, or the one in a fresh "&lt;" would be escaped again and "<" would
    // end up as "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view document, const std::string& file) {
    const GMarkupParser parser{BeginElement, EndElement, AddText};
    // The context keeps pointers to `parser` and `open`, so both are declared before it and
    // outlive it.
    OpenElements open(1);
    const std::unique_ptr<GMarkupParseContext, void (*)(GMarkupParseContext*)> context(
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr), g_markup_parse_context_free);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(context.get(), document.data(), document.size(), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error))
        throw ContentError(Format("{0}:{1}: {2}", file, LineOf(context.get()), error->message));
    if (open[0].children.size() != 1) throw ContentError(file + ":1: expected one root element");
    return std::move(open[0].children[0]);
}

const std::string* XmlNode::Find(std::string_view attribute) const {
    // The pointer leads into `attributes`, so it is good only until the next Set.
    for (const auto& [key, value] : attributes)
        if (key == attribute) return &value;
    return nullptr;
}

void XmlNode::Set(std::string_view attribute, std::string value) {
    // Removing first keeps each name single, but moves a changed attribute to the end of the tag.
    std::erase_if(attributes, [attribute](const auto& entry) { return entry.first == attribute; });
    attributes.emplace_back(attribute, std::move(value));
}

std::string XmlNode::OpeningTag() const {
    std::string tag = "<" + name;
    for (const auto& [key, value] : attributes) tag += Format(" {0}=\"{1}\"", key, Escaped(value));
    return tag + ">";
}

std::string XmlNode::ToText() const {
    // Parse stored the text with its entities resolved, so they have to be put back.
    if (name.empty()) return Escaped(text);
    std::string result = OpeningTag();
    for (const XmlNode& child : children) result += child.ToText();
    return result + "</" + name + ">";
}

}  // namespace Orvane::Cook
