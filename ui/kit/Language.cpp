#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

#include "Localized.h"

namespace ui {

namespace {

constexpr const char* LanguageKey = "language";

// The settings file: ~/.config/bimora/bimora.conf (XDG_CONFIG_HOME honoured).
std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("bimora"),
                                       QStringLiteral("bimora"));
}

struct Loaded {
    Language language = Language::Russian;
    bool loaded = false;
    bool installed = false;
    // The game's texts; for Russian only the plural forms differ from the sources.
    QTranslator game;
    // Qt's own texts; none for English, Qt's own language.
    QTranslator qt;
    bool qtLoaded = false;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

std::string TranslateForEngine(const char* context, const char* source, const char* comment, int n) {
    // Straight from the translator: the command line runs before any application object.
    return Current().game.translate(context, source, comment, n).toStdString();
}

void Uninstall(Loaded& loaded) {
    if (!loaded.installed || !QCoreApplication::instance()) return;
    QCoreApplication::removeTranslator(&loaded.game);
    if (loaded.qtLoaded) QCoreApplication::removeTranslator(&loaded.qt);
    loaded.installed = false;
}

}  // namespace

Language SystemLanguage() {
    switch (QLocale::system().language()) {
        case QLocale::English: return Language::English;
        default: return Language::Russian;
    }
}

std::optional<Language> StoredLanguage() {
    const QString stored = UserSettings()->value(QLatin1String(LanguageKey)).toString();
    if (stored == QLatin1String("ru")) return Language::Russian;
    if (stored == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

void StoreLanguage(Language language) {
    const auto settings = UserSettings();
    settings->setValue(QLatin1String(LanguageKey), language == Language::English ? QStringLiteral("en") : QStringLiteral("ru"));
    settings->sync();
}

void ForgetStoredLanguage() {
    const auto settings = UserSettings();
    settings->remove(QLatin1String(LanguageKey));
    settings->sync();
}

Language PreferredLanguage() { return StoredLanguage().value_or(SystemLanguage()); }

void UseLanguage(Language language) {
    Loaded& loaded = Current();
    if (!loaded.loaded || loaded.language != language) {
        Uninstall(loaded);
        loaded.language = language;
        const bool english = language == Language::English;
        // Embedded in the program (translations/CMakeLists.txt).
        if (!loaded.game.load(english ? QStringLiteral(":/i18n/bimora_en.qm") : QStringLiteral(":/i18n/bimora_ru.qm")))
            qWarning("bimora: the game's translation is missing");
        // Qt's own, from the qt6-translations-l10n package where it is installed.
        loaded.qtLoaded = !english && loaded.qt.load(QStringLiteral("qtbase_ru"),
                                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Numbers and dates follow the language too ("3.5", not "3,5", in English).
        QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(QLocale::Russian, QLocale::Russia));
        loaded.loaded = true;
        engine::SetTranslateFunction(&TranslateForEngine);
    }
    if (!loaded.installed && QCoreApplication::instance()) {
        if (loaded.qtLoaded) QCoreApplication::installTranslator(&loaded.qt);
        QCoreApplication::installTranslator(&loaded.game);
        loaded.installed = true;
    }
    // The name the desktop's accessibility tools say ("Bimora" in English);
    // the user's data folder keeps its one name (storage/UserData.h).
    if (QCoreApplication::instance()) QCoreApplication::setApplicationName(GameName());
}

Language CurrentLanguage() { return Current().language; }

QString GameName() { return QCoreApplication::translate("ui::Language", "Бимора"); }

}  // namespace ui
