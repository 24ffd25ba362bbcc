/*
 * Looks up the player's texts through one installed function pointer and fills in their numbers
 * and arguments, falling back to the source text.
 */
#include "Localized.h"

#include <atomic>

namespace engine {

namespace {
// Set once at start; read by the solver's threads too, hence atomic.
std::atomic<TranslateFunction> installed{nullptr};
}  // namespace

void SetTranslateFunction(TranslateFunction translate) { installed.store(translate); }

std::string Localized(const char* context, const char* source, const char* comment, int n) {
    std::string text;
    if (const TranslateFunction translate = installed.load()) text = translate(context, source, comment, n);
    // Covers both no installed function and an empty translation.
    if (text.empty()) text = source;
    if (n >= 0)
        for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
            const std::string number = std::to_string(n);
            text.replace(at, 2, number);
            // Resume after the inserted digits, so the search moves on through the rest of the
            // text.
            at += number.size();
        }
    return text;
}

std::string WithArgs(std::string text, std::initializer_list<std::string> args) {
    int number = 1;
    for (const std::string& arg : args) {
        const std::string marker = "%" + std::to_string(number++);
        // An argument whose marker is absent is dropped, yet the numbering still advances.
        if (const std::size_t at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), arg);
    }
    return text;
}

}  // namespace engine
