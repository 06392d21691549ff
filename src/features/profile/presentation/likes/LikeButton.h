#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "features/profile/business/ProfileViewModel.h"

#include <optional>

namespace Vexlin {
class Button;
class Graphic;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfileHeaderView;
class UpdateProfileButton;

/// A like button with its count. It shows what its owner tells it and reports taps; the owner sends the like
/// or unlike and shows it again.
class LikeButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// With whether it was liked when tapped.
    Event<Ref<LikeButton>, bool> Clicked;
    Event<Ref<LikeButton>> CounterClicked;

    void Show(bool liked, std::optional<int> likeCount, bool interactable);
    virtual void Hide();

    bool Liked() const { return liked; }

protected:
    void Awake() override;

    AUTHORED_REQUIRED(Button, likeButton);
    AUTHORED_EXPECTED(Button, counterButton);
    AUTHORED_REF(Graphic, likeImage);
    AUTHORED(QColor, likedColor, QColor::fromRgbF(0, 0, 1, 1));
    AUTHORED(QColor, unlikedColor, QColor::fromRgbF(0, 1, 1, 1));
    AUTHORED_REQUIRED(TextItem, likeCountText);

private:
    bool liked = false;
    bool interactable = false;
};

/// How an extended like button may be used.
enum class ExtendedLikeButtonState { REGULAR = 0, READ_ONLY = 1, NOT_INTERACTABLE = 2 };

/// A like button that also says who liked, such as "Liked by Sam and 3 others", with the latest liker's
/// header.
class ExtendedLikeButton : public LikeButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(bool liked, std::optional<int> likeCount, ExtendedLikeButtonState state,
              const QString& recentLikerProfileId, const QString& recentLikerName,
              const QString& recentLikerAvatarId);
    void Hide() override;
    /// The summary sentence for `count` likes, empty when there are none.
    QString Summary(bool liked, std::optional<int> count, const QString& recentLikerProfileId,
                    const QString& recentLikerName) const;

protected:
    void Awake() override;

private:
    AUTHORED_EXPECTED(ProfileHeaderView, recentLikerProfileHeaderView);
    AUTHORED_EXPECTED(UpdateProfileButton, updateProfileButton);
    AUTHORED(QString, likedByYouTerm, "CollectorTimeline/LIKED_BY_YOU");
    AUTHORED(QString, likedByAnotherTemplateTerm, "CollectorTimeline/LIKED_BY_ANOTHER");
    AUTHORED(QString, likedByYouAndOthersPluralTerm, "CollectorTimeline/LIKED_BY_YOU_AND_OTHERS_PLURAL");
    AUTHORED(QString, likedByOthersAndYouPluralTemplateTerm,
             "CollectorTimeline/LIKED_BY_OTHERS_AND_YOU_PLURAL");
    AUTHORED(QString, likedByOtherAndYouTemplateTerm, "CollectorTimeline/LIKED_BY_OTHER_AND_YOU");
    AUTHORED(QString, likedByOthersPluralTemplateTerm, "CollectorTimeline/LIKED_BY_OTHERS_PLURAL");
    AUTHORED(QString, likedByCollectorsPluralTerm, "CollectorTimeline/LIKED_BY_COLLECTORS_PLURAL");

    std::optional<ProfileViewModel> profileViewModel;
};

/// A profile header that shows the signed-in user as soon as start-up has finished.
class OwnAvatarView : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine UpdateAvatar();

    AUTHORED_REF(ProfileHeaderView, profileHeaderView);
    std::optional<Routine> updateAvatarCoroutine;
};

} // namespace Vexlin::Profile
