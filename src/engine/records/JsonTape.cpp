/*
 * Parses JSON text in one pass into a flat list of nodes, without a Value for each part. The
 * parser calls TapeBuilder, which appends nodes in text order; a container's node comes before its
 * contents, and its end is the index just past them, so a reader can skip it whole. For
 * {"a":1,"b":[2]} the tape holds map, key, 1, key, list, 2, and both containers end at 6. Repeated
 * keys are settled when their object closes. KeyHash and SameKey let a cursor match a UTF-16 key
 * against the tape's UTF-8.
 */
#include "engine/records/JsonTape.h"

#include "engine/records/JsonText.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include <functional>
#include <limits>

namespace Vexlin::Records {

namespace {

namespace json = boost::json;

// Deeper nesting makes the parser stop with an error, which becomes a JsonError. ToValue calls
// itself once for each level, so this bounds its use of the stack too.
constexpr std::size_t MaxDepth = 128;
constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

/// Beyond this many keys, an object's repeats are found through a table.
constexpr std::size_t SmallObject = 32;

constexpr std::uint32_t HashStart = 2166136261U;

// HashOf and KeyHash must both start from HashStart and use this step, or a key looked up would
// not match the hash kept on the tape. The product wraps at 32 bits.
constexpr std::uint32_t HashStep(std::uint32_t hash, std::uint32_t letter) {
    return (hash ^ letter) * 16777619U;
}

/// A key as QString::fromUtf8 reads it, which drops one byte order mark at the start.
QByteArrayView KeyBytes(QByteArrayView utf8) {
    return utf8.startsWith(ByteOrderMark) ? utf8.sliced(ByteOrderMark.size()) : utf8;
}

std::uint32_t HashOf(QByteArrayView utf8) {
    std::uint32_t hash = HashStart;
    for (const char letter : utf8) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // hash differently from platform to platform.
        hash = HashStep(hash, static_cast<unsigned char>(letter));
    }
    return hash;
}

/// A JSON number's text as ParseDouble reads it. Both round correctly, so only zeros and numbers too small or
/// too large for a normal double need ParseDouble's own sense of range, and its detour through a QString.
double NumberOf(std::string_view text, double rough) {
    double number = 0;
    const char* end = text.data() + text.size();
    if (const auto [last, error] = std::from_chars(text.data(), end, number);
        error == std::errc() && last == end && std::isnormal(number)) {
        return number;
    }
    return ParseDouble(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).value_or(rough);
}

} // namespace

/// Fills a tape from the parser's call-backs, whose names and shapes Boost.JSON fixes.
class TapeBuilder {
public:
    static constexpr std::size_t max_object_size = std::numeric_limits<int>::max();
    static constexpr std::size_t max_array_size = max_object_size;
    static constexpr std::size_t max_key_size = max_object_size;
    static constexpr std::size_t max_string_size = max_object_size;

    explicit TapeBuilder(JsonTape& filled) : tape(filled), nodes(filled.nodes) {}

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

    bool on_object_begin(json::error_code&) { return Open(JsonTape::Kind::Map); }
    bool on_array_begin(json::error_code&) { return Open(JsonTape::Kind::List); }

    bool on_array_end(std::size_t count, json::error_code&) {
        Close(count);
        return true;
    }

    bool on_object_end(std::size_t count, json::error_code&) {
        // The map is the last thing on the tape here, so the search for repeats can run to the end
        // of nodes. Each repeat comes off the count: {"a":1,"a":2} counts 1.
        const JsonTape::Index map = Close(count);
        nodes[map].count -= RepeatsIn(map, count);
        return true;
    }

    bool on_key_part(json::string_view part, std::size_t, json::error_code&) { return Collect(part); }
    bool on_string_part(json::string_view part, std::size_t, json::error_code&) { return Collect(part); }

    bool on_key(json::string_view last, std::size_t, json::error_code&) {
        JsonTape::Node& key = PushText(JsonTape::Kind::Key, last);
        key.hash = HashOf(KeyBytes(tape.TextOf(key)));
        // The value comes next.
        key.count = static_cast<JsonTape::Index>(nodes.size());
        return true;
    }

    bool on_string(json::string_view last, std::size_t, json::error_code&) {
        PushText(JsonTape::Kind::Text, last);
        return true;
    }

    bool on_number_part(json::string_view part, json::error_code&) {
        number.append(part.data(), part.size());
        return true;
    }

    bool on_int64(std::int64_t integer, json::string_view, json::error_code&) {
        Push(JsonTape::Kind::Integer).integer = integer;
        // An integer does not need the digits gathered so far, but left in place they would come
        // before the next double's text.
        number.clear();
        return true;
    }

    bool on_uint64(std::uint64_t integer, json::string_view, json::error_code&) {
        // The parser calls this only for integers above the signed 64-bit range. As a double they
        // lose low digits: 18446744073709551615 becomes 18446744073709551616.
        Push(JsonTape::Kind::Double).real = static_cast<double>(integer);
        number.clear();
        return true;
    }

    // The parser's own value may be off by one bit (0.3 comes out as 0.30000000000000004).
    bool on_double(double rough, json::string_view last, json::error_code&) {
        number.append(last.data(), last.size());
        Push(JsonTape::Kind::Double).real = NumberOf(number, rough);
        number.clear();
        return true;
    }

    bool on_bool(bool flag, json::error_code&) {
        Push(JsonTape::Kind::Bool).flag = flag;
        return true;
    }

    bool on_null(json::error_code&) {
        Push(JsonTape::Kind::Null);
        return true;
    }

private:
    JsonTape::Node& Push(JsonTape::Kind kind) {
        JsonTape::Node& node = nodes.emplace_back();
        node.kind = kind;
        // Right for a node without contents; Close moves a container's end past what it holds.
        node.end = static_cast<JsonTape::Index>(nodes.size());
        return node;
    }

    bool Open(JsonTape::Kind kind) {
        // The index is kept rather than a pointer, since the nodes move when the vector grows.
        open.push_back(static_cast<JsonTape::Index>(nodes.size()));
        Push(kind);
        return true;
    }

    JsonTape::Index Close(std::size_t count) {
        const JsonTape::Index container = open.back();
        open.pop_back();
        nodes[container].count = static_cast<JsonTape::Index>(count);
        nodes[container].end = static_cast<JsonTape::Index>(nodes.size());
        return container;
    }

    bool Collect(json::string_view part) {
        if (!collecting) {
            // The first piece of a text fixes where it begins; later pieces are appended behind it
            // until PushText ends the text.
            collected = tape.unescaped.size();
            collecting = true;
        }
        tape.unescaped.append(part.data(), part.size());
        return true;
    }

    /// Most texts come in one piece straight from the source, which need no copy.
    JsonTape::Node& PushText(JsonTape::Kind kind, json::string_view last) {
        JsonTape::Node& node = Push(kind);
        // std::less_equal orders pointers into different buffers reliably, which a plain <= does
        // not promise. The last piece may lie in a buffer of the parser's own.
        const std::less_equal<const char*> notAfter;
        const char* source = tape.source.data();
        if (!collecting && notAfter(source, last.data()) &&
            notAfter(last.data() + last.size(), source + tape.source.size())) {
            node.text.offset = static_cast<JsonTape::Index>(last.data() - source);
        } else {
            // A text that came in pieces, as one with escapes may, gets its last piece here. Its
            // size is then all that was appended since collected, not just the size of that piece.
            Collect(last);
            node.unescaped = true;
            node.text.offset = static_cast<JsonTape::Index>(collected);
        }
        node.text.size =
            static_cast<JsonTape::Index>(node.unescaped ? tape.unescaped.size() - collected : last.size());
        collecting = false;
        return node;
    }

    /// Marks each key of the map that an earlier one repeats, giving its value to the earlier one. Answers
    /// how many there were.
    JsonTape::Index RepeatsIn(JsonTape::Index map, std::size_t count) {
        if (count < 2) {
            return 0;
        }
        if (count > SmallObject) {
            return RepeatsByTable(map, count);
        }
        // A bit for each key's hash: only a key whose bit is taken may repeat an earlier one.
        std::uint64_t seen = 0;
        JsonTape::Index repeats = 0;
        // The node after a key is its value, and that value's end is the next key of this same
        // map, so keys of nested objects are stepped over.
        for (JsonTape::Index key = map + 1; key < nodes.size(); key = nodes[key + 1].end) {
            // Hashes 5 and 69 share bit 5, so the second of them is compared with the earlier
            // keys, where Repeats tells them apart. A key whose bit is free skips the inner loop.
            const std::uint64_t bit = std::uint64_t(1) << (nodes[key].hash % 64);
            for (JsonTape::Index earlier = map + 1; (seen & bit) && earlier < key;
                 earlier = nodes[earlier + 1].end) {
                if (Repeats(nodes[earlier], nodes[key])) {
                    ++repeats;
                    break;
                }
            }
            seen |= bit;
        }
        return repeats;
    }

    /// Whether `key` repeats `first`, which then takes its value.
    bool Repeats(JsonTape::Node& first, JsonTape::Node& key) const {
        if (first.repeated || first.hash != key.hash ||
            KeyBytes(tape.TextOf(first)) != KeyBytes(tape.TextOf(key))) {
            return false;
        }
        // The last value wins but stays under the first key: {"a":1,"a":2,"a":3} leaves one "a"
        // that leads to 3, with the other two marked.
        first.count = key.count;
        key.repeated = true;
        return true;
    }

    JsonTape::Index RepeatsByTable(JsonTape::Index map, std::size_t count) {
        // The size is a power of two, so that a mask can wrap the slot, and at least twice the
        // count, so that a free slot always ends the probing. For 33 keys it is 128.
        std::size_t size = 4;
        while (size < count * 2) {
            size *= 2;
        }
        // Keys by their hash; the map's own node is never a key, so 0 marks a free slot.
        buckets.assign(size, 0);
        JsonTape::Index repeats = 0;
        for (JsonTape::Index key = map + 1; key < nodes.size(); key = nodes[key + 1].end) {
            JsonTape::Node& node = nodes[key];
            for (std::size_t slot = node.hash & (size - 1);; slot = (slot + 1) & (size - 1)) {
                if (buckets[slot] == 0) {
                    buckets[slot] = key;
                    break;
                }
                if (Repeats(nodes[buckets[slot]], node)) {
                    ++repeats;
                    break;
                }
            }
        }
        return repeats;
    }

    JsonTape& tape;
    std::vector<JsonTape::Node>& nodes;
    std::vector<JsonTape::Index> open;
    std::vector<JsonTape::Index> buckets;
    std::string number;
    std::size_t collected = 0;
    bool collecting = false;
};

JsonTape::JsonTape(const QByteArray& json)
    : source(QByteArrayView(json).sliced(json.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0)) {
    nodes.reserve(static_cast<std::size_t>(source.size() / 8) + 16);
    json::parse_options options;
    options.max_depth = MaxDepth;
    json::basic_parser<TapeBuilder> parser(options, *this);

    const auto size = static_cast<std::size_t>(source.size());
    json::error_code error;
    // The false says that no more text follows, so a text that is cut short or empty is an error.
    const std::size_t offset = parser.write_some(false, size > 0 ? source.data() : "", size, error);
    // The parser stops without an error after one whole value, so anything left over, as in {} x,
    // is made an error here.
    if (!error && offset < size) {
        error = json::error::extra_data;
    }
    if (error) {
        throw JsonError(Format("Invalid JSON at offset {0}: {1}.", offset, error.message().c_str()));
    }
}

Value JsonTape::ToValue(Index index) const {
    const Node& node = nodes[index];
    switch (node.kind) {
    case Kind::Null:
        return {};
    case Kind::Bool:
        return node.flag;
    case Kind::Integer:
        return node.integer;
    case Kind::Double:
        return node.real;
    case Kind::Text:
    case Kind::Key:
        return StringOf(node);
    case Kind::List: {
        ValueList items;
        items.reserve(node.count);
        for (Index item = index + 1; item < node.end; item = nodes[item].end) {
            items.append(ToValue(item));
        }
        return items;
    }
    case Kind::Map: {
        ValueMap entries;
        for (Index key = index + 1; key < node.end; key = nodes[key + 1].end) {
            // The first key of a repeated name already leads to the last value through its count,
            // so the marked ones add nothing.
            if (!nodes[key].repeated) {
                entries.Set(StringOf(nodes[key]), ToValue(nodes[key].count));
            }
        }
        return entries;
    }
    }
    return {};
}

std::uint32_t KeyHash(QStringView key) {
    std::uint32_t hash = HashStart;
    for (const QChar letter : key) {
        if (letter.unicode() >= 0x80) {
            // An ASCII letter is its own UTF-8 byte and needs no conversion. The first letter
            // beyond that drops the hash so far and starts again over the key's bytes.
            return HashOf(key.toUtf8());
        }
        hash = HashStep(hash, letter.unicode());
    }
    return hash;
}

bool SameKey(QByteArrayView utf8, QStringView key) {
    const QByteArrayView bytes = KeyBytes(utf8);
    if (bytes.size() == key.size()) {
        // Then both must be ASCII, alike byte for letter.
        char16_t difference = 0;
        for (qsizetype at = 0; at < key.size(); ++at) {
            const char16_t letter = key[at].unicode();
            // The mask catches what the comparison alone would miss: the letter U+00C3 equals the
            // byte 0xC3 in value, but that byte is only part of a UTF-8 sequence.
            difference |= (letter ^ static_cast<unsigned char>(bytes[at])) | (letter & 0xFF80);
        }
        return difference == 0;
    }
    // Only a key beyond ASCII is longer in UTF-8, and none is shorter.
    const bool isAscii = std::ranges::all_of(key, [](QChar letter) { return letter.unicode() < 0x80; });
    // A key such as "é" has one letter but two bytes, so it must be decoded to compare. fromUtf8
    // gets the text with its byte order mark, which it drops by itself.
    return bytes.size() > key.size() && !isAscii && QString::fromUtf8(utf8) == key;
}

} // namespace Vexlin::Records
