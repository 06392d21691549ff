/*
 * Cuts the section for a count out of a translation and fills in the number. The keys go straight
 * to StringTables, so a caller that wants the edition's overrides must filter them first, as
 * I2Loc::GetPlural does.
 */
#include "core/localization/I2LocHelpers.h"

#include "core/localization/I2Loc.h"
#include "core/localization/StringTables.h"

namespace Vexlin::I2LocHelpers {
namespace {

constexpr auto MarkerStart = "[i2p_";

QString MarkerOf(PluralType type) {
    return MarkerStart + EnumName(type) + "]";
}

// A count of 0 or less takes the zero section if there is one, and the plural otherwise.
PluralType TypeForCount(const QString& key, qint64 count) {
    if (count <= 0 && HasZeroType(key)) {
        return PluralType::Zero;
    }
    return count == 1 ? PluralType::One : PluralType::Plural;
}

} // namespace

QString GetByPluralType(const QString& key, PluralType pluralType) {
    const QString text = StringTables::Instance()->GetTranslation(key);
    if (text.isNull()) {
        I2Loc::Instance()->TermMissing.Raise(key);
    }
    const QString marker = MarkerOf(pluralType);
    const qsizetype found = text.indexOf(marker, 0, Qt::CaseInsensitive);
    // In "{VALUE} cards[i2p_One]One card[i2p_Zero]No cards" the One marker is found at 13 and is 9
    // long, so the section starts at 22 and ends at 30. Without the marker it starts at 0.
    const qsizetype start = found < 0 ? 0 : found + marker.size();
    const qsizetype end = text.indexOf(MarkerStart, start + 1, Qt::CaseInsensitive);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString GetPlural(const QString& key) {
    return GetByPluralType(key, PluralType::Plural);
}

QString GetOne(const QString& key) {
    return GetByPluralType(key, PluralType::One);
}

bool HasZeroType(const QString& key) {
    return StringTables::Instance()->GetTranslation(key).contains(MarkerOf(PluralType::Zero));
}

QString GetPlural(const QString& key, qint64 paramValue, const QString& paramText) {
    const QString section = GetByPluralType(key, TypeForCount(key, paramValue));
    // The text is separate from the count, so 1200 can be shown as "1,200".
    return StringTables::Instance()->ApplyParameters(section, {{I2Loc::PLURAL_VARIABLE_NAME, paramText}});
}

QString GetPossesiveKey(const QString& keyWithS, const QString& keyNoS, const QString& paramValue) {
    return paramValue.endsWith('s', Qt::CaseInsensitive) ? keyWithS : keyNoS;
}

QString GetPossesive(const QString& keyWithS, const QString& keyNoS, const QString& paramValue) {
    return I2Loc::Get(GetPossesiveKey(keyWithS, keyNoS, paramValue), {paramValue});
}

} // namespace Vexlin::I2LocHelpers
