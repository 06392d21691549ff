/*
 * Builds setters out of other setters: a group runs its children in turn, while a selecting setter
 * picks one child from the card's effect data and forwards to it. Children are driven through
 * their public `GetUpdateTypes`, `ApplyAsync` and `Cleanup`, so each keeps its own cache and
 * cancellation. Subclasses of `ShaderSelectSetter` supply only `SelectSetter`, which answers with
 * a setter, with nothing, or with an error text. The choice is remembered so that later updates
 * and the reset reach the same child.
 */
#include "cards/effects/setters/ShaderCompositeSetters.h"

#include "cards/collectibles/CollectibleVfx.h"
#include "cards/effects/setters/ShaderValueSetters.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

Task<UpdateTypeSetPtr> ShaderGroupSetter::GatherUpdateTypes(CollectibleVfxDataPtr groupData) {
    if (!childUpdateTypes) {
        // Filled locally and stored only when complete, so a call that comes in during a wait
        // never sees half a union.
        auto gathered = std::make_shared<UpdateTypeSet>();
        for (const Ref<BaseShaderSetter>& child : setters.Items()) {
            if (!child) {
                continue;
            }
            const UpdateTypeSetPtr types = co_await child->GetUpdateTypes(groupData);
            gathered->unite(*types);
        }
        if (!childUpdateTypes) {
            childUpdateTypes = gathered;
        }
    }
    co_return childUpdateTypes;
}

Task<TaskOutcome> ShaderGroupSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                           CancellationToken cancellationToken) {
    QStringList errors;
    bool allSucceeded = true;
    for (const Ref<BaseShaderSetter>& child : setters.Items()) {
        if (!child) {
            continue;
        }
        // One child finishes before the next starts. Cancellation leaves the remaining children
        // unapplied, but a failure does not stop them.
        const TaskOutcome outcome = co_await child->ApplyAsync(setterData, groupData, cancellationToken);
        if (cancellationToken.IsCancelled()) {
            co_return TaskOutcome::Cancelled();
        }
        if (!outcome.success) {
            // Kept apart from the error list because a child can fail without a text.
            allSucceeded = false;
            if (!outcome.error.isEmpty()) {
                errors.append(outcome.error);
            }
        }
    }
    // A child that failed makes the group fail, so that the owner's result does not hide it.
    co_return allSucceeded ? TaskOutcome::Success() : TaskOutcome::Failure(errors.join(", "));
}

bool ShaderGroupSetter::SetterUpdate(const ShaderSetterData& setterData,
                                     const CollectibleVfxDataPtr& groupData) {
    bool wrote = false;
    for (const Ref<BaseShaderSetter>& child : setters.Items()) {
        if (!child) {
            return false;
        }
        // The child's call stands left of `||` so that it runs even when an earlier child has
        // already written; swapped, the later children would be skipped.
        wrote = child->SetterUpdate(setterData, groupData) || wrote;
    }
    return wrote;
}

void ShaderGroupSetter::Reset() {
    // Cancels the group's own token first, which the children's applications are linked to, and
    // then cleans up the children.
    ShaderSetter::Reset();
    for (const Ref<BaseShaderSetter>& child : setters.Items()) {
        if (child) {
            child->Cleanup();
        }
    }
}

UpdateTypeSetPtr ShaderSelectSetter::EmptyUpdateList() {
    // One set shared by all selecting setters, so it must not be changed by whoever receives it.
    static const UpdateTypeSetPtr empty = std::make_shared<UpdateTypeSet>();
    return empty;
}

Task<UpdateTypeSetPtr> ShaderSelectSetter::GatherUpdateTypes(CollectibleVfxDataPtr groupData) {
    // Update types can be asked for before the setter is applied, so the choice may be made here.
    // A selection error is dropped at this point; `Apply` selects again and reports it.
    if (!selectedSetter) {
        const Selection selection = co_await SelectSetter(groupData);
        selectedSetter = selection.setter;
    }
    if (!selectedSetter) {
        // Without a choice there is nothing to update, with or without `skipIfNotFound`.
        co_return EmptyUpdateList();
    }
    co_return co_await selectedSetter->GetUpdateTypes(groupData);
}

Task<TaskOutcome> ShaderSelectSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                            CancellationToken cancellationToken) {
    // Selects afresh even if a choice exists, so the child follows the data of this application.
    const Selection selection = co_await SelectSetter(groupData);
    if (selection.error) {
        co_return TaskOutcome::Failure(*selection.error);
    }
    selectedSetter = selection.setter;
    // No setter and no error is a valid result, such as an unset `failSetter`: nothing is written
    // and the application succeeds.
    if (!selectedSetter) {
        co_return TaskOutcome::Success();
    }
    const TaskOutcome outcome = co_await selectedSetter->ApplyAsync(setterData, groupData, cancellationToken);
    if (cancellationToken.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    co_return outcome.success ? TaskOutcome::Success() : TaskOutcome::Failure(outcome.error);
}

bool ShaderSelectSetter::SetterUpdate(const ShaderSetterData& setterData,
                                      const CollectibleVfxDataPtr& groupData) {
    return selectedSetter && selectedSetter->SetterUpdate(setterData, groupData);
}

void ShaderSelectSetter::Reset() {
    ShaderSetter::Reset();
    // The child is cleaned up before the reference goes, since afterwards nothing here would lead
    // to it.
    if (selectedSetter) {
        selectedSetter->Cleanup();
    }
    selectedSetter = nullptr;
}

Task<ShaderSelectSetter::Selection> ShaderPassFailSetter::SelectSetter(CollectibleVfxDataPtr groupData) {
    const VfxDataModel* data = VfxDataOf(groupData);
    if (!data) {
        co_return Selection{nullptr, TypeName() + ": No Group Data Found"};
    }
    const Vexlin::Value* entry = data->TryGetAttributeEntry(attributeKey);
    // Missing effect data is an error, but a missing attribute is an ordinary "no" under every
    // condition.
    if (!entry) {
        co_return Selection{failSetter.Get(), std::nullopt};
    }
    // An attribute holding false picks `successSetter` under `AttributeExists`, where presence is
    // enough, and `failSetter` under `AttributeBool`.
    switch (condition) {
    case ConditionType::AttributeExists:
        co_return Selection{successSetter.Get(), std::nullopt};
    case ConditionType::AttributeBool: {
        // A value of another kind is no true flag.
        const bool passed = entry->TryTo<bool>().value_or(false);
        co_return Selection{passed ? successSetter.Get() : failSetter.Get(), std::nullopt};
    }
    case ConditionType::AttributeString: {
        // The text must match exactly, including case: "Gold" does not pass for "gold".
        const bool passed = entry->IsText() && entry->To<QString>() == conditionStringCompareValue;
        co_return Selection{passed ? successSetter.Get() : failSetter.Get(), std::nullopt};
    }
    }
    // Reached when `condition` holds a number outside the cases above.
    co_return Selection{failSetter.Get(), std::nullopt};
}

void ShaderStringSelectionSetter::InitDictionary() {
    if (setterLookup) {
        return;
    }
    setterLookup.emplace();
    for (const Ref<KeySetterPair>& pair : setterList) {
        // The first pair of a key wins and later ones are ignored without a log line.
        if (pair && !setterLookup->contains(pair->key)) {
            setterLookup->insert(pair->key, pair->value.Get());
        }
    }
}

Task<ShaderSelectSetter::Selection>
ShaderStringSelectionSetter::SelectSetter(CollectibleVfxDataPtr groupData) {
    InitDictionary();
    const VfxDataModel* data = VfxDataOf(groupData);
    if (!data) {
        co_return Selection{nullptr, QString("ShaderStringSelectionSetter: No Group Data Found")};
    }
    QString text;
    // A missing attribute, a null text and a text without a pair all end at `defaultSetter`. With
    // pairs "a" and "b", the text "c" selects the default.
    if (data->TryGetAttributeValue<QString>(attributeKey, text, QString()) && !text.isNull() &&
        setterLookup->contains(text)) {
        co_return Selection{setterLookup->value(text), std::nullopt};
    }
    co_return Selection{defaultSetter.Get(), std::nullopt};
}

void ShaderStringSelectionSetter::Reset() {
    ShaderSelectSetter::Reset();
    // Dropped so that the next selection builds the lookup from `setterList` again.
    setterLookup.reset();
}

} // namespace Vexlin::Collectibles
