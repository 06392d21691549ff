/*
 * Shows a claim's unlocked avatars one at a time, driven by a state machine in EnterState. Play
 * enters Init, where LoadAvatars fetches definitions and pictures, and its end leads to
 * SetupCustomization. From there each avatar goes through OpenCustomization and CloseCustomization
 * and back to setup, with customizationIndex one higher, until none is left and Exit completes the
 * sequence. Taps come in through Skip, and closing timelines report to OnClosingTimelineDone.
 * Reset cancels a load in progress and gives back its textures, so a coroutine from an earlier run
 * has to check its token after every wait.
 */
#include "features/redemption/presentation/unlocks/CustomizationCelebrationSequence.h"

#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "ui/directors/DirectorSet.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Redemption {

using Customization::AvatarCustomizationDefinition;
using Customization::AvatarDefinitionPtr;

// The data.

CustomizationCelebrationData::CustomizationCelebrationData(
    std::optional<CustomizationUnlockMap> customizations, const QString& theme)
    : Customizations(std::move(customizations)) {
    // Without avatars no group is added, and Play goes straight to Exit.
    if (!HasAvatars()) {
        return;
    }
    using Sequence = CustomizationCelebrationSequence;
    DirectorySetGroups.Set(
        Sequence::AVATAR_GROUP_KEY,
        {theme,
         {Sequence::CAMERA_IN_KEY, Sequence::CAMERA_OUT_KEY, Sequence::BG_OPEN_KEY, Sequence::BG_CLOSE_KEY,
          Sequence::CUSTOMIZATION_SHOW_KEY, Sequence::CUSTOMIZATION_HIDE_KEY, Sequence::INFO_SHOW_KEY,
          Sequence::INFO_HIDE_KEY}});
}

bool CustomizationCelebrationData::HasAvatars() const {
    return !AvatarIds().isEmpty();
}

QStringList CustomizationCelebrationData::AvatarIds() const {
    if (!Customizations) {
        return {};
    }
    // Two things can be missing: the type may have no entry, which gives a null pointer, or its
    // entry may hold no list. Both count as no avatars.
    const std::optional<QStringList>* avatars = Customizations->Find(AVATAR_TYPE);
    return avatars && *avatars ? **avatars : QStringList();
}

// The model.

TexturePtr CustomizationCelebrationAvatar::DefaultTexture() {
    // The picture is loaded on first use and then kept. With no path authored the result stays
    // null.
    if (!loadedDefault && !defaultTexture.isEmpty()) {
        loadedDefault = Texture::Load(defaultTexture);
    }
    return loadedDefault;
}

void CustomizationCelebrationAvatar::SetTexture(TexturePtr texture) {
    // A null texture, such as the stored result of a fetch that brought none, is replaced by the
    // default one.
    if (!texture) {
        EngineLog::Warning("Texture is null, attempting to set to default");
        texture = DefaultTexture();
    }
    ApplyTexture(meshRenderer, texture);
    for (const Ref<Renderer>& renderer : optionMeshRenderers) {
        ApplyTexture(renderer, texture);
    }
}

void CustomizationCelebrationAvatar::SetToDefaultTexture() {
    SetTexture(DefaultTexture());
}

void CustomizationCelebrationAvatar::ApplyTexture(const Ref<Renderer>& renderer,
                                                  const TexturePtr& texture) const {
    if (!renderer) {
        EngineLog::Warning("Attempting to apply a texture on a null mesh!");
        return;
    }
    if (materialIndex > 0 && materialIndex < renderer->MaterialCount()) {
        if (const Ref<Material> material = renderer->GetMaterial(materialIndex)) {
            material->SetMainTexture(texture);
            return;
        }
    }
    // Reached when the index gives no material, so the texture still lands on the main one.
    EngineLog::Warning("Invalid material index, setting main material!");
    if (const Ref<Material> material = renderer->GetMaterial()) {
        material->SetMainTexture(texture);
    }
}

void CustomizationCelebrationInfoView::SetTitle(const QString& text) {
    title->SetText(text);
}

// The sequence.

void CustomizationCelebrationSequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                                            OwnedCallback<> iterateCb) {
    // Reset drops the data and both views, so it has to come before the new data is stored and
    // before the base class sets up. The data is copied, so the sequence does not depend on the
    // caller's object staying alive.
    Reset();
    if (const auto* own = dynamic_cast<const CustomizationCelebrationData*>(&data)) {
        customizationData = std::make_shared<CustomizationCelebrationData>(*own);
    }
    DirectorSetSequence::Init(data, std::move(completeCb), std::move(iterateCb));
}

void CustomizationCelebrationSequence::ViewAdded(const Ref<SceneObject>& view, const QString& /*groupKey*/,
                                                 const QString& /*setKey*/) {
    if (const auto model = view->GetComponent<CustomizationCelebrationAvatar>()) {
        avatar = model;
    } else if (const auto panel = view->GetComponent<CustomizationCelebrationInfoView>()) {
        infoView = panel;
    }
}

void CustomizationCelebrationSequence::Play() {
    EnterState(customizationData && customizationData->HasAvatars() ? SequenceState::Init
                                                                    : SequenceState::Exit);
}

void CustomizationCelebrationSequence::Skip() {
    // The first tap on an avatar that is still coming in jumps to the moment it is fully shown,
    // and the next one closes it. A tap during closing moves on without waiting for the timelines.
    // In the other states, such as while loading, a tap does nothing.
    if (state == SequenceState::OpenCustomization) {
        const Ref<DirectorSet> show = GetDirectorSet(AVATAR_GROUP_KEY, CUSTOMIZATION_SHOW_KEY);
        const auto pending = show ? show->GetActiveEvent(CUSTOMIZATION_SHOWN_EVENT_KEY) : std::nullopt;
        if (pending) {
            // The avatar is shown in full at once and its name comes in.
            PlayDirector(AVATAR_GROUP_KEY, CUSTOMIZATION_SHOW_KEY, pending->Time, {}, {ShownCallback()});
            return;
        }
        EnterState(SequenceState::CloseCustomization);
    } else if (state == SequenceState::CloseCustomization) {
        ++customizationIndex;
        EnterState(SequenceState::SetupCustomization);
    }
}

void CustomizationCelebrationSequence::EnterState(SequenceState next) {
    // The state is set before its handler runs because handlers may enter a further state
    // themselves: SetupCustomization goes on to OpenCustomization within this same call.
    state = next;
    switch (next) {
    case SequenceState::None:
        break;
    case SequenceState::Init:
        loadingTask = LoadAvatars(runSource.Token());
        PlayDirector(AVATAR_GROUP_KEY, CAMERA_IN_KEY);
        PlayDirector(AVATAR_GROUP_KEY, BG_OPEN_KEY);
        break;
    case SequenceState::SetupCustomization:
        SetupCustomization();
        break;
    case SequenceState::OpenCustomization:
        OpenCustomization();
        break;
    case SequenceState::CloseCustomization:
        CloseCustomization();
        break;
    case SequenceState::Exit:
        StopDirector(AVATAR_GROUP_KEY, BG_CLOSE_KEY);
        Complete();
        break;
    }
}

// The token is taken by value and stays tied to its own run, even after Reset has put a new source
// in runSource.
Task<> CustomizationCelebrationSequence::LoadAvatars(CancellationToken run) {
    loading = LoadingManager::ShowFullScreenLoadingScreen();
    // The ids are copied before the first wait, as Reset may drop customizationData in the
    // meantime.
    const QStringList ids = customizationData->AvatarIds();
    Customization::CustomizationOptionsPtr options;
    if (const auto manager = Customization::CustomizationManager::Instance()) {
        options = co_await manager->FetchOptionsAsync(
            Customization::CustomizationOptions::IdsByType{{CustomizationCelebrationData::AVATAR_TYPE, ids}},
            run);
    }
    // After a Reset the members belong to the next run. Going on would overwrite its definitions
    // and change its state.
    if (run.IsCancelled()) {
        co_return;
    }
    avatarDefinitions.clear();
    for (const QString& id : ids) {
        // An id that the options do not know has nothing to show: it is left out.
        if (const AvatarDefinitionPtr definition =
                options ? options->Get<AvatarCustomizationDefinition>(id) : nullptr) {
            avatarDefinitions.append(definition);
        }
    }
    // The loop runs over a copy, since a Reset during a fetch clears avatarDefinitions.
    for (const AvatarDefinitionPtr& definition : QList(avatarDefinitions)) {
        const QString key = definition->ImageLarge();
        // Without a picture the model shows its default one.
        if (key.isEmpty() || avatarTextures.contains(key)) {
            continue;
        }
        // Each fetch gets its own source, kept in cancellationTokens so that Reset can cancel it.
        const CancellationSource source;
        cancellationTokens.append(source);
        const QString url = URLs::GetProfileAvatarImageUrl(key);
        const TextureResult result =
            co_await TextureManager::Instance()->FetchTextureAsync(url, source.Token(), true);
        // Reset has already emptied avatarTextures by now, so a texture arriving late is not
        // covered by ReleaseTextures and has to be freed here. The overlay is left alone: Reset
        // has hidden it, and a newer run may be showing its own.
        if (source.IsCancelled() || run.IsCancelled()) {
            if (result.Texture) {
                TextureManager::Instance()->FreeTexture(url, result.Texture, true);
            }
            co_return;
        }
        // The key is stored even when the texture is null, so avatars sharing a picture do not
        // fetch it again.
        avatarTextures.insert(key, result.Texture);
    }
    loading.Hide();
    EnterState(SequenceState::SetupCustomization);
}

void CustomizationCelebrationSequence::SetupCustomization() {
    // With two avatars, indexes 0 and 1 are shown, and index 2 goes on to close the background.
    if (customizationIndex < AvatarCount()) {
        StopDirectors(CustomizationKeys() + InfoKeys());
        if (avatar) {
            // The default given here covers only a key that was not stored; a stored null is
            // handled in SetTexture.
            avatar->SetTexture(avatarTextures.value(CurrentAvatarImageKey(), avatar->DefaultTexture()));
        }
        if (infoView) {
            infoView->SetTitle(CurrentAvatarName());
        }
        EnterState(SequenceState::OpenCustomization);
        return;
    }
    StopDirector(AVATAR_GROUP_KEY, BG_OPEN_KEY);
    const bool closing = PlayDirector(AVATAR_GROUP_KEY, BG_CLOSE_KEY, 0,
                                      OwnedCallback<>(this, [this] { EnterState(SequenceState::Exit); }));
    // When the closing timeline does not start, its callback cannot be relied on to end the
    // sequence, so Exit is entered directly.
    if (!closing) {
        EnterState(SequenceState::Exit);
    }
}

void CustomizationCelebrationSequence::OpenCustomization() {
    if (onIterate) {
        onIterate();
    }
    // The end of this timeline has no callback: the avatar stays on screen until Skip moves on.
    // Only the event inside it is listened to, and that brings in the name.
    PlayDirector(AVATAR_GROUP_KEY, CUSTOMIZATION_SHOW_KEY, 0, {}, {ShownCallback()});
}

DirectorTimelineEventCallback CustomizationCelebrationSequence::ShownCallback() {
    return {CUSTOMIZATION_SHOWN_EVENT_KEY,
            OwnedCallback<>(this, &CustomizationCelebrationSequence::ShowInfo)};
}

void CustomizationCelebrationSequence::ShowInfo() {
    PlayDirector(AVATAR_GROUP_KEY, INFO_SHOW_KEY);
}

void CustomizationCelebrationSequence::CloseCustomization() {
    StopDirectors(CustomizationKeys() + InfoKeys());
    // The count is set before either timeline starts, so an end reported at once is counted too.
    // It goes from 2 to 1 to 0, and the second end moves on.
    closeCount = 2;
    const OwnedCallback<> done(this, &CustomizationCelebrationSequence::OnClosingTimelineDone);
    PlayDirector(AVATAR_GROUP_KEY, CUSTOMIZATION_HIDE_KEY, 0, done);
    PlayDirector(AVATAR_GROUP_KEY, INFO_HIDE_KEY, 0, done);
}

void CustomizationCelebrationSequence::OnClosingTimelineDone() {
    --closeCount;
    // If a tap has already moved on, the state is no longer CloseCustomization, and a late end
    // does not skip an avatar.
    if (closeCount <= 0 && state == SequenceState::CloseCustomization) {
        ++customizationIndex;
        EnterState(SequenceState::SetupCustomization);
    }
}

QString CustomizationCelebrationSequence::CurrentAvatarImageKey() const {
    // An index outside the list gives a null definition, and so an empty key.
    const AvatarDefinitionPtr definition = avatarDefinitions.value(customizationIndex);
    return definition ? definition->ImageLarge() : QString();
}

QString CustomizationCelebrationSequence::CurrentAvatarName() const {
    const AvatarDefinitionPtr definition = avatarDefinitions.value(customizationIndex);
    return definition ? definition->Name() : QString();
}

void CustomizationCelebrationSequence::ReleaseTextures() {
    if (const auto textures = TextureManager::Instance()) {
        // The URL is built from the key just as it was for the fetch, so each texture is given
        // back under the address it was requested with. A picture shared by several avatars has
        // one entry and is freed once.
        for (auto it = avatarTextures.cbegin(); it != avatarTextures.cend(); ++it) {
            if (it.value()) {
                textures->FreeTexture(URLs::GetProfileAvatarImageUrl(it.key()), it.value(), true);
            }
        }
    }
    avatarTextures.clear();
}

void CustomizationCelebrationSequence::Reset() {
    customizationData.reset();
    state = SequenceState::None;
    customizationIndex = 0;
    avatarDefinitions.clear();
    avatar = {};
    infoView = {};
    ReleaseTextures();
    for (const CancellationSource& source : cancellationTokens) {
        source.Cancel();
    }
    cancellationTokens.clear();
    // The old source is cancelled before it is replaced; otherwise a load still running would keep
    // a live token and carry on into the next run.
    runSource.Cancel();
    runSource = CancellationSource();
    // A run reset while it loads gives the overlay back at once, not at the overlay's time-out.
    loading.Hide();
    DirectorSetSequence::Reset();
}

} // namespace Vexlin::Redemption
