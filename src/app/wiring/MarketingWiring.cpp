/*
 * Gives SwrveManager the factories for its message and button listeners; each call makes a new
 * shared listener.
 */
#include "app/wiring/Wiring.h"
#include "core/marketing/SwrveManager.h"
#include "ui/marketing/SwrveListeners.h"

namespace Vexlin {
namespace {

const Wiring marketing([] {
    SwrveManager::MakeMessageListener = [] { return std::make_shared<SwrveMessageListener>(); };
    SwrveManager::MakeButtonListener = [] { return std::make_shared<SwrveButtonListener>(); };
});

} // namespace
} // namespace Vexlin
