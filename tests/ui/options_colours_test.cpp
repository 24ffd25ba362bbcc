// The 32-bit colour values of "op.txt" in both directions, and the colour
// list of the options dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QSet>

#include "Colours.h"

namespace {

TEST(OptionsColours, RgbValuesKeepRedInTheLowestByte) {
    struct Case {
        ui::ColourValue value;
        QColor colour;
    };
    const Case cases[] = {
        {0x00000000, QColor(0, 0, 0)},       {0x000000FF, QColor(255, 0, 0)},   {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)},     {0x00800000, QColor(0, 0, 128)},   {0x00F0CAA6, QColor(166, 202, 240)},
        {0x00FFFFFF, QColor(255, 255, 255)}, {0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::ToQColor(c.value), c.colour) << std::hex << c.value;
        EXPECT_EQ(ui::FromQColor(c.colour), c.value) << std::hex << c.value;
    }
    // Another high byte than a system colour's is not part of the colour.
    EXPECT_EQ(ui::ToQColor(0x020000FF), QColor(255, 0, 0));
    EXPECT_EQ(ui::FromQColor(QColor(1, 2, 3, 4)), 0x00030201u) << "alpha is not kept";
}

TEST(OptionsColours, SystemColoursComeFromThePaletteRoleOfTheSameMeaning) {
    const QPalette palette = QApplication::palette();
    struct Case {
        int number;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    const Case cases[] = {
        {5, QPalette::Active, QPalette::Base},          {8, QPalette::Active, QPalette::Text},
        {13, QPalette::Active, QPalette::Highlight},    {14, QPalette::Active, QPalette::HighlightedText},
        {15, QPalette::Active, QPalette::Button},       {18, QPalette::Active, QPalette::ButtonText},
        {20, QPalette::Active, QPalette::Light},        {21, QPalette::Active, QPalette::Shadow},
        {17, QPalette::Disabled, QPalette::WindowText}, {24, QPalette::Active, QPalette::ToolTipBase},
    };
    for (const Case& c : cases) {
        const ui::ColourValue value = ui::SystemColour(c.number);
        EXPECT_EQ(value, 0xFF000000u + static_cast<unsigned>(c.number));
        EXPECT_TRUE(ui::IsSystemColour(value));
        EXPECT_EQ(ui::SystemColourNumber(value), c.number);
        EXPECT_EQ(ui::ToQColor(value), palette.color(c.group, c.role)) << c.number;
    }
    EXPECT_FALSE(ui::IsSystemColour(0x00FFFFFF));
    // Numbers the window system has no colour for are black.
    EXPECT_EQ(ui::ToQColor(ui::SystemColour(25)), QColor(Qt::black));
    EXPECT_EQ(ui::ToQColor(0xFF0000FF), QColor(Qt::black));
}

TEST(OptionsColours, ListHoldsTheStandardTheExtendedAndTheSystemColoursByName) {
    const auto& list = ui::ColourList();
    ASSERT_EQ(list.size(), 16 + 4 + 30);
    EXPECT_EQ(list[0].name, QStringLiteral("Black"));
    EXPECT_EQ(list[9].name, QStringLiteral("Red"));
    EXPECT_EQ(list[9].value, 0x000000FFu);
    EXPECT_EQ(list[12].value, 0x00FF0000u) << "Blue";
    EXPECT_EQ(list[16].name, QStringLiteral("Money Green"));
    EXPECT_EQ(list[16].value, 0x00C0DCC0u);
    EXPECT_EQ(list[20].name, QStringLiteral("Scroll Bar"));
    EXPECT_EQ(list[20].value, ui::SystemColour(0));
    EXPECT_EQ(list.back().name, QStringLiteral("Menu Bar"));
    EXPECT_EQ(list.back().value, ui::SystemColour(30));
    QSet<ui::ColourValue> values;
    for (const auto& entry : list) values.insert(entry.value);
    EXPECT_EQ(values.size(), list.size()) << "every value once";
}

}  // namespace
