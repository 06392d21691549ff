/*
 * Property fields that turn a card, or a text value, into something visible on a view: a nested
 * card, an extra object made from a template, or one of several variants. Each SetValue compares
 * with or removes what an earlier call left before it shows the new value. The numeric restrictor
 * shows nothing itself; it tests a number of the card and then either passes the card on to its
 * loader or clears that loader.
 */
#include "cards/views/CardLoaderFields.h"

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/text/EnumNames.h"
#include "ui/fields/ToggleFields.h"

namespace Vexlin::Collectibles {

namespace {

constexpr auto NO_PREFAB = "No prefab assigned to key";

// No value means that `keyType` names no known property; a property that is known but unset can
// still come back as a null Value.
std::optional<Value> ReadProperty(const CollectibleModel& card, const QString& keyType) {
    const std::optional<CollectibleModelProperty> key = ParseEnum<CollectibleModelProperty>(keyType);
    if (!key) {
        return std::nullopt;
    }
    return card.GetPropertyFieldValue(*key);
}

} // namespace

Task<TaskOutcome> CollectibleLoaderPropertyField::SetValue(Value value) {
    const CollectibleModelPtr card = value.AsObject<CollectibleModel>();
    // Checked before Cleanup, so a value that is not a card leaves the present nested card in
    // place.
    if (!card) {
        co_return TaskOutcome::Failure("Trying to load a collectible without a model");
    }
    Cleanup();
    const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
    if (!factory) {
        co_return TaskOutcome::Success();
    }
    auto data = std::make_shared<CollectibleCreationData>();
    data->EnabledInteractionLayers.clear();
    data->AllowRotation = allowRotation;
    data->Size = normalSize ? Templates::TemplateSize::Normal : Templates::TemplateSize::Small;
    collectible = factory->Create(card, data, attach.Get());
    if (collectible) {
        // Waits for the card's loading, so this task does not finish before it.
        if (const Task<Templates::PhaseOutcome> loading = collectible->LoadingTask()) {
            co_await loading;
        }
    }
    co_return TaskOutcome::Success();
}

// Does no harm when nothing is loaded, which lets SetValue call it first each time. The factory
// may be gone already; then the reference is merely dropped.
void CollectibleLoaderPropertyField::Cleanup() {
    if (collectible) {
        if (const Ref<CollectibleFactory> factory = CollectibleFactory::Instance()) {
            factory->Destroy(collectible);
        }
    }
    collectible = {};
    PropertyField::Cleanup();
}

const QHash<QString, Ref<KeyCollectiblePrefabPair>>& CollectiblePrefabLoaderPropertyField::Lookup() {
    return lookup.Get([this] { return Fields::EntriesOf<KeyCollectiblePrefabPair>(keyPairs); });
}

Task<TaskOutcome> CollectiblePrefabLoaderPropertyField::SetValue(Value value) {
    const CollectibleModelPtr card = value.AsObject<CollectibleModel>();
    if (!card) {
        co_return TaskOutcome::Failure("Trying to load a prefab without a model");
    }
    const std::optional<Value> property = ReadProperty(*card, keyType);
    if (!property || property->IsNull()) {
        co_return TaskOutcome::Failure("Invalid key");
    }
    const QString text = property->ToString();
    // Compares texts, not cards. Two cards in a row with the text "Gold" cause one Instantiate but
    // two Init calls, while a following "Silver" destroys the object and starts over.
    if (text != key) {
        Clear();
        key = text;
        const Ref<KeyCollectiblePrefabPair> pair = Lookup().value(text);
        // The default template stands in only for a text without a pair. A pair whose own template
        // is empty ends in the NO_PREFAB outcome.
        const ObjectTemplate& chosen = pair ? pair->value : defaultPrefab;
        if (!chosen) {
            co_return TaskOutcome{true, NO_PREFAB};
        }
        controller = chosen.Instantiate<CollectiblePrefabController>(attach.Get());
    }
    // Reached with no controller when the same text found no template before; the key was
    // remembered, so the search is not repeated.
    if (!controller) {
        co_return TaskOutcome{true, NO_PREFAB};
    }
    // Runs for a kept object too, because the card may be a different one with the same property
    // text.
    co_return co_await controller->Init(card, embeddedVfx.Get());
}

void CollectiblePrefabLoaderPropertyField::Clear() {
    if (controller) {
        Destroy(controller->Object());
    }
    controller = {};
    // The key must go together with the controller. If it stayed, the next SetValue with the same
    // text would skip Instantiate and find no object.
    key.clear();
}

Ref<VfxViewData> CollectiblePrefabLoaderPropertyField::GetControllerVfxView() const {
    return controller ? controller->GetVfxViewData() : Ref<VfxViewData>();
}

void CollectiblePrefabLoaderPropertyField::Activate() {
    if (controller) {
        controller->Activate();
    }
}

void CollectiblePrefabLoaderPropertyField::Reset() {
    if (controller) {
        controller->Reset();
    }
}

Task<TaskOutcome> CollectiblePrefabLoaderNumericRestrictorPropertyField::SetValue(Value value) {
    const CollectibleModelPtr card = value.AsObject<CollectibleModel>();
    if (!card) {
        co_return TaskOutcome::Failure("Trying to load a prefab without a model");
    }
    const std::optional<Value> property = ReadProperty(*card, keyType);
    // A property that is not a number is an authoring fault, and fails the call.
    const float number = property ? property->To<float>() : Value().To<float>();
    // A missing condition counts as not passed. The loader is cleared so that the object of an
    // earlier card does not stay on one that fails the test.
    if (!evaluation || !evaluation->Evaluate(number)) {
        if (loader) {
            loader->Clear();
        }
        co_return TaskOutcome::Success();
    }
    if (!loader) {
        co_return TaskOutcome::Success();
    }
    // Hands over the whole card, not the number; the loader reads the property named by its own
    // `keyType`.
    co_return co_await loader->SetValue(value);
}

const QHash<QString, Ref<KeyCollectibleVariantSettingsPair>>&
CollectibleVariantControllerPropertyField::Lookup() {
    // Every variant starts hidden; the one a value names is shown by the controller.
    return lookup.Get([this] { return Fields::EntriesOf<KeyCollectibleVariantSettingsPair>(keyPairs); },
                      [](const Ref<KeyCollectibleVariantSettingsPair>& pair) {
                          if (pair->value) {
                              pair->value->SetVisible(false);
                          }
                      });
}

Task<TaskOutcome> CollectibleVariantControllerPropertyField::SetValue(Value value) {
    const QString text = value.IsNull() ? QString() : value.ToString();
    // Fetched even when the text is empty, since the look-up's second step is what hides the
    // variants at the start.
    const auto& pairs = Lookup();
    if (currentSettingsPair) {
        // The same key again resets the variant already shown instead of running Init. For "A",
        // "B", "B", "" the steps are: Init A; hide A and Init B; Reset B; hide B.
        if (currentSettingsPair->key == text) {
            if (currentSettingsPair->value) {
                currentSettingsPair->value->Reset();
            }
            co_return TaskOutcome::Success();
        }
        if (currentSettingsPair->value) {
            currentSettingsPair->value->SetVisible(false);
        }
        // Forgotten before the search, so a text without a pair leaves no variant current.
        currentSettingsPair = {};
    }
    if (!text.isEmpty()) {
        if (const Ref<KeyCollectibleVariantSettingsPair> found = pairs.value(text)) {
            currentSettingsPair = found;
            if (controller) {
                controller->Init(found->value.Get());
            }
        }
    }
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
