#pragma once
// Windows and panels made at their first opening and kept between openings.

#include <QPoint>

namespace ui {

// Deletes a kept window or panel unless it is open now, so that its next
// opening makes it anew (in the language chosen since).
template <class Kept>
void ForgetUnlessOpen(Kept*& kept) {
    if (!kept || kept->isVisible()) return;
    kept->deleteLater();
    kept = nullptr;
}

// After a change of language: a kept window open now is made anew by `show`
// where it stood; one not open is forgotten, as above.
template <class Kept, class Show>
void RemakeIfOpen(Kept*& kept, Show show) {
    if (!kept || !kept->isVisible()) {
        ForgetUnlessOpen(kept);
        return;
    }
    const QPoint at = kept->pos();
    kept->hide();
    kept->deleteLater();
    kept = nullptr;
    show();
    if (kept) kept->move(at);
}

}  // namespace ui
