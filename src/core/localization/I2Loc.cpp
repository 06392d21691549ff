/*
 * Turns a term into finished text: FilterKey swaps in the edition's override, StringTables gives
 * the translation and ParseStringAndParams fills its names, which may look up further terms
 * through GameText. Until Init has run there are no overrides.
 */
#include "core/localization/I2Loc.h"

#include "core/localization/I2LocHelpers.h"
#include "core/localization/Placeholders.h"
#include "core/localization/StringTables.h"
#include "engine/text/Format.h"

namespace Vexlin {

QString I2Loc::Get(const QString& key) {
    const QString text = TryGet(key);
    // Null marks an unknown term, so an empty text raises nothing.
    if (text.isNull() && !key.isEmpty()) {
        Instance()->TermMissing.Raise(key);
    }
    return text;
}

QString I2Loc::Get(const QString& key, const ValueList& args) {
    return FormatList(Get(key), args, Culture::Current());
}

QString I2Loc::TryGet(const QString& key) {
    return Instance()->ParseStringAndParams(
        StringTables::Instance()->GetTranslation(Instance()->FilterKey(key)));
}

QString I2Loc::GetPlural(const QString& key, int paramValue) {
    // The helpers read the tables directly, so the override has to be applied here.
    return I2LocHelpers::GetPlural(Instance()->FilterKey(key), paramValue, QString::number(paramValue));
}

QString I2Loc::GetPossesive(const QString& keyWithS, const QString& keyNoS, const QString& paramValue) {
    // "BOSS" takes `keyWithS` and "Boss" takes `keyNoS`.
    return paramValue + Get(paramValue.endsWith('S') ? keyWithS : keyNoS);
}

void I2Loc::Init(const QString& prefix) {
    locPrefix = prefix;
    appOverrideKeys.clear();
    // A term is overridden by the term behind the prefix of the same name, when that one has a text.
    const StringTables& tables = *StringTables::Instance();
    for (const QString& overriding : tables.TermsStartingWith(prefix)) {
        // With the prefix "abc/", "abc/Common/Ok" gives "Common/Ok".
        const QString term = overriding.sliced(prefix.size());
        if (tables.HasTerm(term) && HasTranslation(overriding)) {
            appOverrideKeys.insert(term, overriding);
        }
    }
}

bool I2Loc::HasTranslation(const QString& key) const {
    return StringTables::Instance()->HasTranslation(key);
}

QString I2Loc::ParseStringAndParams(const QString& translatedTerm, const ValueList& args) {
    return FillPlaceholders(translatedTerm, args, [this](const QString& name) { return GameText(name); });
}

QString I2Loc::GameText(const QString& name) {
    // Stops endless recursion when "Game/A" contains "{B}" and "Game/B" contains "{A}".
    if (namesInProgress.contains(name)) {
        return {};
    }
    namesInProgress.insert(name);
    const QString text = TryGet("Game/" + name);
    // Released again, so that the name can be filled wherever else it occurs.
    namesInProgress.remove(name);
    return text.isEmpty() ? QString() : text;
}

} // namespace Vexlin
