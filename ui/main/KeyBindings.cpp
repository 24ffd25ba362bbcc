/*
 * Ties key combinations to inputs in one table and answers from it which request a pressed key
 * makes, which keys an input has and what the Keys window lists. A pressed key loses its keypad
 * flag and is matched against the table; a cursor or move key then goes on with the cursor's cell
 * to CommandForKey, which settles the actual board command. The table holds untranslated literals,
 * and they are translated each time the rows are built, so the rows follow the language in force
 * at that moment.
 */
#include "KeyBindings.h"

#include <QCoreApplication>

#include <array>

namespace ui {

namespace {

using K = QKeyCombination;

// The texts are written by hand beside the combinations and nothing checks one against the other,
// so a change to `keys` needs the same change in `keysText`.
struct Binding {
    const char* keysText;  // empty: shown with the row before
    // Marked for translation in the context ui::KeysWindow, which has to stay the same as the one
    // Translated looks up, or the text comes back untranslated.
    const char* meaning;
    Input input;
    // Up to four combinations lead to the same input; places left over hold None.
    std::array<QKeyCombination, 4> keys;
};

// A default QKeyCombination is Qt::Key_unknown without modifiers. A key event that Qt cannot
// identify can carry the same value, so the lookup has to pass over None instead of comparing with
// it.
constexpr K None{};
constexpr K Ctrl(Qt::Key key) { return K(Qt::ControlModifier, key); }
constexpr K Shift(Qt::Key key) { return K(Qt::ShiftModifier, key); }
constexpr K CtrlShift(Qt::Key key) { return K(Qt::ControlModifier | Qt::ShiftModifier, key); }

// In the order the Keys window shows them.
const Binding Bindings[] = {
    {"← → ↑ ↓", QT_TRANSLATE_NOOP("ui::KeysWindow", "курсор на соседнюю клетку"), Input::CursorKey, {K(Qt::Key_Left), K(Qt::Key_Right), K(Qt::Key_Up), K(Qt::Key_Down)}},
    {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter, Пробел"), QT_TRANSLATE_NOOP("ui::KeysWindow", "повернуть блок вокруг курсора по часовой стрелке"), Input::MoveKey,
     {K(Qt::Key_Return), K(Qt::Key_Enter), K(Qt::Key_Space), None}},
    {QT_TRANSLATE_NOOP("ui::KeysWindow", "Shift+Enter, Shift+Пробел"), QT_TRANSLATE_NOOP("ui::KeysWindow", "повернуть блок против часовой стрелки"), Input::MoveKey,
     {Shift(Qt::Key_Return), Shift(Qt::Key_Enter), Shift(Qt::Key_Space), None}},
    {"Ctrl+← / Ctrl+→", QT_TRANSLATE_NOOP("ui::KeysWindow", "сдвинуть строку курсора влево / вправо"), Input::MoveKey,
     {Ctrl(Qt::Key_Left), Ctrl(Qt::Key_Right), None, None}},
    {"Ctrl+↑ / Ctrl+↓", QT_TRANSLATE_NOOP("ui::KeysWindow", "сдвинуть столбец курсора вверх / вниз"), Input::MoveKey,
     {Ctrl(Qt::Key_Up), Ctrl(Qt::Key_Down), None, None}},
    {"Ctrl+Z", QT_TRANSLATE_NOOP("ui::KeysWindow", "отменить ход"), Input::Undo, {Ctrl(Qt::Key_Z), None, None, None}},
    {"Ctrl+Y, Ctrl+Shift+Z", QT_TRANSLATE_NOOP("ui::KeysWindow", "вернуть ход"), Input::Redo, {Ctrl(Qt::Key_Y), CtrlShift(Qt::Key_Z), None, None}},
    {"F2, Ctrl+N", QT_TRANSLATE_NOOP("ui::KeysWindow", "новая игра"), Input::NewDeal, {K(Qt::Key_F2), Ctrl(Qt::Key_N), None, None}},
    {"Shift+F2, Ctrl+R, F5", QT_TRANSLATE_NOOP("ui::KeysWindow", "начать расклад заново"), Input::RestartDeal,
     {Shift(Qt::Key_F2), Ctrl(Qt::Key_R), K(Qt::Key_F5), None}},
    {"Ctrl+O", QT_TRANSLATE_NOOP("ui::KeysWindow", "загрузка игры"), Input::OpenLoad, {Ctrl(Qt::Key_O), None, None, None}},
    {"Ctrl+S", QT_TRANSLATE_NOOP("ui::KeysWindow", "сохранение игры"), Input::OpenSave, {Ctrl(Qt::Key_S), None, None, None}},
    {"Esc", QT_TRANSLATE_NOOP("ui::KeysWindow", "закрыть панель загрузки, сохранения или сложности"), Input::ClosePanel,
     {K(Qt::Key_Escape), None, None, None}},
    {"H", QT_TRANSLATE_NOOP("ui::KeysWindow", "подсказка"), Input::Hint, {K(Qt::Key_H), None, None, None}},
    {"Ctrl+C", QT_TRANSLATE_NOOP("ui::KeysWindow", "копировать код расклада"), Input::CopyDealCode, {Ctrl(Qt::Key_C), None, None, None}},
    {"Ctrl+V", QT_TRANSLATE_NOOP("ui::KeysWindow", "играть расклад из буфера обмена"), Input::PasteDealCode, {Ctrl(Qt::Key_V), None, None, None}},
    {"F3", QT_TRANSLATE_NOOP("ui::KeysWindow", "расклад дня"), Input::DailyDeal, {K(Qt::Key_F3), None, None, None}},
    {"Ctrl+H", QT_TRANSLATE_NOOP("ui::KeysWindow", "лучшие игроки"), Input::OpenRecords, {Ctrl(Qt::Key_H), None, None, None}},
    {"F4", QT_TRANSLATE_NOOP("ui::KeysWindow", "статистика"), Input::OpenStatistics, {K(Qt::Key_F4), None, None, None}},
    {"F1", QT_TRANSLATE_NOOP("ui::KeysWindow", "справка"), Input::OpenHelp, {K(Qt::Key_F1), None, None, None}},
    {"P, Pause", QT_TRANSLATE_NOOP("ui::KeysWindow", "пауза и продолжение игры"), Input::Pause, {K(Qt::Key_P), K(Qt::Key_Pause), None, None}},
    {"Menu, Shift+F10", QT_TRANSLATE_NOOP("ui::KeysWindow", "меню всех действий с их клавишами"), Input::OpenExtrasMenu,
     {K(Qt::Key_Menu), Shift(Qt::Key_F10), None, None}},
    {"Ctrl+Q", QT_TRANSLATE_NOOP("ui::KeysWindow", "выход из игры"), Input::Quit, {Ctrl(Qt::Key_Q), None, None, None}},
};

// Modifiers must match exactly, so H finds the hint and Ctrl+H the records, while Alt+H finds
// nothing. If two rows held the same combination, the earlier one would win. The pointer leads
// into the static table and stays valid.
const Binding* BindingFor(QKeyCombination key) {
    for (const Binding& binding : Bindings)
        for (QKeyCombination bound : binding.keys)
            if (bound != None && bound == key) return &binding;
    return nullptr;
}


// The Keys window's words in the player's language.
QString Translated(const char* text) { return QCoreApplication::translate("ui::KeysWindow", text); }
}  // namespace

// Gives nothing both for a key without a row and for a board key that has no effect at the cursor;
// InputRouter::KeyPressed then reports the key as not the window's own.
std::optional<KeyRequest> RequestForKey(QKeyCombination key, QPoint cursor) {
    // Qt adds KeypadModifier to keys of the numeric pad. Without removing it, the pad's Enter
    // would not equal the table's plain Key_Enter. Other modifiers stay, so Shift with the pad's
    // Enter still finds the counterclockwise turn.
    const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    const Binding* binding = BindingFor(plain);
    if (!binding) return std::nullopt;
    // For inputs other than cursor and move keys the command keeps its default value; KeyPressed
    // hands on only the input for those.
    KeyRequest request;
    request.input = binding->input;
    if (binding->input == Input::CursorKey || binding->input == Input::MoveKey) {
        // The board's keys depend on where the cursor stands: a turn on a
        // border cell means nothing.
        request.command = CommandForKey(plain.key(), plain.keyboardModifiers(), cursor);
        // Checked here because the table alone cannot tell: its row matches the key wherever the
        // cursor is.
        if (request.command.kind == KeyCommand::Kind::None) return std::nullopt;
    }
    return request;
}

// One input may have several rows, so the search doesn't stop at the first: MoveKey gathers 3 + 3
// + 2 + 2 = 10 sequences from four rows. They come in table order, F2 before Ctrl+N for NewDeal,
// and an input without a row gives an empty list.
QList<QKeySequence> KeysFor(Input input) {
    QList<QKeySequence> keys;
    for (const Binding& binding : Bindings)
        if (binding.input == input)
            for (QKeyCombination key : binding.keys)
                if (key != None) keys.append(QKeySequence(key));
    return keys;
}

// Key texts such as "Ctrl+Z" go through Translated as well, though they are not marked for
// translation; translate returns the source text when it finds no entry.
std::vector<std::pair<QString, QString>> KeyRows() {
    std::vector<std::pair<QString, QString>> rows;
    for (const Binding& binding : Bindings)
        rows.emplace_back(Translated(binding.keysText), Translated(binding.meaning));
    // The keys of the name field, the notice, the panels and the other windows.
    static constexpr std::pair<const char*, const char*> Others[] = {
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter в поле имени"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "записать рекорд под этим именем")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter при сохранении"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "сохранить игру под введённым именем")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter, Esc"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "убрать надпись «Вы проиграли»")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Tab, Shift+Tab"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "в панелях и окнах: к следующей кнопке, списку, строке")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter, Пробел"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "в панелях и окнах: нажать то, что в рамке")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "↑ ↓, Enter"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "выбрать и открыть игру или рекорд (у лидеров: вызов)")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Пробел, Alt+↓"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "список уровней сложности; Enter на панели: OK")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "Menu, Shift+F10 у лидеров"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "меню рекорда: код расклада")},
        {QT_TRANSLATE_NOOP("ui::KeysWindow", "← →, Home, End в просмотре"),
         QT_TRANSLATE_NOOP("ui::KeysWindow", "ход назад, вперёд, к началу, к концу")},
        {"Esc", QT_TRANSLATE_NOOP("ui::KeysWindow", "закрыть окно")},
    };
    // These rows are only text for the window: RequestForKey and KeysFor do not see them, so
    // adding one here binds no key.
    for (const auto& [keys, meaning] : Others) rows.emplace_back(Translated(keys), Translated(meaning));
    return rows;
}

}  // namespace ui
