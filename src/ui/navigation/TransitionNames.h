#pragma once

/// The clips with which a screen's container enters and leaves.
namespace Vexlin::TransitionNames {

constexpr auto InForward = "In_Forward";
constexpr auto OutForward = "Out_Forward";
constexpr auto InBack = "In_Back";
constexpr auto OutBack = "Out_Back";
constexpr auto InClear = "In_Clear";
constexpr auto OutClear = "Out_Clear";
constexpr auto InScale = "In_Scale";
constexpr auto InNoAnimation = "In_No_Animation";
constexpr auto OutNoAnimation = "Out_No_Animation";

} // namespace Vexlin::TransitionNames
