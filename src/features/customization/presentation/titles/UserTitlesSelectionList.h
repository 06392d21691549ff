#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/customization/presentation/titles/UserTitleSelectionView.h"

#include <QMap>

namespace Vexlin::Customization {

struct ProfileCustomizationUpdatedEvent;

/// What the title page offers: each slot's titles in order, its none choice first, and whether there is
/// anything to choose at all. Choices leave it through `OnSelectionChanged`, one title and its slot at a
/// time.
class UserTitlesSelectionList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto USERTITLE1 = "user_title1";
    static constexpr auto USERTITLE2 = "user_title2";

    using Selection = QMap<UserTitleDefinitionPtr, int>;

    using Component::Component;

    Event<Selection> OnSelectionChanged;
    Event<bool> OnSelectionView;

    /// Builds the page once; later calls only keep the newer customization.
    Task<> Init(ProfileCustomizationPtr customization);
    Task<> Init();
    bool SelectionWheelActive() const;
    bool UserTitleSelectionAvailable() const;
    void GetCurrentSelection();
    bool HasCustomization() const { return profileCustomization != nullptr; }

    /// The titles of both slots in the order the wheels show them, for a customization.
    static std::pair<UserTitles, UserTitles> OrderTitles(const CustomizationOptions& options,
                                                         const ProfileCustomization& customization);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleCustomizationUpdated(const ProfileCustomizationUpdatedEvent& event);

    AUTHORED_REQUIRED(UserTitleSelectionView, userTitleSelectionView);

    ProfileCustomizationPtr profileCustomization;
    bool viewInitialized = false;
    UserTitles userTitle1Definitions;
    UserTitles userTitle2Definitions;
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Customization
