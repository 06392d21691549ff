/*
 * Wires four buttons once in Awake and lets each press read the profile that SetData stored last,
 * so nothing is rewired when the page moves to another collector. The two list buttons share
 * OpenList and differ only in the section they pass.
 */
#include "features/profile/presentation/older/OtherProfileActionsWidget.h"

#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Profile {

void OtherProfileActionsWidget::Awake() {
    if (tradeListButton) {
        tradeListButton->OnClick.Add(this, [this] { OpenList(ListSectionType::Tradelist); });
    }
    if (wishListButton) {
        wishListButton->OnClick.Add(this, [this] { OpenList(ListSectionType::Wishlist); });
    }
    if (curatedButton) {
        curatedButton->OnClick.Add(this, [this] {
            if (profileViewModel) {
                ProfileActions::OpenCuratedCollections(*profileViewModel);
            }
        });
    }
    if (startTradeButton) {
        startTradeButton->OnClick.Add(this, [this] { ProfileActions::OpenTradeWith(profileViewModel); });
    }
}

bool OtherProfileActionsWidget::SetData(const std::optional<ProfileViewModel>& model, bool) {
    profileViewModel = model;
    return true;
}

// Does nothing until a profile is stored, or while the OpenCardList port is unset, so both are
// tested before the call.
void OtherProfileActionsWidget::OpenList(ListSectionType section) {
    if (profileViewModel && ProfilePorts::OpenCardList) {
        ProfilePorts::OpenCardList(*profileViewModel, section);
    }
}

} // namespace Vexlin::Profile
