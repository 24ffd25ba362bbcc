#pragma once
// Texts the player reads that the plain C++ parts make (the rules' and the
// file readers' messages). The windows install the translating function at
// start; until then, and in programs without windows, a text is its Russian
// source. lupdate reads Localized(...) as it reads QCoreApplication::translate
// (see translations/CMakeLists.txt), so these texts land in the .ts files.

#include <initializer_list>
#include <string>

namespace engine {

// Returns the translation of `source` in `context`, or an empty string when
// there is none. `n` >= 0 picks the plural form.
using TranslateFunction = std::string (*)(const char* context, const char* source, const char* comment, int n);
void SetTranslateFunction(TranslateFunction translate);

// The text in the chosen language. With `n` >= 0 the plural form for `n`
// is chosen and "%n" in it becomes `n`.
std::string Localized(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// `text` with "%1", "%2"... replaced by `args` in order, as QString::arg
// does for a translated text whose words stand in another order.
std::string WithArgs(std::string text, std::initializer_list<std::string> args);

}  // namespace engine
