// The cooked form of a DataNode: a mark, then each node as its kind, line, file (only where that differs from its
// parent's), key, text and items. Numbers take seven bits a byte.
#include "platform/base/data_node.h"

namespace Orvane {
namespace {

constexpr std::string_view kMark = "ORVN1";
// Limits the recursion of Reader::Node, so that damaged bytes can not exhaust the stack. The root
// has depth 0.
constexpr int kDeepest = 200;
using FileName = std::shared_ptr<const std::string>;

// The lowest seven bits go first, and a set top bit means that more follow. 300 becomes the bytes
// 172 and 2, read back as 44 + (2 << 7).
void WriteNumber(std::string& out, std::size_t number) {
    for (; number >= 128; number >>= 7) out += static_cast<char>(number | 128);
    out += static_cast<char>(number);
}

void WriteText(std::string& out, std::string_view text) {
    WriteNumber(out, text.size());
    out += text;
}

// A node without a file counts as having its parent's. The empty text stands for "same as the
// parent", and the root is compared with an empty name.
void WriteNode(std::string& out, const DataNode& node, std::string_view outerFile) {
    const std::string_view file = node.file ? *node.file : outerFile;
    WriteNumber(out, static_cast<std::size_t>(node.kind));
    WriteNumber(out, node.line);
    WriteText(out, file == outerFile ? "" : file);
    WriteText(out, node.key);
    WriteText(out, node.text);
    WriteNumber(out, node.items.size());
    for (const DataNode& item : node.items) WriteNode(out, item, file);
}

// Reads from the front of a view, which must outlive the reader; the finished nodes hold copies of
// their texts.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    DataNode Whole() {
        Expect(rest_.starts_with(kMark));
        rest_.remove_prefix(kMark.size());
        DataNode root = Node(nullptr, 0);
        // Bytes left over after the root also mean damage.
        Expect(rest_.empty());
        return root;
    }

private:
    static void Expect(bool condition) {
        if (!condition) throw ContentError("the file is damaged or cut short");
    }

    std::size_t Number() {
        std::size_t number = 0;
        for (int shift = 0;; shift += 7) {
            // Allows at most five bytes for a number, with shifts from 0 to 28.
            Expect(!rest_.empty() && shift < 32);
            const auto byte = static_cast<unsigned char>(rest_.front());
            rest_.remove_prefix(1);
            number |= std::size_t{byte & 127u} << shift;
            if (byte < 128) return number;
        }
    }

    std::string_view Text() {
        const std::size_t size = Number();
        Expect(size <= rest_.size());
        const std::string_view text = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return text;
    }

    DataNode Node(const FileName& outerFile, int depth) {
        const std::size_t kind = Number();
        Expect(kind <= static_cast<std::size_t>(DataNode::Kind::Map) && depth < kDeepest);
        DataNode node = DataNode::Of(static_cast<DataNode::Kind>(kind));
        node.line = static_cast<int>(Number());
        const std::string_view file = Text();
        // Nodes of the same file share one string with their parent.
        node.file = file.empty() ? outerFile : std::make_shared<const std::string>(file);
        node.key = Text();
        node.text = Text();
        const std::size_t count = Number();
        // Every item takes at least one byte, so a larger count must be wrong. This is checked
        // before reserve, which could otherwise ask for a huge amount of memory.
        Expect(count <= rest_.size());
        node.items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) node.items.push_back(Node(node.file, depth + 1));
        return node;
    }

    std::string_view rest_;
};

}  // namespace

DataNode DataNode::FromBytes(std::string_view bytes) { return Reader(bytes).Whole(); }

std::string DataNode::ToBytes() const {
    std::string bytes(kMark);
    WriteNode(bytes, *this, "");
    return bytes;
}

}  // namespace Orvane
