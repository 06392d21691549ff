/*
 * Turns a shareable item into a PNG by posing it in a hidden scene and photographing it with a
 * camera that is otherwise off. RenderAsync drives the work: it clears old output, shows the root
 * and caption that suit the item and its owner, has the matching loader fill the scene and draw
 * it, then tidies up. All steps share one scene and the controller fields, and a new request first
 * cancels the token of the one before. RenderAsync acts on a cancelled token only at the checks
 * that follow certain awaits.
 */
#include "features/sharing/presentation/RenderingController.h"

#include "cards/views/CollectibleFactory.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/space/Camera.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/trophies/data/TrophyService.h"
#include "platform/storage/DataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/info/GeneratingImagePopup.h"

#include <QBuffer>
#include <QFile>

namespace Vexlin::Sharing {
namespace {

using Profile::ProfileManager;

// How long LoadAvatar and LoadTrophy wait after loading before they draw. The constant hides the
// function of the same name in the enclosing namespace, which is why the calls are written
// Vexlin::Delay(Delay).
constexpr auto Delay = std::chrono::milliseconds(1000);
constexpr int Chunks = 20;

QString CurrentProfileId() {
    const auto profiles = ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// Objects that the scene leaves unset are skipped, so callers need not test the optional roots,
// backgrounds and canvas.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

// Leaves the scene dark. Drawing switches the canvas and camera on for its own duration, and
// RenderAsync picks the root.
void RenderingController::Awake() {
    target = RenderTexture::Create(shareTexture.width(), shareTexture.height());
    SetShown(canvas, false);
    renderingCamera->SetTargetTexture(target);
    renderingCamera->SetEnabled(false);
    // Casting -1 gives a value that stands for no share type, so ShowRoot hides all three roots.
    ShowRoot(static_cast<SocialShareType>(-1));
    if (copyrightText && copyrightTemplate.contains("{0}")) {
        // A device clock set too early cannot push the year below the first one: a clock in 2019
        // gives 2024, one in 2026 gives 2026.
        const int year = std::max(Clock::UtcNow().Year(), FirstCopyrightYear);
        copyrightText->SetText(copyrightTemplate.contains("{1}")
                                   ? Format(copyrightTemplate, year, EnumName(GameConfig::Bundle()))
                                   : Format(copyrightTemplate, year));
    }
}

void RenderingController::OnDestroy() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    ReturnObjectsToPool();
}

void RenderingController::ShowRoot(SocialShareType type) {
    SetShown(collectibleRoot, type == SocialShareType::COLLECTIBLE);
    SetShown(avatarRoot, type == SocialShareType::AVATAR);
    SetShown(trophyRoot, type == SocialShareType::TROPHY);
}

void RenderingController::SetCaption(const QString& userName) {
    text->Object()->SetActive(true);
    text->SetText(I2Loc::Get("Social/FROM_USERS_COLLECTION", {userName}));
}

void RenderingController::ShowTextAndBackgroundForUsersCollectible() {
    const Profile::ProfileModelPtr current = ProfileManager::CurrentProfile();
    SetCaption(current ? current->Username() : QString());
    SetShown(background1, false);
    SetShown(background2, true);
}

// The owner ID is taken by value because the coroutine suspends on the profile lookup, and the
// caller's string may be gone by then. The backgrounds are switched before that wait, the caption
// only after it.
Task<> RenderingController::ShowTextAndBackgroundForOthersCollectible(QString ownerID) {
    SetShown(background1, true);
    SetShown(background2, false);
    const auto profiles = ProfileManager::Instance();
    if (!profiles) {
        HideCollectionText();
        co_return;
    }
    const Profile::ProfileViewModel owner = co_await profiles->GetProfileWithId(ownerID);
    // An owner who cannot be found gets no caption rather than an empty name.
    if (owner.Username().isEmpty()) {
        HideCollectionText();
        co_return;
    }
    SetCaption(owner.Username());
}

// Falls back to the first background, the same one that other owners' items get.
void RenderingController::HideCollectionText() {
    text->Object()->SetActive(false);
    SetShown(background1, true);
    SetShown(background2, false);
}

// Each early exit on cancellation is a break out of the switch, so the result stays default-built
// but the popup is still closed, the pooled objects returned and the avatar cleared. The owned
// flag becomes true only in the branches that show the user's own caption.
Task<RenderResult> RenderingController::RenderAsync(SocialShareData data) {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    // The old picture has to go first, because RenderImageCollectibleAsync opens the file for
    // appending and would add the new PNG after the old one.
    for (const char* name : {IMAGE_FILE_NAME, VIDEO_FILE_NAME}) {
        QFile::remove(DataFolder::File(name));
    }
    const auto popups = PopupManager::Instance();
    const Ref<GeneratingImagePopup> popup = popups ? popups->InstantiateGeneratingImagePopup() : nullptr;
    // Without a popup the callback does nothing, so the drawing code can report progress either
    // way.
    const std::function<void(int)> progress = [popup](int percent) {
        if (popup) {
            popup->Progress.Raise(percent);
        }
    };
    RenderResult result;
    bool owned = false;
    const QString me = CurrentProfileId();
    // Refers into data, which is a by-value parameter and so lives in the coroutine's own frame
    // across the awaits.
    const QString& ownerId = data.OwnerID;
    ShowRoot(data.Type);
    switch (data.Type) {
    case SocialShareType::COLLECTIBLE: {
        // With an owner and a card given, the user's own card with a count above 0 gets the user's
        // caption. The user as owner with a count of 0, or a card whose OwnerProfileID is the
        // user, gets no caption. Anything else names the other owner.
        const auto& card = data.CollectibleModel;
        if (ownerId.isEmpty() || !card) {
            HideCollectionText();
        } else if (ownerId == me && card->MyOwnedCount() > 0) {
            owned = true;
            ShowTextAndBackgroundForUsersCollectible();
        } else if (ownerId == me || me == card->OwnerProfileID) {
            HideCollectionText();
        } else {
            co_await ShowTextAndBackgroundForOthersCollectible(ownerId);
        }
        // The token is kept in a local because a later RenderAsync cancels and resets the member
        // while this one is suspended.
        cancellationTokenSource.emplace();
        const CancellationToken token = cancellationTokenSource->Token();
        co_await LoadImage(card);
        if (token.IsCancelled() || !collectibleController) {
            break;
        }
        result = {co_await RenderImageCollectibleAsync(progress), collectibleController->GetTemplateType(),
                  owned};
        break;
    }
    case SocialShareType::AVATAR: {
        if (ownerId.isEmpty()) {
            HideCollectionText();
        } else if (ownerId != me) {
            co_await ShowTextAndBackgroundForOthersCollectible(ownerId);
        } else if (data.AvatarData && data.AvatarData->RequiresUnlock()) {
            // Only an avatar that needs unlocking costs a fetch. It counts as owned if the
            // customization shows it unlocked; a missing customization counts as not owned.
            cancellationTokenSource.emplace();
            const CancellationToken token = cancellationTokenSource->Token();
            const auto customizations = Customization::CustomizationManager::Instance();
            const Customization::ProfileCustomizationPtr mine =
                customizations ? co_await customizations->FetchCustomizationAsync(me, false, token) : nullptr;
            if (token.IsCancelled()) {
                break;
            }
            if (mine && mine->IsAvatarUnlocked(data.AvatarData->Id())) {
                owned = true;
                ShowTextAndBackgroundForUsersCollectible();
            } else {
                HideCollectionText();
            }
        } else {
            // The user's own avatar that needs no unlocking, or that comes without avatar data,
            // counts as owned.
            owned = true;
            ShowTextAndBackgroundForUsersCollectible();
        }
        result = {co_await LoadAvatar(data, progress), DisplayableItems::LayerTemplateType::None, owned};
        break;
    }
    case SocialShareType::TROPHY: {
        if (ownerId.isEmpty() || !data.TrophyModel) {
            HideCollectionText();
        } else if (ownerId != me) {
            co_await ShowTextAndBackgroundForOthersCollectible(ownerId);
        } else {
            cancellationTokenSource.emplace();
            const CancellationToken token = cancellationTokenSource->Token();
            const auto trophies = Trophies::TrophyService::Instance();
            // No service gives an empty count, which value_or(0) below treats as not owned.
            const std::optional<int> count =
                trophies
                    ? co_await trophies->GetTrophyCountByIDs(me, {data.TrophyModel->DefinitionId()}, token)
                    : std::nullopt;
            if (token.IsCancelled()) {
                break;
            }
            if (count.value_or(0) > 0) {
                owned = true;
                ShowTextAndBackgroundForUsersCollectible();
            } else {
                HideCollectionText();
            }
        }
        const QImage picture = co_await LoadTrophy(data, progress);
        // LoadTrophy signals that nothing could be created with a null image, which becomes an
        // empty optional here.
        result = {picture.isNull() ? std::nullopt : std::optional(picture),
                  DisplayableItems::LayerTemplateType::None, owned};
        break;
    }
    }
    if (popup) {
        Destroy(popup->Object());
    }
    ReturnObjectsToPool();
    avatar->Cleanup();
    co_return result;
}

// Stores the controller in the member before waiting for it to load, so that ReturnObjectsToPool
// can give it back whatever the outcome. False means a missing factory, card or attach point, no
// controller, or an unsuccessful load.
Task<bool> RenderingController::LoadImage(std::shared_ptr<Collectibles::CollectibleModel> card) {
    const auto factory = Collectibles::CollectibleFactory::Instance();
    if (!factory || !card || !collectibleAttachPoint) {
        co_return false;
    }
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->Type = Templates::TemplateType::UITemplate;
    creation->Size = Templates::TemplateSize::Normal;
    collectibleController = factory->Create(card, creation, Ref<QObject>(collectibleAttachPoint.Get()));
    if (!collectibleController) {
        co_return false;
    }
    const Templates::PhaseOutcome loaded = co_await collectibleController->LoadingTask();
    co_return loaded.success;
}

// Wraps the avatar's callback in a task so that it can be awaited. A failed load is logged and the
// scene is drawn all the same.
Task<QImage> RenderingController::LoadAvatar(SocialShareData data, std::function<void(int)> progress) {
    avatarText->SetText(data.AvatarData ? data.AvatarData->Name() : QString());
    TaskCompletionSource<bool> shown;
    avatar->Initialize(data.AvatarData, {this, [shown](bool ok) { shown.TrySetResult(ok); }}, true);
    if (!co_await shown.GetTask()) {
        VELog::LogError("Error loading avatar image");
    }
    co_await Vexlin::Delay(Delay);
    co_return co_await RenderImageCollectibleAsync(progress);
}

// Gives a null image when no controller could be made. A controller whose load fails is logged and
// drawn as it stands.
Task<QImage> RenderingController::LoadTrophy(SocialShareData data, std::function<void(int)> progress) {
    const auto factory = Trophies::TrophyFactory::Instance();
    if (!factory || !data.TrophyModel || !trophyRoot) {
        co_return QImage();
    }
    trophyController = factory->Create(data.TrophyModel, data.TrophyData, Ref<QObject>(trophyRoot.Get()));
    if (!trophyController) {
        co_return QImage();
    }
    const Templates::PhaseOutcome loaded = co_await trophyController->LoadingTask();
    if (!loaded.success) {
        VELog::LogError("Error loading trophy image");
    }
    co_await Vexlin::Delay(Delay);
    co_return co_await RenderImageCollectibleAsync(progress);
}

// Draws one frame into a temporary multisampled texture, then writes it as a PNG over many frames.
// An earlier picture file must have been removed, as RenderAsync does. The picture is returned
// even if the file cannot be opened, in which case no progress is reported.
Task<QImage> RenderingController::RenderImageCollectibleAsync(std::function<void(int)> progress) {
    SetShown(canvas, true);
    renderingCamera->SetEnabled(true);
    const RenderTexturePtr scratch = RenderTexture::GetTemporary(shareTexture.width(), shareTexture.height());
    scratch->SetSamples(Samples);
    renderingCamera->SetTargetTexture(scratch);
    renderingCamera->Render();
    const QImage picture = scratch->ToImage().convertToFormat(QImage::Format_RGBA8888);

    // Encoding goes to memory first, so the full size is known and progress can be given as a
    // share of it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QFile file(DataFolder::File(IMAGE_FILE_NAME));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const qsizetype total = png.size();
        // At least 1, or a PNG of fewer than 20 bytes would give a chunk of 0 and the loop would
        // never end.
        const qsizetype chunk = std::max<qsizetype>(total / Chunks, 1);
        for (qsizetype written = 0; written < total;) {
            // The last write takes the remainder as well. With 1010 bytes the chunk is 50:
            // nineteen writes reach 950, and since 950 + 100 passes 1010, the twentieth writes 60.
            const qsizetype size = written + 2 * chunk > total ? total - written : chunk;
            file.write(png.constData() + written, size);
            written += size;
            HandleReportProgress(static_cast<int>(written * 100 / total), progress);
            // Yielding a frame after each chunk gives the popup time to show the progress.
            co_await NextFrame();
        }
        file.close();
    }

    // The camera has to let go of the temporary texture before that is released.
    renderingCamera->SetTargetTexture(target);
    RenderTexture::ReleaseTemporary(scratch);
    renderingCamera->SetEnabled(false);
    SetShown(canvas, false);
    co_return picture;
}

void RenderingController::HandleReportProgress(int percent, const std::function<void(int)>& progress) {
    if (progress) {
        progress(std::min(percent, 100));
    }
}

// Clears both fields even when a factory is already gone, so a second call, such as OnDestroy
// after a finished render, finds nothing to return.
void RenderingController::ReturnObjectsToPool() {
    if (collectibleController) {
        if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
            factory->Destroy(collectibleController);
        }
        collectibleController = nullptr;
    }
    if (trophyController) {
        if (const auto factory = Trophies::TrophyFactory::Instance()) {
            factory->Destroy(trophyController);
        }
        trophyController = nullptr;
    }
}

} // namespace Vexlin::Sharing
