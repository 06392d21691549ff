#pragma once

#include "engine/records/Value.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <string>
#include <vector>

namespace Vexlin::Records {

/// A JSON text parsed into one flat array of nodes in the order of the text, which records read without a
/// Value being built for every part of it. A container's node is followed by what it holds; an object holds a
/// key node before each of its values. Texts that need no unescaping stay in the source, which must outlive
/// the tape.
///
/// The tape reads exactly what ParseJson reads: ParseJson is the tape turned into values. A key that an
/// object repeats keeps its first place and takes its last value.
class JsonTape {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Double, Text, List, Map, Key };

    using Index = std::uint32_t;

    struct Node {
        Kind kind = Kind::Null;
        /// A key that an earlier one of its object repeats, and which reading therefore passes over.
        bool repeated = false;
        /// Of a text or key: whether it lies in the tape's own unescaped texts instead of the source.
        bool unescaped = false;
        /// The node after this one and all that it holds.
        Index end = 0;
        /// The items of a list or the entries of a map; for a key, the node of its value.
        Index count = 0;
        /// Of a key's text, to find repeats.
        std::uint32_t hash = 0;
        union {
            qint64 integer = 0;
            bool flag;
            double real;
            struct {
                Index offset;
                Index size;
            } text;
        };
    };

    /// Reads UTF-8 JSON after an optional byte order mark. Throws JsonError, naming the offset.
    explicit JsonTape(const QByteArray& json);

    static constexpr Index Root = 0;

    const Node& At(Index index) const { return nodes[index]; }

    /// The text of a text or key node, as UTF-8.
    QByteArrayView TextOf(const Node& node) const {
        const char* base = node.unescaped ? unescaped.data() : source.data();
        return {base + node.text.offset, static_cast<qsizetype>(node.text.size)};
    }

    QString StringOf(const Node& node) const { return QString::fromUtf8(TextOf(node)); }

    /// The kind of value that ParseJson gives for the node.
    static Value::Kind KindOf(const Node& node) {
        constexpr Value::Kind kinds[] = {Value::Kind::Null,   Value::Kind::Bool, Value::Kind::Integer,
                                         Value::Kind::Double, Value::Kind::Text, Value::Kind::List,
                                         Value::Kind::Map,    Value::Kind::Text};
        return kinds[static_cast<std::size_t>(node.kind)];
    }

    /// The node and all it holds as a value.
    Value ToValue(Index index) const;

private:
    friend class TapeBuilder;

    QByteArrayView source;
    std::string unescaped;
    std::vector<Node> nodes;
};

/// The hash of a key node whose text is `key`.
std::uint32_t KeyHash(QStringView key);

/// Whether a key of the tape, in UTF-8, is the same text as `key`.
bool SameKey(QByteArrayView utf8, QStringView key);

} // namespace Vexlin::Records
