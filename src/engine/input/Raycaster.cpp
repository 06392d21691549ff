/*
 * Keeps the list of enabled raycasters, which they join and leave themselves, and sorts it
 * whenever it is asked for.
 */
#include "engine/input/Raycaster.h"

namespace Vexlin {
namespace {

// Never deleted, so that raycasters destroyed late during exit can still take themselves off it.
std::vector<Raycaster*>& Enlisted() {
    static auto* const raycasters = new std::vector<Raycaster*>;
    return *raycasters;
}

} // namespace

Raycaster::~Raycaster() {
    std::erase(Enlisted(), this);
}

std::vector<Ref<Raycaster>> Raycaster::Registered() {
    // The instance id settles equal priorities, whatever the order of enabling.
    std::ranges::sort(Enlisted(), {},
                      [](const Raycaster* one) { return std::pair(-one->Priority(), one->InstanceId()); });
    return {Enlisted().begin(), Enlisted().end()};
}

void Raycaster::OnEnable() {
    Enlisted().push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(Enlisted(), this);
}

} // namespace Vexlin
