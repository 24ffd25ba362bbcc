#pragma once
// The about window (`fmabout`): borderless, cut to a rounded rectangle, with
// the author's name, the title picture, four links and the scrolling
// credits. A new one is made for every opening and shown modally; a click
// anywhere but on a link, or a key that types a character, closes it.

#include <QDialog>
#include <QStringList>

namespace ui {

class LinkLabel;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 480;
    static constexpr int ClientHeight = 385;
    static constexpr int CornerDiameter = 30;

    explicit AboutWindow(QWidget* parent = nullptr);

    // The credits' thirty lines, built from the program's settings.
    static QStringList CreditLines();

private slots:
    void onLinkClicked(ui::LinkLabel* label);  // lbsitClick

protected:
    void keyPressEvent(QKeyEvent* event) override;  // FormKeyPress
    void showEvent(QShowEvent* event) override;
};

}  // namespace ui
