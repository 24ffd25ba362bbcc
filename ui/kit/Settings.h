#pragma once
// Fixed settings of the program that the player does not edit: who wrote the
// game, who gives the prizes, and where to reach them. Every window that
// shows or opens one of these (the banner, the help and about windows, the
// credits) reads it from here. The people, the company and the addresses
// are made up; the hosts use the reserved ".test" domain.
//
// Plain C++ on purpose: the picture generator draws the sponsor's word-mark
// from SponsorName too.

// Marks a text the windows show in the player's language, translated in
// its context (lupdate reads it as QT_TRANSLATE_NOOP; see
// translations/CMakeLists.txt).
#define BIMORA_TRANSLATABLE(context, text) text

namespace settings {

// The author, as the about window and the credits name him.
inline constexpr const char* AuthorSurname = BIMORA_TRANSLATABLE("settings", "Зорин");
inline constexpr const char* AuthorGivenName = BIMORA_TRANSLATABLE("settings", "Платон");
inline constexpr const char* AuthorPatronymic = BIMORA_TRANSLATABLE("settings", "Ильич");
inline constexpr const char* AuthorMail = "zorin@bimora.test";
inline constexpr const char* AuthorSiteUrl = "http://www.bimora.test";

// The sponsor of the prizes, shown by the banner at the bottom right of the
// main window and in the help and about windows.
inline constexpr const char* SponsorName = "Kubikon";
inline constexpr const char* SponsorSlogan = BIMORA_TRANSLATABLE("settings", "KUBIKON — игры, которые тренируют ум");
inline constexpr const char* SponsorMail = "info@kubikon.test";
inline constexpr const char* SponsorUrl = "http://www.kubikon.test";
// The sponsor's page for this game.
inline constexpr const char* SponsorGamePageUrl = "http://www.kubikon.test/bimora";

// How long a hint stays up.
inline constexpr int HintDurationMs = 5000;

}  // namespace settings
