#include "Colours.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>

namespace ui {
namespace {

constexpr ColourValue Rgb(int r, int g, int b) {
    return static_cast<ColourValue>(r) | static_cast<ColourValue>(g) << 8 | static_cast<ColourValue>(b) << 16;
}

struct SystemRole {
    const char* name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colours 0..30 and the palette role standing for each.
constexpr SystemRole SystemRoles[] = {
    {"Scroll Bar", QPalette::Active, QPalette::Midlight},
    {"Background", QPalette::Active, QPalette::Dark},  // the desktop
    {"Active Caption", QPalette::Active, QPalette::Highlight},
    {"Inactive Caption", QPalette::Inactive, QPalette::Mid},
    {"Menu", QPalette::Active, QPalette::Window},
    {"Window", QPalette::Active, QPalette::Base},
    {"Window Frame", QPalette::Active, QPalette::Shadow},
    {"Menu Text", QPalette::Active, QPalette::WindowText},
    {"Window Text", QPalette::Active, QPalette::Text},
    {"Caption Text", QPalette::Active, QPalette::HighlightedText},
    {"Active Border", QPalette::Active, QPalette::Window},
    {"Inactive Border", QPalette::Inactive, QPalette::Window},
    {"Application Workspace", QPalette::Active, QPalette::Dark},
    {"Highlight", QPalette::Active, QPalette::Highlight},
    {"Highlight Text", QPalette::Active, QPalette::HighlightedText},
    {"Button Face", QPalette::Active, QPalette::Button},
    {"Button Shadow", QPalette::Active, QPalette::Dark},
    {"Gray Text", QPalette::Disabled, QPalette::WindowText},
    {"Button Text", QPalette::Active, QPalette::ButtonText},
    {"Inactive Caption Text", QPalette::Inactive, QPalette::WindowText},
    {"Button Highlight", QPalette::Active, QPalette::Light},
    {"3D Dark Shadow", QPalette::Active, QPalette::Shadow},
    {"3D Light", QPalette::Active, QPalette::Midlight},
    {"Info Text", QPalette::Active, QPalette::ToolTipText},
    {"Info Background", QPalette::Active, QPalette::ToolTipBase},
    {nullptr, QPalette::Active, QPalette::NoRole},  // 25 is not a colour
    {"Hot Light", QPalette::Active, QPalette::Link},
    {"Gradient Active Caption", QPalette::Active, QPalette::Highlight},
    {"Gradient Inactive Caption", QPalette::Inactive, QPalette::Button},
    {"Menu Highlight", QPalette::Active, QPalette::Highlight},
    {"Menu Bar", QPalette::Active, QPalette::Window},
};
constexpr int SystemColourCount = static_cast<int>(std::size(SystemRoles));

QPalette ApplicationPalette() { return qApp ? QGuiApplication::palette() : QPalette(); }

}  // namespace

QColor ToQColor(ColourValue value) {
    if (IsSystemColour(value)) {
        const int number = SystemColourNumber(value);
        if (number >= SystemColourCount || SystemRoles[number].role == QPalette::NoRole) return QColor(Qt::black);
        const SystemRole& system = SystemRoles[number];
        return ApplicationPalette().color(system.group, system.role);
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}

ColourValue FromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

const QVector<NamedColour>& ColourList() {
    static const QVector<NamedColour> list = [] {
        QVector<NamedColour> colours = {
            {Rgb(0, 0, 0), QStringLiteral("Black")},          {Rgb(128, 0, 0), QStringLiteral("Maroon")},
            {Rgb(0, 128, 0), QStringLiteral("Green")},        {Rgb(128, 128, 0), QStringLiteral("Olive")},
            {Rgb(0, 0, 128), QStringLiteral("Navy")},         {Rgb(128, 0, 128), QStringLiteral("Purple")},
            {Rgb(0, 128, 128), QStringLiteral("Teal")},       {Rgb(128, 128, 128), QStringLiteral("Gray")},
            {Rgb(192, 192, 192), QStringLiteral("Silver")},   {Rgb(255, 0, 0), QStringLiteral("Red")},
            {Rgb(0, 255, 0), QStringLiteral("Lime")},         {Rgb(255, 255, 0), QStringLiteral("Yellow")},
            {Rgb(0, 0, 255), QStringLiteral("Blue")},         {Rgb(255, 0, 255), QStringLiteral("Fuchsia")},
            {Rgb(0, 255, 255), QStringLiteral("Aqua")},       {Rgb(255, 255, 255), QStringLiteral("White")},
            {Rgb(192, 220, 192), QStringLiteral("Money Green")}, {Rgb(166, 202, 240), QStringLiteral("Sky Blue")},
            {Rgb(255, 251, 240), QStringLiteral("Cream")},    {Rgb(160, 160, 164), QStringLiteral("Medium Gray")},
        };
        for (int number = 0; number < SystemColourCount; ++number)
            if (SystemRoles[number].name)
                colours.append({SystemColour(number), QString::fromLatin1(SystemRoles[number].name)});
        return colours;
    }();
    return list;
}

}  // namespace ui
