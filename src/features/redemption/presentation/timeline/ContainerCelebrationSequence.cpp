/*
 * Plays the opening of claimed containers as a state machine driven by timeline callbacks and host
 * taps. The data constructor first works out which timeline sets and card effects are needed; Play
 * then loads the container art and runs setup, opening, cards and closing for one container after
 * another. Two indexes, for the container and for its card, say where the sequence stands, and the
 * models, rigs and timelines are looked up by the current container's group key. Init must come
 * before Play, and Reset drops the data, views, cards, textures and pending downloads.
 */
#include "features/redemption/presentation/timeline/ContainerCelebrationSequence.h"

#include "cards/items/DisplayableItemAction.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "core/logging/VELog.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Transform.h"
#include "engine/text/Format.h"
#include "ui/directors/DirectorSet.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Redemption {

using Collectibles::CollectibleController;
using Collectibles::CollectibleModelPtr;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;

namespace {

// Does nothing without a gyroscope manager. The Init state turns the gyro on and Reset turns it
// off, both with the sequence as holder.
void EnableGyro(bool enabled, QObject* holder) {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->EnableGyro(enabled, holder);
    }
}

} // namespace

const QStringList ContainerCelebrationSequence::CAMERA_KEYS{CAMERA_IN_KEY, CAMERA_OUT_KEY};
const QStringList ContainerCelebrationSequence::BG_KEYS{BG_OPEN_KEY, BG_CLOSE_KEY};
const QStringList ContainerCelebrationSequence::CONTAINER_KEYS{CONTAINER_OPEN_KEY, CONTAINER_CLOSE_KEY};
const QStringList ContainerCelebrationSequence::COLLECTIBLE_RIG_KEYS{
    COLLECTIBLE_RIG_SHOW_KEY, COLLECTIBLE_RIG_NEXT_KEY, COLLECTIBLE_RIG_HIDE_KEY};
// These are whole groups, not set keys inside a container's group, so they are stopped with
// StopDirectorGroups rather than StopDirectors.
const QStringList ContainerCelebrationSequence::FX_GROUP_KEYS{COLLECTIBLE_FX_GROUP, PARALLEL_FX_GROUP,
                                                              STATUS_FX_GROUP};

// The data.

ContainerCelebrationData::ContainerCelebrationData(QList<ContainerDataPtr> containers, const QString& theme)
    : ContainerData(std::move(containers)) {
    using Sequence = ContainerCelebrationSequence;
    DirectorySetGroups.Clear();
    for (const ContainerDataPtr& container : ContainerData) {
        // A null container still gets an empty row, so that the rows keep the same indexes as
        // ContainerData.
        QList<int>& counts = ContainerCardCounts.emplace_back();
        for (const CollectibleModelPtr& card :
             container ? container->Collectibles : QList<CollectibleModelPtr>()) {
            // The hash starts a new card at 0, so its first copy gets 1. A card that comes once in
            // container 0 and twice in container 1 gets 1, then 2 and 3, and its total ends at 3.
            counts.append(++CardCountsByCard[card ? card->Id() : QString()]);
        }
    }
    // This needs a second pass, because the number of later copies is known only once the totals
    // cover all containers.
    for (qsizetype c = 0; c < ContainerData.size(); ++c) {
        const ContainerDataPtr& container = ContainerData[c];
        if (!container) {
            continue;
        }
        // Containers with the same key share one group, which is set up only once.
        if (!DirectorySetGroups.Contains(container->ContainerKey)) {
            DirectorySetGroups.Set(container->ContainerKey,
                                   {theme, Sequence::CAMERA_KEYS + Sequence::BG_KEYS +
                                               Sequence::CONTAINER_KEYS + Sequence::COLLECTIBLE_RIG_KEYS});
        }
        for (qsizetype i = 0; i < container->Collectibles.size(); ++i) {
            const CollectibleModelPtr& card = container->Collectibles[i];
            // Total minus running number: with three copies the first has 2 later ones, the second
            // 1 and the last 0. OnCollectibleShown repeats this sum when it plays the effects, so
            // both must stay alike or a key is played that was not requested here.
            const int later =
                CardCountsByCard.value(card ? card->Id() : QString()) - ContainerCardCounts[c][i];
            DirectorSetSequence::AttemptToAddKeys(Sequence::GetFxKeys(card, later), DirectorySetGroups);
        }
    }
}

// The container model, its materials, the rig and the tinted effects.

const QHash<QString, Material*>& ContainerCelebrationMaterialMap::Lookup() {
    // The map is kept after the first call, so pairs added to the list later are not found.
    if (!lookup) {
        lookup.emplace();
        for (const Ref<MaterialPair>& pair : materials) {
            if (pair) {
                lookup->insert(pair->key, pair->material);
            }
        }
    }
    return *lookup;
}

// Writes into the material that the renderer has at this moment. SetMaterial therefore has to come
// first, since a material set afterwards brings its own main texture.
void ContainerCelebrationModel::SetTexture(const TexturePtr& texture) {
    if (!texture) {
        VELog::LogWarning("Texture is null, attempting to set to default");
        SetToDefaultTexture();
        return;
    }
    meshRenderer->GetMaterial()->SetMainTexture(texture);
}

// Without an authored default the model keeps the texture it has, which may be the previous
// container's.
void ContainerCelebrationModel::SetToDefaultTexture() {
    if (!defaultTexture.isEmpty()) {
        meshRenderer->GetMaterial()->SetMainTexture(Texture::Load(defaultTexture));
    }
}

void ContainerCelebrationModel::SetMaterial(const QString& materialKey) {
    if (!materials) {
        return;
    }
    // An unknown key and a pair without a material both give null here, and both fall back to the
    // default.
    if (Material* const material = materials->Lookup().value(materialKey)) {
        meshRenderer->SetMaterial(Ref<Material>(material));
        return;
    }
    VELog::LogWarning(
        Format("Could not find material with key [{0}], attempting to set to default", materialKey));
    SetToDefaultMaterial();
}

// Leaves the current material in place, without a warning, when no default is authored or its key
// is not in the map.
void ContainerCelebrationModel::SetToDefaultMaterial() {
    if (!materials || defaultMaterialKey.isEmpty()) {
        return;
    }
    if (Material* const material = materials->Lookup().value(defaultMaterialKey)) {
        meshRenderer->SetMaterial(Ref<Material>(material));
    }
}

void ContainerCelebrationRig::AttachToPoint(const Ref<SceneObject>& rectTransform, int index) {
    if (!rectTransform || index < 0 || index >= attachPoints.size() || !attachPoints[index]) {
        VELog::LogError("Invalid attach point index!");
        return;
    }
    const Ref<RectTransform> place = RectTransform::Of(rectTransform);
    // The parent changes first, because the local scale, rotation and position set below are
    // relative to the new parent.
    rectTransform->SetParent(attachPoints[index]);
    place->SetLocalScale(Vector2(1, 1));
    place->SetLocalEulerAngles(Vector3(0, 0, 0));
    place->SetLocalPosition(Vector2(0, 0));
}

void TintGroup::ApplyColor(Color color) {
    // The opacity of the incoming colour is dropped for the group's own: (1, 0.5, 0, 1) with an
    // alpha of 0.4 becomes (1, 0.5, 0, 0.4).
    const QColor tint = Color(color.r, color.g, color.b, alpha).ToQColor();
    for (const Ref<SceneObject>& graphic : tintableGraphics) {
        if (graphic) {
            // The property is set by name, so one tint reaches different kinds of graphics without
            // a common type.
            graphic->setProperty("color", tint);
        }
    }
    for (const Ref<ParticleSystem>& particles : tintableParticles) {
        if (particles) {
            particles->setProperty("startColor", tint);
        }
    }
}

void ContainerCollectibleFx::SetColor(Color color) {
    for (const Ref<TintGroup>& group : tintGroups) {
        if (group) {
            group->ApplyColor(color);
        }
    }
}

// Effect keys.

DirectorSetSequence::SetKeys ContainerCelebrationSequence::GetFxKeys(const CollectibleModelPtr& collectible,
                                                                     int duplicateCount) {
    SetKeys keys;
    if (!collectible) {
        return keys;
    }
    // The owned count already includes the claim: only the copy that made it 1 is the user's first.
    if (collectible->OwnedCount() - duplicateCount == 1) {
        // With an owned count of 3 and two later copies, 3 - 2 = 1, so this copy is new; the next
        // one gives 3 - 1 = 2 and is not. If the user already had one before the claim, the count
        // is 4 and the first copy gives 2.
        AttemptToAddKey(STATUS_FX_GROUP, NEW_COLLECTIBLE_KEY, keys);
    }
    if (const auto parallel = collectible->Parallel()) {
        // The parallel's name is itself the set key, so a timeline must be registered under
        // exactly that name to play.
        AttemptToAddKey(PARALLEL_FX_GROUP, parallel->Name(), keys);
    }
    for (const QString& effect : collectible->CelebrationEffects()) {
        if (!effect.isEmpty()) {
            AttemptToAddKey(COLLECTIBLE_FX_GROUP, effect, keys);
        }
    }
    return keys;
}

// Cards without a parallel get white, so a tint left by an earlier card is overwritten when their
// effects play.
Color ContainerCelebrationSequence::GetFxColor(const CollectibleModelPtr& collectible) {
    const auto parallel = collectible ? collectible->Parallel() : nullptr;
    return parallel ? parallel->GetColor() : Color(1, 1, 1, 1);
}

// The contract.

void ContainerCelebrationSequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                                        OwnedCallback<> iterateCb) {
    // Reset has to run before the data is stored, because it clears containerData. The data is
    // copied, so the caller's object need not outlive the call. Data of another type leaves
    // containerData empty, and Play then goes straight to Exit.
    Reset();
    if (const auto* containers = dynamic_cast<const ContainerCelebrationData*>(&data)) {
        containerData = *containers;
    }
    DirectorSetSequence::Init(data, std::move(completeCb), std::move(iterateCb));
}

// Models and rigs are kept one per group, and a later view of the same kind replaces the earlier
// one. The tinted effects are a single reference for all groups, so the last one added is used.
void ContainerCelebrationSequence::ViewAdded(const Ref<SceneObject>& view, const QString& groupKey,
                                             const QString& setKey) {
    if (const Ref<ContainerCelebrationModel> model = view->GetComponent<ContainerCelebrationModel>()) {
        containerViews.insert(groupKey, model);
    } else if (const Ref<ContainerCelebrationRig> rig = view->GetComponent<ContainerCelebrationRig>()) {
        containerRigs.insert(groupKey, rig);
    } else if (const Ref<ContainerCollectibleFx> fx = view->GetComponent<ContainerCollectibleFx>()) {
        parallelFx = fx;
    }
}

void ContainerCelebrationSequence::Play() {
    SetState(containerData && ContainerCount() > 0 ? SequenceState::Init : SequenceState::Exit);
}

void ContainerCelebrationSequence::Reset() {
    // Cleared first, so that code resuming after the reset can tell from the state that there is
    // nothing left to play.
    state = SequenceState::None;
    collectibleContainerIndex = 0;
    collectibleIndex = 0;
    ClearCollectibles();
    containerViews.clear();
    containerRigs.clear();
    parallelFx = nullptr;
    if (const auto textures = TextureManager::Instance()) {
        for (auto entry = containerTextures.cbegin(); entry != containerTextures.cend(); ++entry) {
            // A download that brought no texture is stored as null and has nothing to free.
            if (entry.value()) {
                textures->FreeTexture(URLs::GetOpeningCelebrationImageUrl(entry.key()), entry.value(), true);
            }
        }
    }
    containerTextures.clear();
    // The list is emptied before the cancelling starts, so nothing that a cancellation sets off
    // can change the list being walked.
    for (const CancellationSource& download : std::exchange(cancellationTokens, {})) {
        download.Cancel();
    }
    EnableGyro(false, this);
    containerData.reset();
    DirectorSetSequence::Reset();
}

// Taps count only while a container opens, shows its cards or closes; during loading and after the
// end they do nothing.
void ContainerCelebrationSequence::Skip() {
    switch (state) {
    case SequenceState::CloseContainer:
        // The closing timelines are not waited for.
        NextContainer();
        break;
    case SequenceState::ShowCollectible:
        ShowNextCollectible();
        break;
    case SequenceState::OpenContainer: {
        // The state stays OpenContainer after the first card has arrived. One tap can thus jump
        // ahead to the arrival, and the next, with no arrival pending, moves on to the second
        // card.
        const Ref<DirectorSet> open = GetDirectorSet(CurrentContainerGroup(), CONTAINER_OPEN_KEY);
        const auto pending = open ? open->GetActiveEvent(COLLECTIBLE_SHOWN_EVENT_KEY) : std::nullopt;
        if (pending) {
            // The first card arrives at once.
            open->Play(pending->Time, {}, {{COLLECTIBLE_SHOWN_EVENT_KEY, ShownCallback()}});
        } else {
            SetState(SequenceState::ShowCollectible);
        }
        break;
    }
    default:
        break;
    }
}

// The states.

void ContainerCelebrationSequence::SetState(SequenceState newState) {
    // Stored before the work below, because several states move on from inside their own step. One
    // call can run from SetupContainer into OpenContainer, so code after a nested step must not
    // assume that the state is still the one it set.
    state = newState;
    switch (newState) {
    case SequenceState::None:
        break;
    case SequenceState::Init: {
        VELog::LogWarning("--- Playing container celebration ---");
        EnableGyro(true, this);
        // Read before InitContainers, since containerData may be gone when that call returns. Play
        // has already checked that the list is not empty.
        const QString firstGroup = containerData->ContainerData.first()
                                       ? containerData->ContainerData.first()->ContainerKey
                                       : QString();
        InitContainers();
        // Without downloads the first container has started already; a reset meanwhile leaves nothing to
        // play.
        if (state != SequenceState::None) {
            PlaySet(firstGroup, BG_OPEN_KEY);
        }
        break;
    }
    case SequenceState::SetupContainer: {
        // NextContainer raises the index without a check, so this is where the sequence finds its
        // end.
        if (collectibleContainerIndex >= ContainerCount()) {
            SetState(SequenceState::Exit);
            return;
        }
        StopDirectors(CAMERA_KEYS + COLLECTIBLE_RIG_KEYS);
        if (collectibleContainerIndex > 0) {
            const ContainerDataPtr& previous = containerData->ContainerData[collectibleContainerIndex - 1];
            PlaySet(previous ? previous->ContainerKey : QString(), CAMERA_OUT_KEY);
        }
        PlaySet(CurrentContainerGroup(), CAMERA_IN_KEY);
        collectibleIndex = 0;
        // The controllers are stored by card index alone. Without this, card 0 of the previous
        // container would be taken for card 0 of the new one.
        ClearCollectibles();
        // With a shift of 0 the first card lies on the first attach point. Later calls pass -1,
        // which leaves the card just seen on the first point and the current one on the second.
        UpdateCollectibles(0);
        SetupCurrentContainer();
        break;
    }
    case SequenceState::OpenContainer:
        if (onIterate) {
            onIterate();
        }
        StopDirectors(CONTAINER_KEYS);
        // If the group has no opening set, nothing plays and no card arrival is reported; the next
        // tap then goes on from here.
        PlaySet(CurrentContainerGroup(), CONTAINER_OPEN_KEY, {}, ShownCallback());
        break;
    // The first card was already shown during OpenContainer, so entering this state goes to the
    // second card, or closes the container if there is none.
    case SequenceState::ShowCollectible:
        ShowNextCollectible();
        break;
    case SequenceState::CloseContainer: {
        ShowNextBackground();
        // Moves the index past the last card. With 3 cards it goes from 2 to 3, and the window
        // then starts at 2: the last card slides to the first point and no card is activated.
        ++collectibleIndex;
        UpdateCollectibles(-1);
        StopDirectors(CONTAINER_KEYS + COLLECTIBLE_RIG_KEYS);
        // Set before the loop, because a missing set calls back at once. If both sets are missing,
        // the second call already starts the next container from inside the loop.
        closeContainerCount = 2;
        const OwnedCallback<> closed(this, &ContainerCelebrationSequence::OnContainerClosed);
        const QString group = CurrentContainerGroup();
        // A set the group lacks counts as closed at once.
        for (const char* key : {COLLECTIBLE_RIG_HIDE_KEY, CONTAINER_CLOSE_KEY}) {
            if (GetDirectorSet(group, key)) {
                PlaySet(group, key, closed);
            } else {
                closed();
            }
        }
        break;
    }
    case SequenceState::Exit:
        Complete();
        break;
    }
}

// Relies on the numeric order of SequenceState: Init leads to SetupContainer and SetupContainer to
// OpenContainer. Inserting or reordering values changes the flow.
void ContainerCelebrationSequence::IncrementState() {
    SetState(static_cast<SequenceState>(static_cast<int>(state) + 1));
}

Task<> ContainerCelebrationSequence::InitContainers() {
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen(
        {.Text = {}, .ShowOverlay = false, .ShowAnimation = true});
    // A copy, because the loop is suspended during downloads and a reset may drop containerData in
    // that time.
    const QList<ContainerDataPtr> containers = containerData->ContainerData;
    for (const ContainerDataPtr& container : containers) {
        // Containers that share a texture key load it once. A key whose download brought nothing
        // is not tried again either, as its null entry counts as present.
        if (!container || container->TextureKey.isEmpty() ||
            containerTextures.contains(container->TextureKey)) {
            continue;
        }
        const CancellationSource download;
        // The list holds a copy of this source, through which Reset can cancel the download while
        // it is awaited.
        cancellationTokens.append(download);
        TextureResult result;
        try {
            if (const auto textures = TextureManager::Instance()) {
                result = co_await textures->FetchHashedTextureAsync(
                    URLs::GetOpeningCelebrationImageUrl(container->TextureKey), download.Token());
            }
        } catch (const OperationCancelled&) {
        }
        // The sequence was reset meanwhile: what came is not kept, and the loading screen goes with the
        // guard.
        if (download.IsCancelled()) {
            co_return;
        }
        // May store null, in which case SetupCurrentContainer shows the model's default texture.
        containerTextures.insert(container->TextureKey, result.Texture);
    }
    loading.Hide();
    IncrementState();
}

void ContainerCelebrationSequence::SetupCurrentContainer() {
    const ContainerDataPtr container = CurrentContainerData();
    if (const Ref<ContainerCelebrationModel> model = CurrentContainerView(); model && container) {
        // The material goes before the texture, since SetTexture writes into whichever material
        // the renderer then has.
        if (container->MaterialKey.isEmpty()) {
            model->SetToDefaultMaterial();
        } else {
            model->SetMaterial(container->MaterialKey);
        }
        const TexturePtr texture =
            container->TextureKey.isEmpty() ? nullptr : containerTextures.value(container->TextureKey);
        if (texture) {
            model->SetTexture(texture);
        } else {
            model->SetToDefaultTexture();
        }
    }
    // Goes on to OpenContainer even if the group has no model or the container is null.
    IncrementState();
}

// The cards.

OwnedCallback<> ContainerCelebrationSequence::ShownCallback() {
    return OwnedCallback<>(this, &ContainerCelebrationSequence::OnCollectibleShown);
}

// Runs when the opening or the next-card timeline reaches its arrival event. The index has been
// set by then, so the current card is the one arriving.
void ContainerCelebrationSequence::OnCollectibleShown() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->BeginCalibration();
    }
    // Only the first card arrives in this state; for later ones the next-card timeline is already
    // running on the rig.
    if (state == SequenceState::OpenContainer) {
        StopDirectors(COLLECTIBLE_RIG_KEYS);
        PlaySet(CurrentContainerGroup(), COLLECTIBLE_RIG_SHOW_KEY);
    }
    const CollectibleModelPtr card = CurrentCollectible();
    const QList<int>* counts = collectibleContainerIndex < containerData->ContainerCardCounts.size()
                                   ? &containerData->ContainerCardCounts[collectibleContainerIndex]
                                   : nullptr;
    if (!card) {
        VELog::LogWarning("No fxKeys found for collectible=null");
        return;
    }
    if (!counts || collectibleIndex >= counts->size() ||
        !containerData->CardCountsByCard.contains(card->Id())) {
        VELog::LogError(Format(
            "Index out of Range for: containerData.CardCountsByCard[currentCollectible.Id] - "
            "containerData.ContainerCardCounts[collectibleContainerIndex][collectibleIndex] "
            "Exception={0}",
            Format("card {0} of container {1} has no count", collectibleIndex, collectibleContainerIndex)));
        return;
    }
    const SetKeys keys =
        GetFxKeys(card, containerData->CardCountsByCard.value(card->Id()) - counts->at(collectibleIndex));
    for (const auto& [group, setKeys] : keys) {
        if (parallelFx) {
            // The colour is set before the timelines start, so that the effects begin in this
            // card's tint.
            parallelFx->SetColor(GetFxColor(card));
        }
        for (const QString& key : setKeys) {
            if (const Ref<DirectorSet> set = GetDirectorSet(group, key)) {
                set->Play(0);
            } else {
                VELog::LogWarning("Failed to play [" + key + "] in [" + group +
                                  "]! - This is not breaking functionality, but was it intended?");
            }
        }
    }
    if (keys.IsEmpty()) {
        VELog::LogWarning(Format("No fxKeys found for collectible={0}", card->Id()));
    }
}

void ContainerCelebrationSequence::ShowNextCollectible() {
    StopDirectorGroups(FX_GROUP_KEYS);
    const ContainerDataPtr container = CurrentContainerData();
    // With 3 cards, index 2 is the last and leads to closing. An empty container closes as well,
    // because the signed size gives 0 >= -1.
    if (!container || collectibleIndex >= container->Collectibles.size() - 1) {
        SetState(SequenceState::CloseContainer);
        return;
    }
    // The index moves first, because both the window and the arrival callback read the current
    // card from it.
    ++collectibleIndex;
    UpdateCollectibles(-1);
    StopDirectors(COLLECTIBLE_RIG_KEYS);
    PlaySet(CurrentContainerGroup(), COLLECTIBLE_RIG_NEXT_KEY, {}, ShownCallback());
}

// Lays a sliding window of cards over the attach points. With 5 cards, 4 points, index 2 and a
// shift of -1 it starts at 1: card 0 is returned and cards 1 to 4 take points 0 to 3. At index 4
// it starts at 3, so cards 3 and 4 take the first two points and the others are switched off.
void ContainerCelebrationSequence::UpdateCollectibles(int shift) {
    const Ref<ContainerCelebrationRig> rig = CurrentContainerRig();
    const ContainerDataPtr container = CurrentContainerData();
    if (!rig || !container) {
        return;
    }
    const QList<Ref<SceneObject>>& points = rig->AttachPoints();
    const int count = static_cast<int>(container->Collectibles.size());
    const int windowStart = collectibleIndex + shift;
    for (int i = 0; i < points.size(); ++i) {
        if (points[i]) {
            points[i]->SetActive(windowStart + i >= 0 && windowStart + i < count);
        }
    }
    const Ref<Collectibles::CollectibleFactory> factory = Collectibles::CollectibleFactory::Instance();
    for (int j = 0; j < count; ++j) {
        if (j < windowStart) {
            ReturnCollectible(j);
            continue;
        }
        if (j >= windowStart + points.size()) {
            break;
        }
        // A card already on the rig keeps its controller and only changes its place; a new one is
        // created only when the card enters the window.
        Ref<CollectibleController> controller = activeCollectibleControllers.value(j);
        if (!controller && factory) {
            auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
            creation->Size = Templates::TemplateSize::Normal;
            controller = factory->Create(container->Collectibles[j], creation, points[j - windowStart]);
            if (controller) {
                activeCollectibleControllers.insert(j, controller);
            }
        }
        // A card that could not be created leaves its point empty and is tried again at the next
        // update while it is in the window.
        if (!controller) {
            continue;
        }
        controller->Object()->SetActive(true);
        auto parameters = std::make_shared<DisplayableItemActionParams>();
        if (j == collectibleIndex) {
            parameters->SetParam(DisplayableItemActionParams::FORCE, true);
            controller->ExecuteAction(DisplayableItemAction::ACTIVATE, parameters);
        } else {
            controller->ExecuteAction(DisplayableItemAction::DEACTIVATE, parameters);
        }
        rig->AttachToPoint(controller->Object(), j - windowStart);
    }
}

void ContainerCelebrationSequence::ReturnCollectible(int index) {
    // Taken out of the map before it is destroyed, so an index without a controller is simply
    // ignored.
    const Ref<CollectibleController> controller = activeCollectibleControllers.take(index);
    if (!controller) {
        return;
    }
    if (const Ref<Collectibles::CollectibleFactory> factory = Collectibles::CollectibleFactory::Instance()) {
        factory->Destroy(controller);
    }
}

void ContainerCelebrationSequence::ClearCollectibles() {
    // The call to keys() makes a separate list, so entries can be removed from the map during the
    // loop.
    for (const int index : activeCollectibleControllers.keys()) {
        ReturnCollectible(index);
    }
}

// Moving on.

void ContainerCelebrationSequence::OnContainerClosed() {
    // Both closing timelines must report: the count goes from 2 to 1 to 0. The state check drops
    // reports that come after a tap has already moved the sequence out of CloseContainer.
    if (--closeContainerCount <= 0 && state == SequenceState::CloseContainer) {
        NextContainer();
    }
}

void ContainerCelebrationSequence::NextContainer() {
    ++collectibleContainerIndex;
    SetState(SequenceState::SetupContainer);
}

void ContainerCelebrationSequence::ShowNextBackground() {
    // Must run before NextContainer raises the index, since it looks one ahead of the container
    // that is closing.
    const int next = collectibleContainerIndex + 1;
    if (next >= ContainerCount()) {
        return;
    }
    const ContainerDataPtr& following = containerData->ContainerData[next];
    const QString nextGroup = following ? following->ContainerKey : QString();
    // Neighbours of the same group share a background, which simply stays open.
    if (nextGroup == CurrentContainerGroup()) {
        return;
    }
    StopDirectors(BG_KEYS);
    // The old background is closed only if its group has an opening set, and thus had one to open.
    if (GetDirectorSet(CurrentContainerGroup(), BG_OPEN_KEY)) {
        PlaySet(CurrentContainerGroup(), BG_CLOSE_KEY);
    }
    if (GetDirectorSet(nextGroup, BG_OPEN_KEY)) {
        PlaySet(nextGroup, BG_OPEN_KEY);
    }
}

void ContainerCelebrationSequence::PlaySet(const QString& groupKey, const QString& setKey,
                                           OwnedCallback<> completed, OwnedCallback<> shown) {
    const Ref<DirectorSet> set = GetDirectorSet(groupKey, setKey);
    // A missing set drops both callbacks without calling them. A caller that waits for completion
    // has to check for the set first, as CloseContainer does.
    if (!set) {
        return;
    }
    QList<DirectorTimelineEventCallback> events;
    if (shown) {
        events.append({COLLECTIBLE_SHOWN_EVENT_KEY, std::move(shown)});
    }
    set->Play(0, std::move(completed), events);
}

// The current container and card.

int ContainerCelebrationSequence::ContainerCount() const {
    return containerData ? static_cast<int>(containerData->ContainerData.size()) : 0;
}

// Null stands both for an index outside the list and for a null entry in it, so callers need only
// one check.
ContainerDataPtr ContainerCelebrationSequence::CurrentContainerData() const {
    return collectibleContainerIndex >= 0 && collectibleContainerIndex < ContainerCount()
               ? containerData->ContainerData[collectibleContainerIndex]
               : nullptr;
}

QString ContainerCelebrationSequence::CurrentContainerGroup() const {
    const ContainerDataPtr container = CurrentContainerData();
    return container ? container->ContainerKey : QString();
}

Ref<ContainerCelebrationModel> ContainerCelebrationSequence::CurrentContainerView() const {
    return containerViews.value(CurrentContainerGroup());
}

Ref<ContainerCelebrationRig> ContainerCelebrationSequence::CurrentContainerRig() const {
    return containerRigs.value(CurrentContainerGroup());
}

// Also null while a container closes, because the card index then lies past the last card.
CollectibleModelPtr ContainerCelebrationSequence::CurrentCollectible() const {
    const ContainerDataPtr container = CurrentContainerData();
    return container && collectibleIndex >= 0 && collectibleIndex < container->Collectibles.size()
               ? container->Collectibles[collectibleIndex]
               : nullptr;
}

} // namespace Vexlin::Redemption
