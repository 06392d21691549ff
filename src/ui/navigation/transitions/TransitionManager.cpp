#include "ui/navigation/transitions/TransitionManager.h"

#include <QRandomGenerator>

namespace Vexlin {

void TransitionManager::Begin() {
    const Ref<TransitionManager> manager = Instance();
    if (!manager || manager->playing == true || manager->transitions.Items().isEmpty()) {
        return;
    }
    const QList<Ref<TransitionAnimation>> choices = manager->transitions.Items();
    manager->currentAnimation = choices[QRandomGenerator::global()->bounded(choices.size())];
    if (manager->currentAnimation) {
        manager->currentAnimation->Begin();
        manager->playing = true;
    }
}

void TransitionManager::EndLoop() {
    const Ref<TransitionManager> manager = Instance();
    if (!manager) {
        return;
    }
    if (const Ref<TransitionAnimation> ending = std::exchange(manager->currentAnimation, nullptr)) {
        ending->EndLoop();
    }
    manager->playing = false;
}

bool TransitionManager::IsReadyForUIChange() {
    const Ref<TransitionManager> manager = Instance();
    return !manager || !manager->currentAnimation || manager->currentAnimation->IsInLoop();
}

std::optional<bool> TransitionManager::IsPlaying() {
    return Instance() ? Instance()->playing : std::nullopt;
}

} // namespace Vexlin
