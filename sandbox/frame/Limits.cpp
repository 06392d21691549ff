#include "sandbox/frame/Limits.h"

#include "sandbox/frame/ApiError.h"

#include <ranges>

namespace Vexlin::Sandbox {
namespace {

template <std::size_t Count>
int LimitOf(const Limit (&table)[Count], std::string_view key, int fallback) {
    const auto found = std::ranges::find(table, key, &Limit::key);
    return found == std::end(table) ? fallback : found->most;
}

void CheckValue(const Json& value, std::string_view key) {
    if (value.is_string()) {
        const int most = LimitOf(TextLimits, key, DefaultTextLimit);
        // No text has more characters than bytes, so only a long one needs counting.
        if (qsizetype(value.get_string().size()) > most && ToText(value.get_string()).size() > most) {
            throw ApiError::Invalid(QString("\"%1\" holds at most %2 characters").arg(ToText(key)).arg(most));
        }
    } else if (value.is_array() || value.is_object()) {
        const int most = LimitOf(ListLimits, key, DefaultListLimit);
        const std::size_t size = value.is_array() ? value.get_array().size() : value.get_object().size();
        if (size > std::size_t(most)) {
            throw ApiError::Invalid(QString("\"%1\" holds at most %2 items").arg(ToText(key)).arg(most));
        }
        if (value.is_array()) {
            for (const Json& item : value.get_array()) {
                CheckValue(item, key);
            }
        } else {
            CheckLimits(value.get_object());
        }
    }
}

} // namespace

void CheckLimits(const Object& body) {
    for (const auto& [key, value] : body) {
        if (key.size() > std::size_t(KeyLimit)) {
            throw ApiError::Invalid(QString("A name holds at most %1 characters").arg(KeyLimit));
        }
        CheckValue(value, key);
    }
}

} // namespace Vexlin::Sandbox
