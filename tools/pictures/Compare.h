#pragma once
// The drift check behind the test pictures_match.

#include <QString>

namespace pictures {

// Draws every picture afresh and compares it pixel by pixel with the one in
// `committed` (PNG encoders may differ in bytes, never in pixels). Pictures
// missing on either side count too, and so does a resource file `qrc` (when
// given) that does not list exactly the drawn pictures. Returns the exit
// status: 0 when everything matches.
int CompareWithCommitted(const QString& committed, const QString& qrc);

}  // namespace pictures
