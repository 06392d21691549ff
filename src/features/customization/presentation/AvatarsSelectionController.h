#pragma once

#include "cards/selection/DisplayableItemsSelectionController.h"
#include "features/customization/data/ProfileCustomization.h"
#include "features/customization/presentation/AvatarItems.h"

namespace Vexlin {
class AutoScrollCell;
} // namespace Vexlin

namespace Vexlin::Profile {
struct ProfileAvatarEditEvent;
} // namespace Vexlin::Profile

namespace Vexlin::Customization {

struct ProfileCustomizationUpdatedEvent;

/// Which avatars a picker lists: for choosing one's own (unlocked first, then the locked ones), those one
/// has, or every avatar there is.
enum class AvatarListType { Assigning = 0, Mine = 1, All = 2 };

struct AvatarsSelectionData : DisplayableItems::DisplayableItemsSelectionData {
    AvatarListType ListType = AvatarListType::Assigning;
};

/// What the avatar detail popup opens with: the avatar tapped, the avatars to page through, and what the
/// popup lets the user do.
struct AvatarDetailInitializationData {
    AvatarDefinitionPtr ViewedDefinition;
    QList<AvatarDefinitionPtr> AllDefinitions;
    bool FromList = true;
    QString OwnerId;
    bool CustomizationMode = false;
    bool EnableSharing = false;
    bool EnableSelection = false;
};

/// The avatar family, as its picker uses it.
struct AvatarPickerTraits {
    using Factory = AvatarFactory;
    using Model = AvatarCustomizationDefinition;
    using Controller = AvatarController;
    using CreationData = AvatarCreationData;
};

/// Where the picker opens the avatar detail popup; the popup's feature fills it in.
struct AvatarPickerPorts {
    static inline std::function<void(const AvatarDetailInitializationData&)> ShowAvatarDetail;
};

/// The avatar picker: a grid of avatar definitions in one of three orders, where a tap opens the avatar's
/// detail. In the assigning list the current avatar is highlighted, and locked avatars follow the unlocked
/// ones: "disabled" ones blocked, "unknown" ones shown as not owned.
class AvatarsSelectionController
    : public DisplayableItems::DisplayableItemsSelectionController<AvatarPickerTraits> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemsSelectionController::DisplayableItemsSelectionController;

    static const QStringList LOCKED_DISPLAY_ORDER;

    /// The avatar tab is offered unless customizing avatars is switched off.
    static bool SelectionAvailable();
    /// Empty when the avatar is free to use; otherwise how a locked one shows.
    QString GetAvailability(const AvatarCustomizationDefinition& definition) const;
    /// Puts the candidates in display order, marking each avatar owned or not for this user.
    void SortData(const QList<AvatarDefinitionPtr>& options);
    const QList<AvatarDefinitionPtr>& SortedAvatarDefinitions() const { return sortedAvatarDefinitions; }
    /// Opens the detail of the avatar, with the list to page through; nothing for an unknown locked one.
    virtual void OnItemSelected(const AvatarDefinitionPtr& definition);
    AvatarListType ListType() const;

protected:
    void Refresh() override { RefreshAsync(); }
    void TrackOnSearch(const QString& value) override;
    void InitGrid() override;
    std::shared_ptr<DisplayableItems::DisplayableItemSelectionController>
    CreateSelectionController(std::optional<int> maxCount, const Selection& items) override;
    void Reset() override;

    void Awake() override;
    void OnEnable() override;

private:
    Task<> RefreshAsync();
    std::shared_ptr<AvatarsSelectionData> AvatarData() const;
    void OnCellAdded(Ref<AutoScrollCell> cell, int index);
    void OnCellRemoved(Ref<AutoScrollCell> cell, int index);
    void OnItemTapped(Ref<DisplayableItems::DisplayableItemController> controller);
    void HandleCustomizationUpdated(const ProfileCustomizationUpdatedEvent& event);
    void HandleAvatarEdit(const Profile::ProfileAvatarEditEvent& event);
    void LayOut();

protected:
    std::shared_ptr<const ProfileCustomization> profileCustomization;
    AvatarDefinitionPtr profileAvatar;
    QList<AvatarDefinitionPtr> sortedAvatarDefinitions;
};

/// The avatar picker of the profile edit page, which also reports what the user looks at and picks.
class AvatarEditPageSelectionList : public AvatarsSelectionController {
    Q_OBJECT
    QML_ELEMENT

public:
    using AvatarsSelectionController::AvatarsSelectionController;

    void OnItemSelected(const AvatarDefinitionPtr& definition) override;

protected:
    void OnEnable() override;
};

} // namespace Vexlin::Customization
