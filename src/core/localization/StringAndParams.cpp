/*
 * Keeps a text apart from its arguments until it is shown, and translates it anew on each call.
 * Raw texts skip the lookup, while terms go through I2Loc and then have their placeholders filled.
 */
#include "core/localization/StringAndParams.h"

#include "core/localization/I2Loc.h"
#include "core/localization/LocalizationManager.h"

namespace Vexlin {
namespace {

constexpr auto MissingTermMark = "?¿?";

} // namespace

StringAndParams::StringAndParams(const QString& term, ValueList args) {
    // A blank term keeps the defaults, an empty raw text, and drops its arguments, so it renders
    // as nothing instead of as a missing term.
    if (!term.trimmed().isEmpty()) {
        text = term;
        params = std::move(args);
        isRaw = false;
    }
}

StringAndParams StringAndParams::Raw(const QString& text) {
    StringAndParams raw;
    raw.text = text;
    return raw;
}

QString StringAndParams::ToLocalizedString() const {
    if (isRaw || text.isEmpty()) {
        return text;
    }
    const QString translation = I2Loc::Get(text);
    if (translation.isEmpty()) {
        return MissingTermMark + text + MissingTermMark;
    }
    return LocalizationManager::Instance()->ParseStringAndParams(translation, params);
}

QString StringAndParams::ToString() const {
    QString description = "m_Text=" + text + " m_Params-";
    for (const Value& param : params) {
        description += " " + param.ToString();
    }
    return description + " m_IsRaw=" + Value(isRaw).ToString();
}

} // namespace Vexlin
