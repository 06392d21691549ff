#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// A page of a contest's standings, for the leaderboard entries whose type is "contest".
Json ContestLeaderboardPage(Call& call);

} // namespace Vexlin::Sandbox
