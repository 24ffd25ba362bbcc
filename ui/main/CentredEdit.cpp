/*
 * Applies the stored alignment to the line edit in CreateWnd, reached from the first showing or
 * from RecreateWnd.
 */
#include "CentredEdit.h"

CentredEdit::CentredEdit(QWidget* parent) : QLineEdit(parent) { setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }

void CentredEdit::CreateWnd() {
    Qt::Alignment horizontal = Qt::AlignLeft;  // also for a value outside the three known ones
    switch (alignment_) {
        case eaCenter: horizontal = Qt::AlignHCenter; break;
        case eaRight: horizontal = Qt::AlignRight; break;
        default: break;
    }
    setAlignment(horizontal | Qt::AlignVCenter);
    created_ = true;
}

void CentredEdit::RecreateWnd() { CreateWnd(); }

void CentredEdit::showEvent(QShowEvent* event) {
    // Later showings skip this, so an alignment stored after creation waits for RecreateWnd.
    if (!created_) CreateWnd();
    QLineEdit::showEvent(event);
}
