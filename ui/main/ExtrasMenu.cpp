/*
 * Builds a context menu from one table of rows at its first use and runs the picked entries
 * through ExtrasCommands. Opening the menu fires Refresh, which asks the commands for their state
 * once and sets which entries are enabled and checked; a pick goes to Trigger, which asks again
 * before acting. An entry needs the input guard's permission and, for a few, a condition from that
 * state. Forget drops the menu together with the action pointers, and the next use builds them
 * again.
 */
#include "ExtrasMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include <iterator>

#include "KeyBindings.h"

namespace ui {

namespace {

// One menu line. The text is kept untranslated and goes through tr() only when the menu is built,
// so a rebuilt menu can change language.
struct EntryRow {
    ExtrasMenu::Entry entry;
    const char* text;
    Input input;
    bool separatorBefore = false;
};

// In the order the menu shows them; the toolbar's actions by their tooltips' words.
const EntryRow Rows[] = {
    {ExtrasMenu::NewGame, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Начать новую игру"), Input::NewDeal},
    {ExtrasMenu::Restart, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Начать расклад заново"), Input::RestartDeal},
    {ExtrasMenu::Load, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Загрузка игры…"), Input::OpenLoad},
    {ExtrasMenu::Save, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Сохранение игры…"), Input::OpenSave},
    {ExtrasMenu::Undo, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Отменить ход"), Input::Undo, true},
    {ExtrasMenu::Redo, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Повторить ход"), Input::Redo},
    {ExtrasMenu::Pause, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Пауза"), Input::Pause},
    {ExtrasMenu::Hint, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Подсказка"), Input::Hint},
    {ExtrasMenu::CopyCode, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Копировать код расклада"), Input::CopyDealCode, true},
    {ExtrasMenu::PasteCode, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Играть расклад из буфера обмена"), Input::PasteDealCode},
    {ExtrasMenu::Daily, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Расклад дня"), Input::DailyDeal},
    {ExtrasMenu::Difficulty, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Сложность…"), Input::OpenDifficulty, true},
    {ExtrasMenu::Viewer, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Посмотреть игру…"), Input::OpenViewer},
    {ExtrasMenu::Options, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Настройки…"), Input::OpenOptions},
    {ExtrasMenu::Records, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Лучшие игроки"), Input::OpenRecords},
    {ExtrasMenu::Statistics, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Статистика"), Input::OpenStatistics},
    {ExtrasMenu::SymbolTiles, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Плитки с символами"), Input::SymbolTiles, true},
    {ExtrasMenu::Keys, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Клавиши…"), Input::OpenKeys},
    {ExtrasMenu::Help, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Как играть"), Input::OpenHelp},
    {ExtrasMenu::About, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "О игре"), Input::OpenAbout},
    {ExtrasMenu::Quit, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Выход"), Input::Quit, true},
};
// Checks the number of rows only. Each entry must also appear exactly once, because Refresh
// dereferences actions_ for every entry and one left out would still be null.
static_assert(std::size(Rows) == ExtrasMenu::EntryCount, "a row for every entry");

const EntryRow& RowOf(ExtrasMenu::Entry entry) {
    for (const EntryRow& row : Rows)
        if (row.entry == entry) return row;
    // Reached only by a value that has no row, such as EntryCount, which InputOf filters out
    // beforehand.
    return Rows[0];
}

}  // namespace

ExtrasMenu::ExtrasMenu(QWidget& window, ExtrasCommands& commands, const InputGuard& guard)
    : window_(window), commands_(commands), guard_(guard) {}

ExtrasMenu::~ExtrasMenu() = default;

QAction* ExtrasMenu::Action(Entry entry) {
    // Builds the menu if need be, so that the array read next is filled.
    Menu();
    return actions_[static_cast<std::size_t>(entry)];
}

QMenu& ExtrasMenu::Menu() {
    if (menu_) return *menu_;
    menu_ = new QMenu(&window_);
    menu_->setObjectName(QStringLiteral("extras"));
    menu_->setAccessibleName(tr("Меню действий"));
    for (const EntryRow& row : Rows) {
        // Quit is the last row, so the language submenu lands just above it, set off by its own
        // separator and by the one Quit's row asks for.
        if (row.entry == Quit) AddLanguageMenu();
        if (row.separatorBefore) menu_->addSeparator();
        QAction* action = menu_->addAction(tr(row.text));
        // The key is shown beside the entry; the window reads it, so it never
        // acts while another control (the name field) has the keys.
        const QList<QKeySequence> keys = KeysFor(row.input);
        // An input may have several keys or none; only the first is shown.
        if (!keys.isEmpty()) action->setShortcut(keys.first());
        action->setShortcutContext(Qt::WidgetShortcut);
        // Qt flips a checkable action when it is picked; Refresh brings the mark back in line with
        // the real state at the next opening.
        action->setCheckable(row.entry == SymbolTiles || row.entry == Pause);
        const Entry entry = row.entry;
        connect(action, &QAction::triggered, this, [this, entry] { Trigger(entry); });
        actions_[static_cast<std::size_t>(entry)] = action;
    }
    connect(menu_, &QMenu::aboutToShow, this, &ExtrasMenu::Refresh);
    return *menu_;
}

void ExtrasMenu::AddLanguageMenu() {
    menu_->addSeparator();
    // Both languages named in their own words, so a player who reads only
    // one of them finds the way back.
    QMenu* languages = menu_->addMenu(tr("Язык: русский / English"));
    languages->setObjectName(QStringLiteral("languages"));
    // The group is exclusive by default, so checking one language unchecks the other. As a child
    // of the submenu it goes away with it.
    auto* group = new QActionGroup(languages);
    const std::pair<Language, QString> choices[] = {{Language::Russian, QStringLiteral("Русский")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : choices) {
        QAction* action = languages->addAction(name);
        action->setCheckable(true);
        action->setActionGroup(group);
        const Language chosen = language;
        connect(action, &QAction::triggered, this, [this, chosen] {
            // Picking the language already in use must not set off a change.
            if (chosen != CurrentLanguage()) commands_.ChooseLanguage(chosen);
        });
        languageActions_[static_cast<std::size_t>(language)] = action;
    }
}

QAction* ExtrasMenu::LanguageAction(Language language) {
    Menu();
    return languageActions_[static_cast<std::size_t>(language)];
}

void ExtrasMenu::Forget() {
    if (!menu_) return;
    // Perhaps called from one of its own entries: gone once that returns.
    menu_->deleteLater();
    menu_ = nullptr;
    actions_ = {};
    languageActions_ = {};
}

// EntryCount, or anything above it, gives Input::Count instead of the input of RowOf's fallback
// row.
Input ExtrasMenu::InputOf(Entry entry) { return entry < EntryCount ? RowOf(entry).input : Input::Count; }

bool ExtrasMenu::Enabled(Entry entry, const ExtrasCommands::State& state) const {
    if (!guard_.Permits(InputOf(entry))) return false;
    switch (entry) {
        case Hint: return !state.boardSolved;
        case CopyCode: return state.dealCoded;
        case SymbolTiles: return state.symbolTilesFound;
        default: return true;
    }
}

void ExtrasMenu::Refresh() {
    const ExtrasCommands::State state = commands_.ExtrasState();
    for (int entry = 0; entry < EntryCount; ++entry)
        actions_[static_cast<std::size_t>(entry)]->setEnabled(Enabled(Entry(entry), state));
    // setChecked does not emit triggered, so setting the marks here carries out no command.
    Action(SymbolTiles)->setChecked(state.symbolTilesShown);
    Action(Pause)->setChecked(state.paused);
    LanguageAction(CurrentLanguage())->setChecked(true);
}

void ExtrasMenu::Popup(QPoint globalPos) {
    openedBy_ = Via::Pointer;
    Menu().popup(globalPos);
}

void ExtrasMenu::PopupOverWindow() {
    Popup(window_.mapToGlobal(QPoint(window_.width() / 3, window_.height() / 3)));
    // Set after Popup, which writes Pointer. The menu's popup() returns before the player picks,
    // so Trigger sees Key.
    openedBy_ = Via::Key;
}

void ExtrasMenu::Trigger(Entry entry) {
    // The state may have changed since the menu opened.
    if (!Enabled(entry, commands_.ExtrasState())) return;
    // The action has already flipped by now, so isChecked gives the state the player wants, not
    // the one before.
    if (entry == SymbolTiles)
        commands_.ShowSymbolTiles(Action(SymbolTiles)->isChecked());
    else if (entry < EntryCount)
        commands_.Carry(InputOf(entry), openedBy_);
}

}  // namespace ui
