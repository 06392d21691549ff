/*
 * Shows likes in two forms, and the user's own avatar. The plain button keeps the state given to
 * Show and passes clicks on as events; it does not change `liked` itself, so a new state arrives
 * through another Show. The extended button builds on it, replacing the bare number with a
 * sentence about who liked and adding the latest liker's header. The avatar view stands apart and
 * waits in a routine until there is a profile to draw.
 */
#include "features/profile/presentation/likes/LikeButton.h"

#include "core/localization/I2Loc.h"
#include "core/startup/StartupManager.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/UpdateProfileButton.h"

namespace Vexlin::Profile {
namespace {

/// A key left empty or as "-" in the scene has no text to show.
bool IsSetTerm(const QString& term) {
    return !term.isEmpty() && term != "-";
}

} // namespace

void LikeButton::Awake() {
    likeButton->Clicked.Add(this, [this] {
        if (interactable) {
            // Passes the state on show at the moment of the click, which is the one before any
            // change the listener makes.
            Clicked.Raise(this, liked);
        }
    });
    if (counterButton) {
        counterButton->Clicked.Add(this, [this] {
            if (interactable) {
                CounterClicked.Raise(this);
            }
        });
    }
}

void LikeButton::Show(bool isLiked, std::optional<int> likeCount, bool isInteractable) {
    SetActive(true);
    liked = isLiked;
    interactable = isInteractable;
    for (const Ref<Button>& button : {likeButton.GetRef(), counterButton.GetRef()}) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
    if (likeImage) {
        likeImage->SetColor(liked ? likedColor : unlikedColor);
    }
    likeCountText->SetText(likeCount ? QString::number(*likeCount) : QString(""));
    // An unknown count hides the text, while a count of zero is shown as 0.
    SceneObject::Of(likeCountText)->SetActive(likeCount.has_value());
}

void LikeButton::Hide() {
    SetActive(false);
}

void ExtendedLikeButton::Awake() {
    // The base wires the clicks; without this call the extended button would raise no events.
    LikeButton::Awake();
    const std::pair<QString, const char*> terms[] = {
        {likedByYouTerm, "likedByYouTerm"},
        {likedByAnotherTemplateTerm, "likedByAnotherTemplateTerm"},
        {likedByYouAndOthersPluralTerm, "likedByYouAndOthersPluralTerm"},
        {likedByOthersAndYouPluralTemplateTerm, "likedByOthersAndYouPluralTemplateTerm"},
        {likedByOtherAndYouTemplateTerm, "likedByOtherAndYouTemplateTerm"},
        {likedByOthersPluralTemplateTerm, "likedByOthersPluralTemplateTerm"},
        {likedByCollectorsPluralTerm, "likedByCollectorsPluralTerm"},
    };
    for (const auto& [term, name] : terms) {
        Check(this, IsSetTerm(term), name);
    }
}

// Picks the sentence by who liked last, then by the count. The order of the tests matters: the
// user as latest liker comes before the missing name, so their own like reads as theirs even when
// no name was given.
QString ExtendedLikeButton::Summary(bool isLiked, std::optional<int> count,
                                    const QString& recentLikerProfileId,
                                    const QString& recentLikerName) const {
    if (!count || *count <= 0) {
        return {};
    }
    const int n = *count;
    const auto manager = ProfileManager::Instance();
    if (manager && recentLikerProfileId == manager->ProfileId()) {
        // The user is taken off the count: with 4 likes the plural gets 3 for the others.
        return n == 1 ? I2Loc::Get(likedByYouTerm) : I2Loc::GetPlural(likedByYouAndOthersPluralTerm, n - 1);
    }
    if (recentLikerName.isEmpty()) {
        // With nobody to name, the full count is used and nobody is taken off.
        return I2Loc::GetPlural(likedByCollectorsPluralTerm, n);
    }
    // The liker's name is other users' text: it fills the template, and is never read as markup.
    if (isLiked) {
        // Both the user and the named liker are taken off, so 5 likes leave 3 others. Below 3
        // there is nobody else to count, and a count of 1 would even give -1.
        return n < 3
                   ? I2Loc::Get(likedByOtherAndYouTemplateTerm, {recentLikerName})
                   : Format(I2Loc::GetPlural(likedByOthersAndYouPluralTemplateTerm, n - 2), recentLikerName);
    }
    // Only the named liker is taken off here: 4 likes read as the name and 3 others.
    return n == 1 ? I2Loc::Get(likedByAnotherTemplateTerm, {recentLikerName})
                  : Format(I2Loc::GetPlural(likedByOthersPluralTemplateTerm, n - 1), recentLikerName);
}

void ExtendedLikeButton::Show(bool isLiked, std::optional<int> likeCount, ExtendedLikeButtonState state,
                              const QString& recentLikerProfileId, const QString& recentLikerName,
                              const QString& recentLikerAvatarId) {
    // Must run first, as it writes the bare number and sets the text's visibility, both of which
    // are replaced below. READ_ONLY hides the like button but still counts as interactable, so the
    // counter button keeps working.
    LikeButton::Show(isLiked, likeCount, state != ExtendedLikeButtonState::NOT_INTERACTABLE);
    SceneObject::Of(likeButton)->SetActive(state != ExtendedLikeButtonState::READ_ONLY);
    const QString summary = Summary(isLiked, likeCount, recentLikerProfileId, recentLikerName);
    likeCountText->SetText(summary);
    SceneObject::Of(likeCountText)->SetActive(!summary.isEmpty());
    if (recentLikerProfileId.isEmpty() && recentLikerProfileHeaderView) {
        recentLikerProfileHeaderView->Cleanup();
        recentLikerProfileHeaderView->SetActive(false);
    } else if (recentLikerProfileHeaderView) {
        // One view model is made on first need and then overwritten on each call. Id, name and
        // avatar have to be set together, or the header would mix two likers.
        if (!profileViewModel) {
            profileViewModel = ProfileViewModel::Own();
        }
        profileViewModel->Id = recentLikerProfileId;
        profileViewModel->SetUsername(recentLikerName);
        profileViewModel->AvatarId = recentLikerAvatarId;
        recentLikerProfileHeaderView->SetActive(true);
        recentLikerProfileHeaderView->SetProfile(profileViewModel, false);
    }
    if (updateProfileButton) {
        // Runs for an empty id too, so the button is told when there is no recent liker.
        updateProfileButton->Init(recentLikerProfileId);
    }
}

void ExtendedLikeButton::Hide() {
    if (recentLikerProfileHeaderView) {
        recentLikerProfileHeaderView->Cleanup();
        recentLikerProfileHeaderView->SetActive(false);
    }
    LikeButton::Hide();
}

void OwnAvatarView::OnEnable() {
    // A routine left from an earlier enable is stopped first, so that just one waits at a time.
    if (updateAvatarCoroutine) {
        updateAvatarCoroutine->Stop();
    }
    updateAvatarCoroutine = UpdateAvatar();
}

void OwnAvatarView::OnDisable() {
    if (updateAvatarCoroutine) {
        // Ends a wait that is still going on, so a disabled view does not keep checking each
        // frame.
        updateAvatarCoroutine->Stop();
        updateAvatarCoroutine.reset();
    }
}

Routine OwnAvatarView::UpdateAvatar() {
    if (!profileHeaderView) {
        co_return;
    }
    // Checks once a frame until the own profile exists and startup has finished, then draws it
    // once and ends. A profile that changes later is picked up here at the next enable.
    while (true) {
        const ProfileModelPtr own = ProfileManager::CurrentProfile();
        if (own && StartupManager::IsStarted()) {
            profileHeaderView->SetProfile(ProfileViewModel(own.get()), false);
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Vexlin::Profile
