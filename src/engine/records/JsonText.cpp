/*
 * Turns a JSON text into a Value tree and back. Reading goes through a tape of nodes, from whose
 * root the values are then built. Writing is one recursion that appends to a single byte array:
 * Write picks the form by kind, and the list and map writers call it again for what they hold.
 */
#include "engine/records/JsonText.h"

#include "engine/records/JsonTape.h"

#include <boost/json/serialize.hpp>

#include <cmath>

namespace Vexlin {

namespace {

namespace json = boost::json;

void WriteText(const QString& text, QByteArray& out) {
    out += json::serialize(json::string_view(text.toStdString())).c_str();
}

void Write(const Value& value, QByteArray& out);

void WriteList(const ValueList& list, QByteArray& out) {
    out += '[';
    const char* separator = "";
    for (const Value& item : list) {
        // The exchange yields an empty text for the first item and a comma from then on, so three
        // items get two commas and an empty list none.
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
    // The tape refers to the bytes of the text instead of copying them, so the values are built
    // before this call returns.
    const Records::JsonTape tape(json);
    return tape.ToValue(Records::JsonTape::Root);
}

QByteArray WriteJson(const Value& value) {
    QByteArray json;
    Write(value, json);
    return json;
}

} // namespace Vexlin
