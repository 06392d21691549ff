#include "engine/records/JsonText.h"

#include "engine/text/Format.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>

#include <cmath>

namespace Vexlin {

namespace {

namespace json = boost::json;

constexpr std::size_t MaxDepth = 128;
constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

/// Builds a Value from the parser's call-backs, whose names and shapes Boost.JSON fixes.
class ValueBuilder {
public:
    static constexpr std::size_t max_object_size = std::numeric_limits<int>::max();
    static constexpr std::size_t max_array_size = max_object_size;
    static constexpr std::size_t max_key_size = max_object_size;
    static constexpr std::size_t max_string_size = max_object_size;

    Value Result() { return std::move(stack.back()); }

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return true; }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

    bool on_key_part(json::string_view part, std::size_t, json::error_code&) { return Collect(part); }
    bool on_string_part(json::string_view part, std::size_t, json::error_code&) { return Collect(part); }
    bool on_number_part(json::string_view part, json::error_code&) { return Collect(part); }

    bool on_key(json::string_view last, std::size_t, json::error_code&) { return Push(Text(last)); }
    bool on_string(json::string_view last, std::size_t, json::error_code&) { return Push(Text(last)); }
    bool on_int64(std::int64_t number, json::string_view, json::error_code&) { return Push(number); }
    bool on_bool(bool flag, json::error_code&) { return Push(flag); }
    bool on_null(json::error_code&) { return Push({}); }

    bool on_uint64(std::uint64_t number, json::string_view, json::error_code&) {
        return Push(static_cast<double>(number));
    }

    // The parser's own value may be off by one bit (0.3 comes out as 0.30000000000000004).
    bool on_double(double rough, json::string_view last, json::error_code&) {
        return Push(ParseDouble(Text(last)).value_or(rough));
    }

    bool on_array_end(std::size_t count, json::error_code&) {
        return Push(Pop(static_cast<qsizetype>(count)));
    }

    bool on_object_end(std::size_t count, json::error_code&) {
        const auto first = stack.size() - static_cast<qsizetype>(count) * 2;
        ValueMap map;
        for (qsizetype at = first; at < stack.size(); at += 2) {
            map.Set(stack[at].ToString(), std::move(stack[at + 1]));
        }
        stack.resize(first);
        return Push(std::move(map));
    }

private:
    bool Collect(json::string_view part) {
        pending.append(part.data(), part.size());
        return true;
    }

    /// Most texts come in one piece, which needs no gathering first.
    QString Text(json::string_view last) {
        if (pending.empty()) {
            return QString::fromUtf8(last.data(), static_cast<qsizetype>(last.size()));
        }
        Collect(last);
        return QString::fromStdString(pending);
    }

    bool Push(Value value) {
        pending.clear();
        stack.append(std::move(value));
        return true;
    }

    ValueList Pop(qsizetype count) {
        ValueList items;
        items.reserve(count);
        std::move(stack.end() - count, stack.end(), std::back_inserter(items));
        stack.resize(stack.size() - count);
        return items;
    }

    ValueList stack;
    std::string pending;
};

void WriteText(const QString& text, QByteArray& out) {
    out += json::serialize(json::string_view(text.toStdString())).c_str();
}

void Write(const Value& value, QByteArray& out);

void WriteList(const ValueList& list, QByteArray& out) {
    out += '[';
    const char* separator = "";
    for (const Value& item : list) {
        out += std::exchange(separator, ",");
        Write(item, out);
    }
    out += ']';
}

void WriteMap(const ValueMap& map, QByteArray& out) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, item] : map) {
        out += std::exchange(separator, ",");
        WriteText(key, out);
        out += ':';
        Write(item, out);
    }
    out += '}';
}

void Write(const Value& value, QByteArray& out) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        out += "null";
        break;
    case Value::Kind::Bool:
        out += value.To<bool>() ? "true" : "false";
        break;
    case Value::Kind::Integer:
    case Value::Kind::Enum:
        out += QByteArray::number(value.To<qint64>());
        break;
    case Value::Kind::Float:
    case Value::Kind::Double:
        out += std::isfinite(value.To<double>()) ? value.ToString("R").toLatin1() : QByteArray("null");
        break;
    case Value::Kind::DateTime:
        WriteText(value.ToString("o"), out);
        break;
    case Value::Kind::List:
        WriteList(*value.AsList(), out);
        break;
    case Value::Kind::Map:
        WriteMap(*value.AsMap(), out);
        break;
    default:
        WriteText(value.ToString(), out);
    }
}

} // namespace

Value ParseJson(const QByteArray& json) {
    json::parse_options options;
    options.max_depth = MaxDepth;
    json::basic_parser<ValueBuilder> parser(options);

    const QByteArrayView text =
        QByteArrayView(json).sliced(json.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0);
    const auto size = static_cast<std::size_t>(text.size());
    json::error_code error;
    const std::size_t offset = parser.write_some(false, size > 0 ? text.data() : "", size, error);
    if (!error && offset < size) {
        error = json::error::extra_data;
    }
    if (error) {
        throw JsonError(Format("Invalid JSON at offset {0}: {1}.", offset, error.message().c_str()));
    }
    return parser.handler().Result();
}

QByteArray WriteJson(const Value& value) {
    QByteArray json;
    Write(value, json);
    return json;
}

} // namespace Vexlin
