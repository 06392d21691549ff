#pragma once

#include "engine/geometry/ScreenSpace.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "tests/support/app/User.h"

namespace Vexlin::Testing {

/// The controller of the card detail screen in view, to ask which card it shows.
inline Ref<CollectibleDetail::CollectibleDetailController> ShownCardDetail(User& user) {
    return user.Find<SceneObject>("Cards")
        ->Parent()
        ->GetComponentInChildren<CollectibleDetail::CollectibleDetailController>();
}

/// From card detail, the way into inspect mode: the theater, or Interact on a card with something to touch.
inline void OpenInspectMode(User& user) {
    const Locator theater = Locator("Theater").In("SecondBar");
    user.Tap(user.Sees(theater) ? theater : Locator("Interact").In("SecondBar"));
    user.WaitFor("InspectExit");
}

/// Turns the card in inspect mode with a drag across the middle of the screen.
inline void TurnInspectedCard(User& user) {
    const Vector2 middle = ScreenSpace::Size() / 2;
    user.hands.Drag(middle, middle + Vector2(300, 120), 12);
}

} // namespace Vexlin::Testing
