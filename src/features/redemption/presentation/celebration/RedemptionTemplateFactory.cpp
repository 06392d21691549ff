/*
 * Finds the authored template for a celebration kind and a step record, loads it and makes a step
 * from it. Control goes from the factory, which picks a group by kind, to the group, which finds a
 * template by key or default key, and on to the template, which chooses between an override and
 * its default asset. Both lookups are built on first use and then kept. Releasing walks the same
 * path again, so a load is balanced only when kind, key and override key are still the ones it was
 * loaded with.
 */
#include "features/redemption/presentation/celebration/RedemptionTemplateFactory.h"

#include "core/logging/ConsoleLog.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Redemption {
namespace {

constexpr ConsoleLog Log{"RedemptionTemplateFactory"};
// Only the theme kind passes this on as its default key, in GroupOf; the other kinds pass an empty
// one, so an unknown key gives them no template.
constexpr auto ThemeFallbackKey = "default";

// Only reports. The callers test for the key again and keep the entry already there, so the order
// of the authored list decides which duplicate wins.
template <class T>
void LogDuplicate(const QHash<QString, T>& lookup, const QString& key) {
    if (lookup.contains(key)) {
        Log.Error("Mulitple keys found! [{0}]", key);
    }
}

} // namespace

// The first call fills the optional and later calls reuse it, so an override added to the list
// afterwards is not found. Null entries are skipped.
const QHash<QString, TemplateReference>& RedemptionSequenceTemplate::OverrideLookup() {
    if (!overrideLookup) {
        overrideLookup.emplace();
        for (const Ref<RedemptionSequencePair>& pair : overrides) {
            if (!pair) {
                continue;
            }
            LogDuplicate(*overrideLookup, pair->Key());
            if (!overrideLookup->contains(pair->Key())) {
                overrideLookup->insert(pair->Key(), pair->Sequence());
            }
        }
    }
    return *overrideLookup;
}

// An empty or unknown override key gives the default asset, with no log line. Loading and
// releasing both choose through here, which is how a release reaches the reference that was
// loaded.
TemplateReference RedemptionSequenceTemplate::Select(const QString& overrideKey) {
    if (!overrideKey.isEmpty()) {
        if (const auto found = OverrideLookup().find(overrideKey); found != OverrideLookup().end()) {
            return *found;
        }
    }
    return sequence;
}

// The strings are taken by value because a suspended coroutine can outlive the caller's arguments.
Task<ObjectTemplate> RedemptionSequenceTemplate::GetTemplateAsync(QString meta, QString overrideKey,
                                                                  CancellationToken token) {
    const TemplateReference selected = Select(overrideKey);
    co_return co_await selected.LoadAsync(token, meta);
}

ObjectTemplate RedemptionSequenceTemplate::GetTemplate(const QString& meta, const QString& overrideKey) {
    return Select(overrideKey).Load(meta);
}

void RedemptionSequenceTemplate::ReleaseTemplate(const QString& overrideKey) {
    Select(overrideKey).Unload();
}

// Filled once, like the override lookup: the first template with a key stays, and a repeated key
// only logs an error.
const QHash<QString, Ref<RedemptionSequenceTemplate>>& RedemptionTemplateGroup::TemplateLookup() {
    if (!templateLookup) {
        templateLookup.emplace();
        for (const Ref<RedemptionSequenceTemplate>& entry : templates) {
            if (!entry) {
                continue;
            }
            LogDuplicate(*templateLookup, entry->Key());
            if (!templateLookup->contains(entry->Key())) {
                templateLookup->insert(entry->Key(), entry);
            }
        }
    }
    return *templateLookup;
}

// The virtual metaObject names the derived group, and the last "::" section drops the namespaces:
// "Vexlin::Redemption::FlowRedemptionTemplateGroup" becomes "FlowRedemptionTemplateGroup".
QString RedemptionTemplateGroup::GroupName() const {
    return QString(metaObject()->className()).section("::", -1);
}

// Tries the key, then the default key, and builds the label that the load passes on. In the
// currency group, key "Gold" with override "Box" gives
// "RedemptionTemplateFactory>CurrencyRedemptionTemplateGroup>[Gold, Box]". The override key goes
// along with the default template too, so a fallback can still be themed.
std::optional<RedemptionTemplateGroup::Selection> RedemptionTemplateGroup::Select(const QString& key,
                                                                                  const QString& overrideKey,
                                                                                  const QString& defaultKey,
                                                                                  bool quiet) {
    const QString prefix = "RedemptionTemplateFactory>" + GroupName() + ">[";
    if (!key.isEmpty() && TemplateLookup().contains(key)) {
        return Selection{TemplateLookup().value(key), prefix + key + ", " + overrideKey + "]"};
    }
    if (!defaultKey.isEmpty()) {
        // Logged before the default is looked up, so when that is absent as well, the caller's
        // error follows this warning. Releasing asks quietly, because loading with the same keys
        // has already warned.
        if (!quiet) {
            Log.Warning("Could not find template[{0}, {1}], loading default[{2}]", key, overrideKey,
                        defaultKey);
        }
        if (TemplateLookup().contains(defaultKey)) {
            const QString label = overrideKey.isEmpty() ? prefix + defaultKey + "]"
                                                        : prefix + defaultKey + ", " + overrideKey + "]";
            return Selection{TemplateLookup().value(defaultKey), label};
        }
    }
    return std::nullopt;
}

Task<ObjectTemplate> RedemptionTemplateGroup::GetTemplateAsync(QString key, QString overrideKey,
                                                               QString defaultKey, CancellationToken token) {
    const std::optional<Selection> selected = Select(key, overrideKey, defaultKey, false);
    if (!selected || !selected->found) {
        Log.Error("Could not find template[{0}, {1}], default[{2}]", key, overrideKey, defaultKey);
        co_return ObjectTemplate();
    }
    co_return co_await selected->found->GetTemplateAsync(selected->label, overrideKey, std::move(token));
}

ObjectTemplate RedemptionTemplateGroup::GetTemplate(const QString& key, const QString& overrideKey,
                                                    const QString& defaultKey) {
    const std::optional<Selection> selected = Select(key, overrideKey, defaultKey, false);
    if (!selected || !selected->found) {
        Log.Error("Could not find template[{0}, {1}], default[{2}]", key, overrideKey, defaultKey);
        return {};
    }
    return selected->found->GetTemplate(selected->label, overrideKey);
}

// Repeats the selection instead of remembering it, so the keys must be the ones given when
// loading, including the default key.
void RedemptionTemplateGroup::ReleaseTemplate(const QString& key, const QString& overrideKey,
                                              const QString& defaultKey) {
    const std::optional<Selection> selected = Select(key, overrideKey, defaultKey, true);
    if (!selected || !selected->found) {
        Log.Error("Could not release template[{0}, {1}], default[{2}]", key, overrideKey, defaultKey);
        return;
    }
    selected->found->ReleaseTemplate(overrideKey);
}

// Pairs each kind with its authored group. Progress has a group of its own although its class is
// the currency one, so the two kinds can use the same key for different templates.
std::pair<Ref<RedemptionTemplateGroup>, QString>
RedemptionTemplateFactory::GroupOf(RedemptionCelebrationType type) const {
    switch (type) {
    case RedemptionCelebrationType::Theme:
        return {themeTemplates.Get(), ThemeFallbackKey};
    case RedemptionCelebrationType::Currency:
        return {currencyTemplates.Get(), {}};
    case RedemptionCelebrationType::Container:
        return {containerTemplates.Get(), {}};
    case RedemptionCelebrationType::Avatar:
        return {avatarTemplates.Get(), {}};
    case RedemptionCelebrationType::UserTitle:
        return {userTitleTemplates.Get(), {}};
    case RedemptionCelebrationType::Trophy:
        return {trophyTemplates.Get(), {}};
    case RedemptionCelebrationType::Summary:
        return {summaryTemplates.Get(), {}};
    case RedemptionCelebrationType::Progress:
        return {progressTemplates.Get(), {}};
    case RedemptionCelebrationType::Upgrade:
        return {upgradeTemplates.Get(), {}};
    }
    // Reached only by a value outside the cases above; the null group makes creating a step fail
    // and releasing do nothing.
    return {};
}

// Keeps loads and releases balanced: an asset that arrived is given back here on cancellation or
// when no fitting step comes out of it. On success the load stays open, and the caller owes one
// Release.
Task<Ref<RedemptionSequenceStep>>
RedemptionTemplateFactory::CreateStepAsync(RedemptionCelebrationType type, RedemptionStepDataPtr data,
                                           Ref<QObject> parent, CancellationToken token, QString stepType,
                                           const QMetaObject* expected) {
    if (!data) {
        co_return nullptr;
    }
    const auto [group, fallbackKey] = GroupOf(type);
    ObjectTemplate asset;
    if (group) {
        // The token is copied into the call, not moved, because it is asked again once the load is
        // back.
        asset = co_await group->GetTemplateAsync(data->Key, data->OverrideKey, fallbackKey, token);
    }
    if (token.IsCancelled()) {
        // The load that did arrive is not kept: nothing will release it later.
        if (asset && group) {
            group->ReleaseTemplate(data->Key, data->OverrideKey, fallbackKey);
        }
        co_return nullptr;
    }
    Ref<RedemptionSequenceStep> step;
    if (asset) {
        const Ref<SceneObject> instance = asset.Instantiate(parent);
        step = instance ? instance->GetComponent<RedemptionSequenceStep>() : nullptr;
        // An asset authored under the wrong kind ends here: without a step component, or with one
        // not derived from the expected class, the instance is destroyed and the load given back.
        // The group needs no test, since an asset can only have come from one.
        if (!step || !step->metaObject()->inherits(expected)) {
            Destroy(instance);
            group->ReleaseTemplate(data->Key, data->OverrideKey, fallbackKey);
            step = nullptr;
        }
    }
    if (!step) {
        Log.Error("Could not find template [{0}, {1}][{2}]", data->Key, data->OverrideKey, stepType);
    }
    co_return step;
}

// Maps the kind to the step class its templates must hold; CreateAsync passes that class on as the
// expected type.
Task<Ref<RedemptionSequenceStep>>
RedemptionTemplateFactory::CreateStepOfKindAsync(RedemptionCelebrationType type, RedemptionStepDataPtr data,
                                                 Ref<QObject> parent, CancellationToken token) {
    switch (type) {
    case RedemptionCelebrationType::Theme:
        co_return co_await CreateAsync<FlowRedemptionSequence>(type, data, parent, token);
    // Both kinds share a step class, but the type still goes along, so GroupOf picks different
    // templates for them.
    case RedemptionCelebrationType::Currency:
    case RedemptionCelebrationType::Progress:
        co_return co_await CreateAsync<CurrencyRedemptionSequence>(type, data, parent, token);
    case RedemptionCelebrationType::Container:
        co_return co_await CreateAsync<ContainerRedemptionSequence>(type, data, parent, token);
    case RedemptionCelebrationType::Avatar:
        co_return co_await CreateAsync<AvatarRedemptionSequence>(type, data, parent, token);
    case RedemptionCelebrationType::UserTitle:
        co_return co_await CreateAsync<UserTitleGroupRedemptionSequence>(type, data, parent, token);
    case RedemptionCelebrationType::Trophy:
        co_return co_await CreateAsync<TrophyRedemptionSequence>(type, data, parent, token);
    case RedemptionCelebrationType::Summary:
        co_return co_await CreateAsync<SummaryRedemptionSequence>(type, data, parent, token);
    case RedemptionCelebrationType::Upgrade:
        co_return co_await CreateAsync<UpgradeRedemptionSequence>(type, data, parent, token);
    }
    // For a value without a case GroupOf has no group either, so this logs the error and returns
    // null.
    co_return co_await CreateAsync<RedemptionSequenceStep>(type, data, parent, token);
}

void RedemptionTemplateFactory::Release(RedemptionCelebrationType type, const RedemptionStepData& data) {
    const auto [group, fallbackKey] = GroupOf(type);
    if (group) {
        group->ReleaseTemplate(data.Key, data.OverrideKey, fallbackKey);
    }
}

} // namespace Vexlin::Redemption
