#pragma once
// What a screen reader sees of the records window: a table "Лучшие игроки"
// of ten rows under the column heads Игрок, Ходы, Время, Сложность, in
// place of the forty texts and the header line. A filled row is four cells
// (the name cell keeps its "Press", the click that offers a challenge); a
// free row is one cell "Свободно" across the four columns, so no nameless
// cells are read out. A cell is focused while its control has the keyboard
// focus.

namespace ui {

class RecordsWindow;

// Lets Qt's accessibility find the table; the window calls it once its
// controls are made (what a screen reader was given of them before is
// made again).
void InstallRecordsAccessibility(RecordsWindow& window);

}  // namespace ui
