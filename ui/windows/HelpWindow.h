#pragma once
// The help window (`fmhelp`): the rules and the controls in a read-only
// text, two example pictures of finished boards drawn from the tile sheet,
// an invitation to write to the author, and two links. Made at its first
// opening and kept, so the text keeps its caret and scroll position.

#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace ui {

class LinkLabel;
class TileSheet;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 755;
    static constexpr int ClientHeight = 364;
    // The example pictures as drawn, and as shown.
    static constexpr int ExampleWidth = 225;
    static constexpr int ExampleHeight = 223;
    static constexpr int ExampleShown = 105;

    explicit HelpWindow(const TileSheet& tiles, QWidget* parent = nullptr);

    // The 23 lines of the text, built from the program's settings.
    static QStringList MemoLines();
    // Example picture 1 or 2 at full size, in the sheet's device pixels.
    static QImage ExamplePicture(const TileSheet& tiles, int which);

private slots:
    void onLinkClicked(ui::LinkLabel* label);  // Edit1Click
    void onTilesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TileSheet& tiles_;
    QPlainTextEdit* memo_ = nullptr;  // Memo1
    QLabel* example1_ = nullptr;      // Image1
    QLabel* example2_ = nullptr;      // Image2
};

}  // namespace ui
