#include "ExtrasMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace ui {

namespace {

struct EntryRow {
    ExtrasMenu::Entry entry;
    const char* text;
    QKeySequence key;
};

const EntryRow Rows[] = {
    {ExtrasMenu::Hint, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Подсказка"), QKeySequence(Qt::Key_H)},
    {ExtrasMenu::CopyCode, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Копировать код расклада"), QKeySequence(Qt::CTRL | Qt::Key_C)},
    {ExtrasMenu::PasteCode, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Играть расклад из буфера обмена"), QKeySequence(Qt::CTRL | Qt::Key_V)},
    {ExtrasMenu::Daily, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Расклад дня"), QKeySequence(Qt::Key_F3)},
    {ExtrasMenu::Statistics, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Статистика"), QKeySequence(Qt::Key_F4)},
    {ExtrasMenu::SymbolTiles, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Плитки с символами"), QKeySequence()},
    {ExtrasMenu::Keys, QT_TRANSLATE_NOOP("ui::ExtrasMenu", "Клавиши…"), QKeySequence()},
};

}  // namespace

ExtrasMenu::ExtrasMenu(QWidget& window, ExtrasCommands& commands, const InputGuard& guard)
    : window_(window), commands_(commands), guard_(guard) {}

ExtrasMenu::~ExtrasMenu() = default;

QAction* ExtrasMenu::Action(Entry entry) {
    Menu();
    return actions_[static_cast<std::size_t>(entry)];
}

QMenu& ExtrasMenu::Menu() {
    if (menu_) return *menu_;
    menu_ = new QMenu(&window_);
    menu_->setObjectName(QStringLiteral("extras"));
    for (const EntryRow& row : Rows) {
        if (row.entry == SymbolTiles) menu_->addSeparator();
        QAction* action = menu_->addAction(tr(row.text));
        // The key is shown beside the entry; the window reads it, so it never
        // acts while another control (the name field) has the keys.
        action->setShortcut(row.key);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setCheckable(row.entry == SymbolTiles);
        const Entry entry = row.entry;
        connect(action, &QAction::triggered, this, [this, entry] { Trigger(entry); });
        actions_[static_cast<std::size_t>(entry)] = action;
    }
    AddLanguageMenu();
    connect(menu_, &QMenu::aboutToShow, this, &ExtrasMenu::Refresh);
    return *menu_;
}

void ExtrasMenu::AddLanguageMenu() {
    menu_->addSeparator();
    // Both languages named in their own words, so a player who reads only
    // one of them finds the way back.
    QMenu* languages = menu_->addMenu(tr("Язык: русский / English"));
    languages->setObjectName(QStringLiteral("languages"));
    auto* group = new QActionGroup(languages);
    const std::pair<Language, QString> choices[] = {{Language::Russian, QStringLiteral("Русский")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : choices) {
        QAction* action = languages->addAction(name);
        action->setCheckable(true);
        action->setActionGroup(group);
        const Language chosen = language;
        connect(action, &QAction::triggered, this, [this, chosen] {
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

Input ExtrasMenu::InputOf(Entry entry) {
    switch (entry) {
        case Hint: return Input::Hint;
        case CopyCode: return Input::CopyDealCode;
        case PasteCode: return Input::PasteDealCode;
        case Daily: return Input::DailyDeal;
        case Statistics: return Input::OpenStatistics;
        case SymbolTiles: return Input::SymbolTiles;
        case Keys: return Input::OpenKeys;
        case EntryCount: break;
    }
    return Input::Count;
}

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
    Action(SymbolTiles)->setChecked(state.symbolTilesShown);
    LanguageAction(CurrentLanguage())->setChecked(true);
}

void ExtrasMenu::Popup(QPoint globalPos) { Menu().popup(globalPos); }

void ExtrasMenu::PopupOverWindow() { Popup(window_.mapToGlobal(QPoint(window_.width() / 3, window_.height() / 3))); }

void ExtrasMenu::Trigger(Entry entry) {
    // The state may have changed since the menu opened.
    if (!Enabled(entry, commands_.ExtrasState())) return;
    switch (entry) {
        case Hint: commands_.ShowHint(); break;
        case CopyCode: commands_.CopyDealCode(); break;
        case PasteCode: commands_.PlayDealFromClipboard(); break;
        case Daily: commands_.PlayDailyDeal(); break;
        case Statistics: commands_.ShowStatistics(); break;
        case SymbolTiles: commands_.ShowSymbolTiles(Action(SymbolTiles)->isChecked()); break;
        case Keys: commands_.ShowKeys(); break;
        case EntryCount: break;
    }
}

}  // namespace ui
