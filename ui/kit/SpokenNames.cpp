/*
 * Turns colours, cells, moves and tool buttons into short phrases in the player's language, for a
 * screen reader and for hints. The fixed words sit in constant tables as Russian source texts
 * marked for translation; tr looks them up at each call, so a phrase follows the language in force
 * when it is asked for. Longer phrases are put together from shorter ones: Cell takes in Colour
 * and Symbol, Hint adds KeyFor or ButtonFor, and MoveMade wraps a phrase such as Played returns.
 * Rows and columns come in counted from zero and are spoken counted from one. Nothing is
 * remembered between calls, so they may come in any order.
 */
#include "SpokenNames.h"

#include <array>

namespace ui {

namespace {

// By colour index, as the built-in tiles show them; short words, so a
// screen reader says a cell quickly.
constexpr std::array<const char*, 9> ColourWords{
    QT_TRANSLATE_NOOP("ui::SpokenNames", "красный"),   QT_TRANSLATE_NOOP("ui::SpokenNames", "сиреневый"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "зеленый"),   QT_TRANSLATE_NOOP("ui::SpokenNames", "голубой"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "оранжевый"), QT_TRANSLATE_NOOP("ui::SpokenNames", "темно-зеленый"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "бирюзовый"), QT_TRANSLATE_NOOP("ui::SpokenNames", "коричневый"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "персиковый"),
};

// The symbol tile sheet's symbols, by colour index.
constexpr std::array<const char*, 9> SymbolWords{
    QT_TRANSLATE_NOOP("ui::SpokenNames", "круг"),   QT_TRANSLATE_NOOP("ui::SpokenNames", "квадрат"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "треугольник"), QT_TRANSLATE_NOOP("ui::SpokenNames", "ромб"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "плюс"),   QT_TRANSLATE_NOOP("ui::SpokenNames", "крест"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "звезда"), QT_TRANSLATE_NOOP("ui::SpokenNames", "кольцо"),
    QT_TRANSLATE_NOOP("ui::SpokenNames", "полосы"),
};

// Both texts of one button, kept side by side so that Tool and ToolDescription cannot drift apart.
// The pointers refer to untranslated literals, so they must go through tr before being shown.
struct ToolWords {
    const char* name;
    const char* description;
};

// By ToolButton, left to right.
constexpr std::array<ToolWords, 11> ToolTexts{{
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Новая игра"),
     QT_TRANSLATE_NOOP("ui::SpokenNames",
                       "Новая игра - щелкните левой кнопкой. Начать заново - щелкните правой кнопкой.")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Загрузка игры"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Открывает список сохраненных игр")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Сохранение игры"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Сохраняет игру под именем, которое вы введете")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Отменить ход"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Возвращает позицию до последнего хода")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Повторить ход"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Снова делает отмененный ход")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Сложность"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Выбор уровня сложности")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Посмотреть игру"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Просмотр рекордных и сохраненных игр ход за ходом")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Настройки"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Шрифт, цвета и картинки игры")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Лучшие игроки"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Таблица рекордов")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "Как играть"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Правила игры")},
    {QT_TRANSLATE_NOOP("ui::SpokenNames", "О игре"),
     QT_TRANSLATE_NOOP("ui::SpokenNames", "Сведения об игре и ее авторах")},
}};

}  // namespace

// An index past the table still gets a distinct name, its number counted from one: 0 gives
// "красный", 9 gives "цвет 10".
QString SpokenNames::Colour(engine::ColourIndex colour) {
    if (colour < ColourWords.size()) return tr(ColourWords[colour]);
    return tr("цвет %1").arg(int(colour) + 1);
}

QString SpokenNames::Symbol(engine::ColourIndex colour) {
    return colour < SymbolWords.size() ? tr(SymbolWords[colour]) : QString();
}

// The column comes first in the arguments but the row first in the phrase: col 2, row 0, colour 0
// with the symbol gives "Ряд 1, столбец 3: красный, круг".
QString SpokenNames::Cell(int col, int row, engine::ColourIndex colour, bool withSymbol) {
    // The range is tested here as well, because Symbol would return nothing for a larger index and
    // the phrase would end in a bare comma. Such a cell falls through to the form without a
    // symbol.
    if (withSymbol && colour < SymbolWords.size())
        return tr("Ряд %1, столбец %2: %3, %4").arg(row + 1).arg(col + 1).arg(Colour(colour), Symbol(colour));
    return tr("Ряд %1, столбец %2: %3").arg(row + 1).arg(col + 1).arg(Colour(colour));
}

QString SpokenNames::Row(int row) { return tr("Ряд %1").arg(row + 1); }

QString SpokenNames::Column(int col) { return tr("Столбец %1").arg(col + 1); }

// The command form, for the four shifts only; a turn gives an empty string, since Turn words
// those. A row shift reads only shift.row and a column shift only shift.col.
QString SpokenNames::Shift(engine::Move shift) {
    switch (shift.kind) {
        case engine::MoveKind::ShiftRowRight: return tr("Сдвинуть ряд %1 вправо").arg(shift.row + 1);
        case engine::MoveKind::ShiftRowLeft: return tr("Сдвинуть ряд %1 влево").arg(shift.row + 1);
        case engine::MoveKind::ShiftColumnDown: return tr("Сдвинуть столбец %1 вниз").arg(shift.col + 1);
        case engine::MoveKind::ShiftColumnUp: return tr("Сдвинуть столбец %1 вверх").arg(shift.col + 1);
        default: return {};
    }
}

// Depends on the direction alone, so every row or column shares the same text. Turns give an empty
// string here too.
QString SpokenNames::ShiftDescription(engine::Move shift) {
    switch (shift.kind) {
        case engine::MoveKind::ShiftRowRight: return tr("Ряд сдвигается по кругу на три клетки вправо");
        case engine::MoveKind::ShiftRowLeft: return tr("Ряд сдвигается по кругу на три клетки влево");
        case engine::MoveKind::ShiftColumnDown: return tr("Столбец сдвигается по кругу на три клетки вниз");
        case engine::MoveKind::ShiftColumnUp: return tr("Столбец сдвигается по кругу на три клетки вверх");
        default: return {};
    }
}

// Any value other than Clockwise is worded as counter-clockwise.
QString SpokenNames::Turn(engine::Turn turn) {
    return turn == engine::Turn::Clockwise ? tr("Повернуть блок по часовой стрелке")
                                           : tr("Повернуть блок против часовой стрелки");
}

QString SpokenNames::TurnDescription() { return tr("Блок 3 × 3 вокруг клетки поворачивается на четверть оборота"); }

QString SpokenNames::Tool(ToolButton tool) {
    // The button's numeric value is its place in ToolTexts, so reordering either one alone would
    // give buttons each other's words. A negative value becomes a huge index in this cast and
    // fails the range test below.
    const auto index = static_cast<std::size_t>(tool);
    return index < ToolTexts.size() ? tr(ToolTexts[index].name) : QString();
}

QString SpokenNames::ToolDescription(ToolButton tool) {
    const auto index = static_cast<std::size_t>(tool);
    return index < ToolTexts.size() ? tr(ToolTexts[index].description) : QString();
}

QString SpokenNames::Board() { return tr("Игровое поле"); }

// Once solved the text reports the finished state; until then it tells the player the goal.
QString SpokenNames::BoardDescription(bool solved) {
    return solved ? tr("Поле собрано: каждый столбец из трех одноцветных троек")
                  : tr("Соберите каждый столбец из трех одноцветных троек по вертикали");
}

// The finished-action form, in lower case so that it can follow the colon in MoveMade. For a turn,
// row and col name the cell at the centre of the block.
QString SpokenNames::Played(engine::Move move) {
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight: return tr("ряд %1 сдвинут вправо").arg(move.row + 1);
        case engine::MoveKind::ShiftRowLeft: return tr("ряд %1 сдвинут влево").arg(move.row + 1);
        case engine::MoveKind::ShiftColumnDown: return tr("столбец %1 сдвинут вниз").arg(move.col + 1);
        case engine::MoveKind::ShiftColumnUp: return tr("столбец %1 сдвинут вверх").arg(move.col + 1);
        case engine::MoveKind::RotateClockwise:
            return tr("блок вокруг ряда %1, столбца %2 повернут по часовой стрелке").arg(move.row + 1).arg(move.col + 1);
        case engine::MoveKind::RotateCounterClockwise:
            return tr("блок вокруг ряда %1, столбца %2 повернут против часовой стрелки").arg(move.row + 1).arg(move.col + 1);
    }
    // Reached only by a kind outside the six cases. With no default above, a compiler that checks
    // switches can point out a newly added kind.
    return {};
}

// Move 5 with "ряд 3 сдвинут вправо" gives "Ход 5: ряд 3 сдвинут вправо.", and "Поле собрано."
// follows when solved. The number is filled in before the phrase, so a percent sign in the phrase
// is not taken for a place marker.
QString SpokenNames::MoveMade(int moves, const QString& played, bool solved) {
    const QString made = tr("Ход %1: %2.").arg(moves).arg(played);
    return solved ? made + QLatin1Char(' ') + tr("Поле собрано.") : made;
}

// A count, not an index, so it is spoken as given, without adding one. Standing after a colon, it
// needs no plural form to agree with it.
QString SpokenNames::Undone(int moves) { return tr("Ход отменен. Ходов: %1").arg(moves); }

QString SpokenNames::Redone(int moves) { return tr("Ход повторен. Ходов: %1").arg(moves); }

QString SpokenNames::NothingToUndo() { return tr("Отменять нечего"); }

QString SpokenNames::NothingToRedo() { return tr("Повторять нечего"); }

// Plain texts, not derived from any key binding here: a change of the keys has to be repeated in
// this list.
QString SpokenNames::KeyFor(engine::Move move) {
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight: return tr("Ctrl+→");
        case engine::MoveKind::ShiftRowLeft: return tr("Ctrl+←");
        case engine::MoveKind::ShiftColumnDown: return tr("Ctrl+↓");
        case engine::MoveKind::ShiftColumnUp: return tr("Ctrl+↑");
        case engine::MoveKind::RotateClockwise: return tr("Enter");
        case engine::MoveKind::RotateCounterClockwise: return tr("Shift+Enter");
    }
    return {};
}

// Meaningful for turns only: everything but a clockwise turn, shifts included, gets the right
// button. Hint returns before calling this for a shift.
QString SpokenNames::ButtonFor(engine::Move move) {
    return move.kind == engine::MoveKind::RotateClockwise ? tr("Левой кнопкой") : tr("Правой кнопкой");
}

// The request form of the move, with the means of making it added where needed. Row 2 shifted
// right reads "Подсказка: сдвиньте ряд 3 вправо." for the mouse and gains "Ctrl+→" for the
// keyboard.
QString SpokenNames::Hint(engine::Move move, bool byKey) {
    QString what;
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight: what = tr("сдвиньте ряд %1 вправо").arg(move.row + 1); break;
        case engine::MoveKind::ShiftRowLeft: what = tr("сдвиньте ряд %1 влево").arg(move.row + 1); break;
        case engine::MoveKind::ShiftColumnDown: what = tr("сдвиньте столбец %1 вниз").arg(move.col + 1); break;
        case engine::MoveKind::ShiftColumnUp: what = tr("сдвиньте столбец %1 вверх").arg(move.col + 1); break;
        case engine::MoveKind::RotateClockwise:
            what = tr("поверните блок вокруг ряда %1, столбца %2 по часовой стрелке").arg(move.row + 1).arg(move.col + 1);
            break;
        case engine::MoveKind::RotateCounterClockwise:
            what = tr("поверните блок вокруг ряда %1, столбца %2 против часовой стрелки").arg(move.row + 1).arg(move.col + 1);
            break;
    }
    // By the mouse a shift is its arrow's click; the key or the button is
    // named for the rest.
    if (!byKey && !move.IsRotation()) return tr("Подсказка: %1.").arg(what);
    // Both parts go in with one arg call, so text inserted for the first is not searched for the
    // second marker.
    return tr("Подсказка: %1. %2").arg(what, byKey ? KeyFor(move) : ButtonFor(move));
}

QString SpokenNames::Saved(const QString& name) { return tr("Игра сохранена: %1").arg(name); }

QString SpokenNames::Loaded(const QString& name, int moves) {
    return tr("Загружена игра %1. Ходов: %2").arg(name).arg(moves);
}

}  // namespace ui
