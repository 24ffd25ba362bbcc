#pragma once
// The 32-bit colour values kept in "op.txt": 0x00BBGGRR for an RGB colour
// (red in the lowest byte), 0xFF000000 + n for system colour n. System
// colours are looked up in the application palette, in the role that means
// the same here (button face = QPalette::Button, window text = WindowText...).

#include <QColor>
#include <QString>
#include <QVector>

#include <cstdint>

namespace ui {

using ColourValue = std::uint32_t;

inline constexpr ColourValue SystemColourFlag = 0xFF000000u;

constexpr bool IsSystemColour(ColourValue value) { return (value & 0xFF000000u) == SystemColourFlag; }
constexpr ColourValue SystemColour(int number) { return SystemColourFlag + static_cast<ColourValue>(number & 0xFF); }
constexpr int SystemColourNumber(ColourValue value) { return static_cast<int>(value & 0xFFu); }

// The colour to paint with. A system colour this platform has no
// counterpart for is black; any other high byte is ignored (the low three
// bytes are the colour), as the toolkit's own conversion does.
QColor ToQColor(ColourValue value);
// The RGB value of a colour (its alpha is not kept).
ColourValue FromQColor(const QColor& colour);

// One entry of the background colour list.
struct NamedColour {
    ColourValue value;
    QString name;
};
// The 16 standard colours, the 4 extended ones and the system colours, in
// the order the list shows them, named in the language in use.
QVector<NamedColour> ColourList();

}  // namespace ui
