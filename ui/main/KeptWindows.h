#pragma once
// Windows and panels made at their first opening and kept between openings.

namespace ui {

// Deletes a kept window or panel unless it is open now, so that its next
// opening makes it anew (in the language chosen since).
template <class Kept>
void ForgetUnlessOpen(Kept*& kept) {
    if (!kept || kept->isVisible()) return;
    kept->deleteLater();
    kept = nullptr;
}

}  // namespace ui
