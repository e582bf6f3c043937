/*
 * Splits an SVG sheet into drawings, each a complete document of its own. The constructor parses
 * the shared text and the sheet and indexes their ids and styles; Read then takes each top-level
 * group with an id, lays it over its model, works out its variants and draws each one. Variants
 * are plain text swaps, made on the written-out XML and on the attributes that hold names and
 * numbers. Errors are thrown as a ContentError with the file and line.
 */
#include "cook/art/sheet.h"

#include <cctype>
#include <map>
#include <set>

#include "cook/art/xml.h"
#include "platform/base/data_node.h"
#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

// Texts to replace, and what with.
using Swaps = std::vector<std::pair<std::string, std::string>>;

// isalnum is undefined for negative values, which bytes beyond ASCII can be where char is signed.
bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)); }

// All at once, so that two colours can trade places. A match must not be the start of a longer word or colour.
std::string Swapped(std::string_view text, const Swaps& swaps) {
    std::string result;
    while (!text.empty()) {
        // The first entry that matches wins, and what it puts in is not searched again. With
        // red=blue and blue=red, "red blue" becomes "blue red"; an entry for #fff leaves #fff0a0
        // alone.
        const auto swap = std::find_if(swaps.begin(), swaps.end(), [text](const auto& entry) {
            const std::size_t length = entry.first.size();
            return text.starts_with(entry.first) && (text.size() == length || !IsWordLetter(text[length]));
        });
        result += swap == swaps.end() ? text.substr(0, 1) : swap->second;
        // An entry with an empty first text would move nothing on here and never end, so Variants
        // refuses those.
        text.remove_prefix(swap == swaps.end() ? 1 : swap->first.size());
    }
    return result;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string_view word : Split(text, ' '))
        if (!Trim(word).empty()) words.emplace_back(Trim(word));
    return words;
}

// The ids that the text points at with href or url().
std::vector<std::string> References(std::string_view text) {
    std::vector<std::string> ids;
    // Only the double-quoted form of href is looked for, the one that OpeningTag writes, so the
    // text should come from ToText. It finds xlink:href as well.
    for (const std::string_view lead : {"href=\"#", "url(#"}) {
        for (std::size_t at = text.find(lead); at != std::string_view::npos; at = text.find(lead, at)) {
            at += lead.size();
            ids.emplace_back(text.substr(at, text.find_first_of("\")", at) - at));
        }
    }
    return ids;
}

bool IsSpriteGroup(const XmlNode& node) { return node.name == "g" && node.Find("id"); }

class Sheet {
public:
    Sheet(std::string_view svg, const std::string& file, std::string_view shared)
        : file_(file),
          shared_(XmlNode::Parse(Format("<svg>{0}</svg>", shared), file)),
          root_(XmlNode::Parse(svg, file)) {
        if (root_.name != "svg") Fail(root_, "the root element must be <svg>");
        // The shared text goes first, so the sheet's own element replaces a shared one with the
        // same id, and its style rules come later and win among equals.
        Index(shared_);
        Index(root_);
    }

    std::vector<Drawing> Read() const {
        // The lone sprite gets no swaps, as Variants is not asked.
        if (std::none_of(root_.children.begin(), root_.children.end(), IsSpriteGroup)) return {Draw(AsOneGroup(), {})};
        std::vector<Drawing> drawings;
        for (const XmlNode& child : root_.children) {
            if (!IsSpriteGroup(child)) continue;
            // Merged before the variants are worked out, so data-swap and data-each can come from
            // the model.
            const XmlNode group = WithModel(child, 0);
            for (const Swaps& swaps : Variants(group)) drawings.push_back(Draw(group, swaps));
        }
        return drawings;
    }

private:
    [[noreturn]] void Fail(const XmlNode& node, std::string_view reason) const {
        throw ContentError(Format("{0}:{1}: {2}", file_, node.line, reason));
    }

    void Index(const XmlNode& node) {
        if (node.name == "style") styles_ += node.ToText();
        if (const std::string* id = node.Find("id")) elements_[*id] = &node;
        for (const XmlNode& child : node.children) Index(child);
    }

    // `user` is the node that asked for the id, and the error points at its line.
    const XmlNode& Element(const XmlNode& user, const std::string& id) const {
        const auto found = elements_.find(id);
        if (found == elements_.end()) Fail(user, Format("nothing has the id '{0}'", id));
        return *found->second;
    }

    // A file that is not a sheet is one sprite, named after it.
    XmlNode AsOneGroup() const {
        XmlNode group{.name = "g", .children = root_.children, .line = root_.line};
        // Without a folder rfind gives npos, and adding one wraps it to 0. For "ui/icon.svg" the
        // start is 3 and the length 4, which leaves "icon".
        const std::size_t start = file_.rfind('/') + 1;
        group.Set("id", file_.substr(start, file_.rfind('.') - start));
        if (const std::string* box = root_.Find("viewBox")) group.Set("data-box", *box);
        return group;
    }

    // The group laid over the one that its data-like names.
    XmlNode WithModel(const XmlNode& group, std::size_t depth) const {
        const std::string* like = group.Find("data-like");
        if (!like) return group;
        // A chain that never repeats cannot be longer than the number of ids, so a greater depth
        // means a circle.
        if (depth > elements_.size()) Fail(group, "data-like goes round in a circle");
        XmlNode merged = WithModel(Element(group, *like), depth + 1);
        // The group's attributes, its id among them, replace the model's, while its children
        // follow the model's and so are painted over them.
        for (const auto& [key, value] : group.attributes) merged.Set(key, value);
        merged.children.insert(merged.children.end(), group.children.begin(), group.children.end());
        merged.line = group.line;
        return merged;
    }

    // One set of swaps for each sprite that the group stands for.
    std::vector<Swaps> Variants(const XmlNode& group) const {
        Swaps common;
        if (const std::string* swaps = group.Find("data-swap")) {
            for (const std::string& pair : Words(*swaps)) {
                const std::vector<std::string_view> sides = Split(pair, '=');
                // Only OLD is checked for being empty.
                if (sides.size() != 2 || sides[0].empty()) Fail(group, "data-swap takes OLD=NEW pairs");
                common.emplace_back(sides[0], sides[1]);
            }
        }
        const std::string* table = group.Find("data-each");
        if (!table) return {common};

        // "$" is put before each name: "who hat: red blue; green white" gives two variants, the
        // first with $who as red and $hat as blue. An id of "cap-$who" then makes the sprites
        // cap-red and cap-green.
        const std::vector<std::string_view> parts = Split(*table, ':');
        if (parts.size() != 2) Fail(group, "data-each takes 'NAME NAME: value value; value value'");
        const std::vector<std::string> names = Words(parts[0]);
        std::vector<Swaps> variants;
        for (const std::string_view row : Split(parts[1], ';')) {
            const std::vector<std::string> values = Words(row);
            // A semicolon after the last row makes no extra sprite.
            if (values.empty()) continue;
            if (values.size() != names.size()) Fail(group, Format("'{0}' needs {1} values", Trim(row), names.size()));
            // The common swaps stand first and so win over the row's. As swapped text is not
            // searched again, a $name brought in by data-swap stays as it is.
            Swaps& swaps = variants.emplace_back(common);
            for (std::size_t i = 0; i < names.size(); ++i) swaps.emplace_back("$" + names[i], values[i]);
        }
        return variants;
    }

    // The numbers of a data- attribute of the group, or else of the root; none when neither has it.
    std::vector<float> Numbers(const XmlNode& group, const Swaps& swaps, std::string_view key,
                               std::initializer_list<std::size_t> counts) const {
        // Swaps apply to these numbers too, so each variant can have a box or pivot of its own.
        const std::string* text = group.Find(key) ? group.Find(key) : root_.Find(key);
        if (!text) return {};
        std::vector<float> numbers;
        for (const std::string& word : Words(Swapped(*text, swaps))) {
            const std::optional<float> number = ParseNumber<float>(word);
            if (!number) Fail(group, Format("{0}: '{1}' is not a number", key, word));
            numbers.push_back(*number);
        }
        if (std::find(counts.begin(), counts.end(), numbers.size()) == counts.end())
            Fail(group, Format("{0} cannot take {1} numbers", key, numbers.size()));
        return numbers;
    }

    Drawing Draw(const XmlNode& group, const Swaps& swaps) const {
        Drawing drawing;
        // The group must have an id. IsSpriteGroup or AsOneGroup sees to that, and WithModel keeps
        // it.
        drawing.name = Swapped(*group.Find("id"), swaps);
        drawing.svg = Document(group, swaps);
        drawing.origin = Format("{0}:{1}", file_, group.line);
        if (const auto n = Numbers(group, swaps, "data-box", {2, 4}); !n.empty())
            drawing.box = n.size() == 2 ? Rect{0, 0, n[0], n[1]} : Rect{n[0], n[1], n[2], n[3]};
        if (const auto n = Numbers(group, swaps, "data-pivot", {2}); !n.empty()) {
            drawing.pivot = {n[0], n[1]};
            drawing.hasPivot = true;
        }
        if (const auto n = Numbers(group, swaps, "data-border", {1, 2, 4}); !n.empty())
            drawing.border = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
        if (const auto n = Numbers(group, swaps, "data-resolution", {1}); !n.empty()) drawing.resolution = n[0];
        if (const auto n = Numbers(group, swaps, "data-pixels-per-unit", {1}); !n.empty()) drawing.pixelsPerUnit = n[0];
        return drawing;
    }

    // The group with only what it refers to, so that a change elsewhere in the sheet does not cook it again.
    std::string Document(XmlNode group, const Swaps& swaps) const {
        // They do not change the picture, so without them the text stays the same when only the
        // sprite's name or its pivot changes.
        std::erase_if(group.attributes,
                      [](const auto& entry) { return entry.first == "id" || entry.first.starts_with("data-"); });
        // Swapped before the references are gathered, so an id such as "hat-$who" leads each
        // variant to its own element.
        const std::string body = Swapped(group.ToText(), swaps), styles = Swapped(styles_, swaps);
        std::string definitions;
        std::set<std::string> defined;
        for (std::vector<std::string> wanted = References(styles + body); !wanted.empty();) {
            const std::string id = std::move(wanted.back());
            wanted.pop_back();
            // An element wanted twice, or one that leads back to itself, is written once, which
            // also ends the loop.
            if (!defined.insert(id).second) continue;
            const std::string text = Swapped(WithModel(Element(group, id), 0).ToText(), swaps);
            definitions += text;
            for (std::string& next : References(text)) wanted.push_back(std::move(next));
        }
        // The root's own tag is kept so that attributes set there, such as a fill, still reach the
        // group.
        return Format("{0}{1}<defs>{2}</defs>{3}</svg>", root_.OpeningTag(), styles, definitions, body);
    }

    std::string file_;
    XmlNode shared_, root_;
    std::string styles_;
    // These point into `shared_` and `root_`, so neither tree may change after Index, and a copied
    // Sheet would still point into the first one.
    std::map<std::string, const XmlNode*> elements_;
};

}  // namespace

std::vector<Drawing> ReadSheet(std::string_view svg, const std::string& file, std::string_view shared) {
    return Sheet(svg, file, shared).Read();
}

}  // namespace Orvane::Cook
