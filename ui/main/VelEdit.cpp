/*
 * A line edit that takes its horizontal alignment from alignment_ in CreateWnd, which showEvent
 * runs once if nothing has run it before; RecreateWnd applies the value again at any time.
 */
#include "VelEdit.h"

TVelEdit::TVelEdit(QWidget* parent) : QLineEdit(parent) { setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }

void TVelEdit::CreateWnd() {
    Qt::Alignment horizontal = Qt::AlignLeft;  // also for a value outside the three known ones
    switch (alignment_) {
        case eaCenter: horizontal = Qt::AlignHCenter; break;
        case eaRight: horizontal = Qt::AlignRight; break;
        default: break;
    }
    setAlignment(horizontal | Qt::AlignVCenter);
    created_ = true;
}

void TVelEdit::RecreateWnd() { CreateWnd(); }

void TVelEdit::showEvent(QShowEvent* event) {
    if (!created_) CreateWnd();
    QLineEdit::showEvent(event);
}
