/*
 * Writes a claim answer as text for logs and decides whether customization unlocks hold anything.
 * The helpers add a line only for a positive amount or a non-empty list, so ToString joins just
 * those parts, and an answer with none of them gives an empty string.
 */
#include "features/redemption/data/RedemptionResponseData.h"

#include "engine/text/Format.h"

namespace Vexlin::Redemption {
namespace {

void AddAmount(QStringList& lines, const char* pattern, int amount) {
    if (amount > 0) {
        lines.append(Format(pattern, amount));
    }
}

/// "Name=['a', 'b']", when there is anything to list.
void AddList(QStringList& lines, const QString& name, const QStringList& items) {
    if (!items.isEmpty()) {
        lines.append(name + "=['" + items.join("', '") + "']");
    }
}

} // namespace

bool RedemptionResponseData::ValidateCustomizationUnlocks(
    const std::optional<CustomizationUnlockMap>& unlocks) {
    if (!unlocks) {
        return false;
    }
    // A type with an absent or empty list does not count, so a map holding only an empty avatar
    // list gives false.
    return std::ranges::any_of(unlocks->Values(),
                               [](const std::optional<QStringList>& ids) { return ids && !ids->isEmpty(); });
}

QString RedemptionResponseData::ToString() const {
    QStringList lines;
    AddAmount(lines, "Xp={0}", Xp);
    AddAmount(lines, "Gems={0}", Gems);
    AddAmount(lines, "Coins={0}", Coins);
    AddAmount(lines, "Tickets={0}", Tickets);
    AddList(lines, "ProfileTagsAdded", ProfileTagsAdded.value_or(QStringList()));
    AddList(lines, "ProfileTagsRemoved", ProfileTagsRemoved.value_or(QStringList()));
    QStringList packInstances;
    for (const auto& [instanceId, definitionId] : PackInstanceIds.value_or(StringMap<QString>())) {
        // Each pair becomes one quoted item, as in PackInstanceIds=['[i1, d1]', '[i2, d2]'].
        packInstances.append(Format("[{0}, {1}]", instanceId, definitionId));
    }
    AddList(lines, "PackInstanceIds", packInstances);
    QStringList definitions;
    if (PackDefinitions) {
        for (const auto& [definitionId, definition] : *PackDefinitions) {
            definitions.append(Format("[{0}, {1}]", definitionId, definition.ToString()));
        }
    }
    AddList(lines, "PackDefinitions", definitions);
    // HasSetTokens also establishes that SetTokens has a value, which the next line dereferences.
    if (HasSetTokens()) {
        lines.append(Format("SetTokens=['{0}': {1}]", SetTokens->CollectionId, SetTokens->CurrencyBank));
    }
    return lines.join('\n');
}

} // namespace Vexlin::Redemption
