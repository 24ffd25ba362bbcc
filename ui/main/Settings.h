#pragma once
// Fixed settings of the program that the player does not edit.

namespace settings {

// The sponsor shown by the banner at the bottom right of the main window.
inline constexpr const char* SponsorUrl = "https://kubikon.example.org/";
inline constexpr const char* SponsorSlogan = "KUBIKON — игры, которые тренируют ум";

// How long a hint stays up.
inline constexpr int HintDurationMs = 5000;

}  // namespace settings
