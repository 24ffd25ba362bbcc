/*
 * Supplies the shared parts of a saved-games panel: its frame and title, a styled list, button
 * pictures, and helpers that fill the list and read its selection. Filling is silent and leaves
 * nothing picked, so a selection signal heard afterwards comes from a later pick.
 */
#include "SavedGameList.h"

#include <QBitmap>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "ControlFactory.h"
#include "Controls.h"
#include "Fonts.h"
#include "PickList.h"
#include "Pictures.h"

namespace ui {

void BuildSavedGamePanel(QWidget* panel, const QString& frameName, const QString& titleName, const QString& title) {
    panel->resize(225, 225);
    panel->setAutoFillBackground(true);  // in the window's background colour, which it inherits
    MakeShape(panel, frameName, QRect(0, 0, 225, 225), colours::Blue);
    QLabel* label = MakeLabel(panel, titleName, title, QRect(11, 2, 200, 24),
                              WindowFont(QStringLiteral("Arial"), 19, Bold | Italic | Underline), colours::Blue,
                              Qt::AlignLeft | Qt::AlignTop);
    // The height and width given above are provisional; the label takes the size its text needs.
    label->adjustSize();
}

QListWidget* MakeSavedGameList(QWidget* panel, const QString& name) {
    auto* list = new PickList(panel);
    list->setObjectName(name);
    // With items 19 pixels high, 145 pixels show seven whole rows (133) and 12 pixels of an
    // eighth.
    list->setGeometry(8, 32, 201, 145);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(WindowFont(QStringLiteral("Arial"), 16, Bold));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; border: none; }"
                                       "QListWidget::item { height: 19px; padding: 0px; }"
                                       "QListWidget::item:selected { background: #000080; color: white; }"));
    return list;
}

void FillSavedGameList(QListWidget* list, const QStringList& names) {
    // Both the list and its selection model are muted until the function returns; otherwise
    // clearing and refilling would reach the pick handlers.
    const QSignalBlocker quiet(list);
    const QSignalBlocker quietSelection(list->selectionModel());
    list->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, list);
        item->setSizeHint(QSize(0, 19));
    }
    // Qt keeps the current item and the selection apart, so both are cleared.
    list->setCurrentRow(-1);
    list->clearSelection();
}

QPixmap PanelGlyph(const QString& name) {
    QPixmap glyph = BuiltInPicture(name);
    // RGB32 makes every pixel opaque, so the comparison with magenta turns on colour alone.
    // Matching pixels become transparent.
    const QImage image = glyph.toImage().convertToFormat(QImage::Format_RGB32);
    glyph.setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskInColor)));
    return glyph;
}

// Returns false and leaves `name` untouched when nothing is selected.
bool SelectedName(const QListWidget* list, QString& name) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return false;
    name = selected.first()->text();
    return true;
}

}  // namespace ui

namespace ui {

// Selects the current item only when no other is selected, and does nothing without a current
// item. Unless signals are blocked, handlers see this as an ordinary pick.
void SelectCurrentItem(QListWidget* list) {
    if (list->selectedItems().isEmpty() && list->currentItem()) list->currentItem()->setSelected(true);
}

}  // namespace ui
