#pragma once
// A caption that opens an address when clicked: the click comes on the
// release of the left button over the label, as for any button. Its tag
// tells the window which kind of address it shows. Optionally it lights up
// under the pointer and sinks one pixel down and right while a button is
// held after a press on it.

#include <QColor>
#include <QLabel>

namespace ui {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, int tag, const QString& caption, QWidget* parent);

    int tag() const { return tag_; }
    // The text colour normally and while the pointer is over the label.
    void setColours(const QColor& normal, const QColor& hovered);
    void setPressShift(bool on) { pressShift_ = on; }

signals:
    void clicked(ui::LinkLabel* label);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int tag_;
    QColor normal_;
    QColor hovered_;
    bool pressShift_ = false;
    bool shifted_ = false;
    bool leftPressed_ = false;

    void showColour(const QColor& colour);
};

}  // namespace ui
