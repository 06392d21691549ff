#pragma once

#include <QString>

namespace Vexlin {

enum class PluralType { Zero, One, Two, Few, Many, Plural };

/// Plural sections and possessive forms. A translation may hold sections that each open with a marker, as in
/// "{VALUE} cards[i2p_One]One card[i2p_Zero]No cards"; what stands before the first serves every other count.
namespace I2LocHelpers {

QString GetByPluralType(const QString& key, PluralType pluralType);
QString GetPlural(const QString& key);
QString GetOne(const QString& key);
bool HasZeroType(const QString& key);
/// The section for the count `paramValue`, with `paramText` in place of "{VALUE}".
QString GetPlural(const QString& key, qint64 paramValue, const QString& paramText);

QString GetPossesiveKey(const QString& keyWithS, const QString& keyNoS, const QString& paramValue);
/// The chosen key's translation with the name in place of "{0}".
QString GetPossesive(const QString& keyWithS, const QString& keyNoS, const QString& paramValue);

} // namespace I2LocHelpers
} // namespace Vexlin
