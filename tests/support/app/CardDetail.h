#pragma once

#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "tests/support/app/User.h"

namespace Vexlin::Testing {

/// The controller of the card detail screen in view, to ask which card it shows.
inline Ref<CollectibleDetail::CollectibleDetailController> ShownCardDetail(User& user) {
    return user.Find<SceneObject>("Cards")
        ->Parent()
        ->GetComponentInChildren<CollectibleDetail::CollectibleDetailController>();
}

} // namespace Vexlin::Testing
