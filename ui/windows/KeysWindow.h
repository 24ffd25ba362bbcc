#pragma once
// "Клавиши" (`fmkeys`): every key of the game on one page, in the game's
// look (black, the game's fonts): the window's own and the extras'. Made at
// its first opening and kept; Esc or the close box hides it.

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

namespace ui {

class KeysWindow : public QDialog {
    Q_OBJECT
public:
    // `rows`: the keys as written and what each does, in the order shown.
    explicit KeysWindow(std::vector<std::pair<QString, QString>> rows, QWidget* parent = nullptr);

    const std::vector<std::pair<QString, QString>>& Rows() const { return rows_; }

private:
    std::vector<std::pair<QString, QString>> rows_;
};

}  // namespace ui
