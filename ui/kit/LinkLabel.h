#pragma once
// A caption that opens an address when clicked, as any Clickable is. Its tag
// tells the window which kind of address it shows. Optionally it lights up
// under the pointer and sinks one pixel down and right while a button is
// held after a press on it.

#include <QColor>

#include "Clickable.h"

namespace ui {

class LinkLabel : public ClickableText {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, int tag, const QString& caption, QWidget* parent);

    int tag() const { return tag_; }
    // The text colour normally and while the pointer is over the label.
    void setColours(const QColor& normal, const QColor& hovered);
    void setPressShift(bool on) { pressShift_ = on; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int tag_;
    QColor normal_;
    QColor hovered_;
    bool pressShift_ = false;
    bool shifted_ = false;
    Qt::MouseButtons held_;

    void showColour(const QColor& colour);
    void sink();
    void rise();
};

}  // namespace ui
