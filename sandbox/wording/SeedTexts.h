#pragma once

#include <span>

namespace Vexlin::Sandbox {

/// One text that the sandbox seeds, as it is stored (English) and in the other languages; an empty
/// translation falls back to the English. `{0}`, `{1}`... stand for parts that vary, which are worded on
/// their own: "Contest Week {0}".
struct SeedText {
    const char* english;
    const char* german;
    const char* spanish;
};

std::span<const SeedText> SeedTexts();

} // namespace Vexlin::Sandbox
