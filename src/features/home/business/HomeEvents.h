#pragma once

#include "core/events/IEvent.h"

namespace Vexlin::Home {

/// After a pull-to-refresh pass of the home screen.
struct HomeScreenRefreshedEvent : IEvent {};
/// Raised by the home screen's modules once their cards are shown.
struct HomeScreenLoadedEvent : IEvent {};

} // namespace Vexlin::Home
