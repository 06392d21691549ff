/*
 * Shows an avatar as an item made by AvatarFactory and held in avatarController until Cleanup
 * hands it back. Initialize begins with Cleanup, so a new item replaces the old one, then connects
 * the tap and, if a callback was given, lets ProcessLoading wait for the item under a cancellable
 * token. OnDestroy falls back on the same Cleanup when the owner has not called it.
 */
#include "features/profile/presentation/ProfileAvatarController.h"

#include "core/logging/VELog.h"
#include "core/utility/DebugManager.h"
#include "engine/typography/TextItem.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/customization/presentation/AvatarItems.h"

namespace Vexlin::Profile {

namespace {

QString NameOf(const Ref<SceneObject>& object) {
    return object ? object->Name() : QString();
}

} // namespace

void ProfileAvatarController::Initialize(const Customization::AvatarDefinitionPtr& avatarData,
                                         Completion completeCb, bool /*largeImage*/,
                                         const std::optional<QString>& nullNameOverride) {
    // Has to come first: it also resets the name to EmptyName and sets hasCleaned, both of which
    // are overwritten below.
    Cleanup();
    nameText.SetText(avatarData ? avatarData->Name() : nullNameOverride.value_or(Avatar::DefaultName));
    avatarController = Make(avatarData);
    // Without a factory there is no item; the name still shows, but there is no tap to connect and
    // no loading to report.
    if (avatarController) {
        avatarController->OnTap = {this, [this](const Ref<DisplayableItems::DisplayableItemController>&) {
                                       // OnClick is read at the moment of the tap, so a handler
                                       // assigned after Initialize works too.
                                       if (OnClick) {
                                           OnClick();
                                       }
                                   }};
        if (completeCb) {
            cancellationTokenSource.emplace();
            ProcessLoading(std::move(completeCb), cancellationTokenSource->Token());
        }
    }
    hasCleaned = false;
}

void ProfileAvatarController::Cleanup() {
    if (cancellationTokenSource) {
        // Cancelled before the item goes back, so a ProcessLoading still waiting on it does not
        // report.
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.reset();
    nameText.SetText(EmptyName);
    if (avatarController) {
        // The handler captures this object, so it is removed before the item passes to the
        // factory.
        avatarController->OnTap = {};
        if (const Ref<Customization::AvatarFactory> factory = Customization::AvatarFactory::Instance()) {
            factory->Destroy(avatarController);
        }
    }
    avatarController = {};
    hasCleaned = true;
}

void ProfileAvatarController::ShowEmpty() {
    Cleanup();
    avatarController = Make(nullptr);
}

void ProfileAvatarController::ToggleInteractability(bool interactable) {
    if (avatarController) {
        avatarController->EnableInteraction(DisplayableItems::InteractionLayer::Whole, interactable);
    }
}

void ProfileAvatarController::OnDestroy() {
    // Skipped while the application quits, when a missed Cleanup needs no warning.
    if (!hasCleaned && !DebugManager::ApplicationQuitting()) {
        const Ref<SceneObject> parent = Object() ? Object()->Parent() : nullptr;
        const Ref<SceneObject> grandparent = parent ? parent->Parent() : nullptr;
        // Two parent names help to find the object in the scene. A missing level leaves its name
        // empty, as in "/Row/Avatar" without a grandparent.
        VELog::LogWarning("Looks like you missed an explicit ProfileAvatarController.Cleanup() method call, "
                          "cleaned automatically! Object: " +
                          NameOf(grandparent) + "/" + NameOf(parent) + "/" + NameOf(Object()));
        Cleanup();
    }
    OnClick = {};
}

std::shared_ptr<DisplayableItems::DisplayableItemCreationData> ProfileAvatarController::CreationData() {
    // The same data object serves each call, so the layers are emptied first; otherwise Whole
    // would be appended again every time.
    cachedCreationData->EnabledInteractionLayers.clear();
    if (canInteract) {
        cachedCreationData->EnabledInteractionLayers.append(DisplayableItems::InteractionLayer::Whole);
    }
    cachedCreationData->Size = normalSize ? Templates::TemplateSize::Normal : Templates::TemplateSize::Small;
    return cachedCreationData;
}

Ref<Customization::AvatarController>
ProfileAvatarController::Make(const Customization::AvatarDefinitionPtr& definition) {
    const Ref<Customization::AvatarFactory> factory = Customization::AvatarFactory::Instance();
    if (!factory) {
        return {};
    }
    // Without a definition the family shows its empty avatar.
    const auto shown = std::const_pointer_cast<Customization::AvatarCustomizationDefinition>(
        definition ? definition : Customization::AvatarCustomizationDefinition::Empty());
    // The item goes under `attach` when that is set, otherwise under this component's own object.
    return factory->Create(shown, CreationData(), attach ? attach.GetRef() : Ref<QObject>(Object()));
}

Task<> ProfileAvatarController::ProcessLoading(Completion completeCb, CancellationToken token) {
    // A local reference, because avatarController may be replaced or cleared during the await.
    const Ref<Customization::AvatarController> item = avatarController;
    if (!item) {
        co_return;
    }
    const Templates::PhaseOutcome loaded = co_await item->LoadingTask();
    // Reports only if this load is still wanted and the item really finished; success itself is
    // passed on as the callback's argument.
    if (!token.IsCancelled() && item && item->FinishedLoading()) {
        completeCb(loaded.success);
    }
}

} // namespace Vexlin::Profile
