#include "sandbox/frame/Json.h"

#include "sandbox/frame/ApiError.h"

#include <QFile>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace Vexlin::Sandbox {
namespace {

ApiError WrongKind(std::string_view key, const char* kind) {
    return ApiError::Invalid(QString("\"%1\" must be %2").arg(ToText(key), kind));
}

} // namespace

Json ToJson(const QString& text) {
    return Json(text.toStdString());
}

Json ToJson(const QStringList& texts) {
    return ListOf(texts, std::identity());
}

Json ToJson(const QDateTime& time) {
    return time.isValid() ? ToJson(time.toUTC().toString(Qt::ISODateWithMs)) : Json();
}

Object Record(std::initializer_list<Field> fields) {
    Object record;
    Update(record, fields);
    return record;
}

void Update(Object& record, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        record[field.key] = std::move(field.value);
    }
}

const Json& ValueAt(const Object& record, std::string_view key) {
    static const Json null;
    const Json* value = record.if_contains(key);
    return value ? *value : null;
}

QString TextAt(const Object& record, std::string_view key, const QString& fallback) {
    const Json& value = ValueAt(record, key);
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_string()) {
        throw WrongKind(key, "a text");
    }
    return ToText(value.get_string());
}

double NumberAt(const Object& record, std::string_view key, double fallback) {
    const Json& value = ValueAt(record, key);
    if (value.is_null()) {
        return fallback;
    }
    bool isNumber = value.is_number();
    double number = isNumber ? value.to_number<double>() : 0;
    if (value.is_string()) {
        number = ToText(value.get_string()).toDouble(&isNumber);
    }
    if (!isNumber || !std::isfinite(number)) {
        throw WrongKind(key, "a number");
    }
    return number;
}

int WholeNumber(const Json& value, std::string_view key, Bounds bounds) {
    double number = std::numeric_limits<double>::quiet_NaN();
    if (value.is_number()) {
        number = value.to_number<double>();
    } else if (value.is_string()) {
        bool isNumber = false;
        number = ToText(value.get_string()).toDouble(&isNumber);
        number = isNumber ? number : std::numeric_limits<double>::quiet_NaN();
    }
    // Also false for what is not a number at all, whose NaN compares with nothing.
    if (!(number == std::trunc(number) && number >= bounds.least && number <= bounds.most)) {
        const bool isWhole =
            bounds.least == std::numeric_limits<int>::min() && bounds.most == std::numeric_limits<int>::max();
        throw ApiError::Invalid(isWhole ? QString("\"%1\" must be a whole number").arg(ToText(key))
                                        : QString("\"%1\" must be a whole number from %2 to %3")
                                              .arg(ToText(key))
                                              .arg(bounds.least)
                                              .arg(bounds.most));
    }
    return static_cast<int>(number);
}

int IntAt(const Object& record, std::string_view key, int fallback, Bounds bounds) {
    const Json& value = ValueAt(record, key);
    return value.is_null() ? fallback : WholeNumber(value, key, bounds);
}

bool FlagAt(const Object& record, std::string_view key, bool fallback) {
    const Json& value = ValueAt(record, key);
    if (value.is_null()) {
        return fallback;
    }
    if (value.is_bool()) {
        return value.get_bool();
    }
    const QString text = value.is_string() ? ToText(value.get_string()).toLower() : QString();
    if (text != "true" && text != "false") {
        throw WrongKind(key, "true or false");
    }
    return text == "true";
}

QDateTime TimeAt(const Object& record, std::string_view key) {
    const QString text = TextAt(record, key);
    if (text.isEmpty()) {
        return {};
    }
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        throw WrongKind(key, "a date and time");
    }
    if (time.timeSpec() == Qt::LocalTime) {
        time.setTimeSpec(Qt::UTC);
    }
    return time;
}

const Object& ObjectAt(const Object& record, std::string_view key) {
    static const Object empty;
    const Json& value = ValueAt(record, key);
    if (!value.is_null() && !value.is_object()) {
        throw WrongKind(key, "an object");
    }
    return value.is_null() ? empty : value.get_object();
}

const Array& ArrayAt(const Object& record, std::string_view key) {
    static const Array empty;
    const Json& value = ValueAt(record, key);
    if (!value.is_null() && !value.is_array()) {
        throw WrongKind(key, "a list");
    }
    return value.is_null() ? empty : value.get_array();
}

QStringList TextsAt(const Object& record, std::string_view key) {
    if (ValueAt(record, key).is_string()) {
        return {TextAt(record, key)};
    }
    QStringList texts;
    for (const Json& item : ArrayAt(record, key)) {
        if (item.is_null()) {
            continue;
        }
        if (!item.is_string()) {
            throw WrongKind(key, "a list of texts");
        }
        texts.append(ToText(item.get_string()));
    }
    return texts;
}

QString RequiredText(const Object& record, std::string_view key) {
    const QString text = TextAt(record, key);
    if (text.isEmpty()) {
        throw ApiError(ErrorCode::MissingField, QString("\"%1\" is missing").arg(ToText(key)));
    }
    return text;
}

QString ToText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QByteArray Serialize(const Json& value) {
    return QByteArray::fromStdString(boost::json::serialize(value));
}

Object ParseObject(const QByteArray& bytes) {
    boost::json::error_code error;
    Json value = boost::json::parse(std::string_view(bytes.constData(), bytes.size()), error);
    if (error || !value.is_object()) {
        throw ApiError::Invalid("The body is not a JSON object");
    }
    return std::move(value.get_object());
}

Object LoadObject(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + resource.toStdString());
    }
    return boost::json::parse(file.readAll().toStdString()).as_object();
}

} // namespace Vexlin::Sandbox
