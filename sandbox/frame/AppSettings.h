#pragma once

#include "sandbox/frame/World.h"

namespace Vexlin::Sandbox {

/// Writes "app-settings.ini" into the data folder: the settings that point the app at this sandbox.
void WriteAppSettings(const World& world, quint16 port);

} // namespace Vexlin::Sandbox
