#pragma once
// The language the game speaks: Russian (its texts' own language) or
// English. The system's locale picks it (ru* Russian, en* English, anything
// else Russian); the player may override that from the extras menu, and
// the choice is kept in the user's settings (QSettings under the user's
// configuration folder, never in the game's own files).
//
// Choosing a language installs the game's translation and Qt's own (the
// standard dialogs, the text fields' menus): every text made from then on
// is in that language, also in the plain C++ parts (engine::Localized).
// Numbers follow it (QLocale's default), and so does the application's name
// ("Bimora" in English) that the accessibility tools say.

#include <QString>

#include <optional>

namespace ui {

enum class Language { Russian, English };

// The language of the system's locale where the game has it, else Russian.
Language SystemLanguage();
// The player's override, if any.
std::optional<Language> StoredLanguage();
void StoreLanguage(Language language);
// Forgets the override: the system's language counts again.
void ForgetStoredLanguage();
// The override, else the system's.
Language PreferredLanguage();

// Loads the translations for `language` (once) and installs them in the
// application if there is one yet; call again after the application object
// is made. Replaces the translations of another language.
void UseLanguage(Language language);
Language CurrentLanguage();

// The game's name in the chosen language, for window and box titles.
QString GameName();

}  // namespace ui
