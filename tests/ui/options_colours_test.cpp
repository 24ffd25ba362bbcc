// The 32-bit colour values of "op.txt" in both directions, and the colour
// list of the options dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

#include "Colours.h"
#include "Language.h"

namespace {

// The list's names are looked up in English, and the list is filled anew in
// the language in use.
class OptionsColours : public ::testing::Test {
protected:
    void SetUp() override { ui::UseLanguage(ui::Language::English); }
    void TearDown() override { ui::UseLanguage(ui::Language::Russian); }
};

TEST_F(OptionsColours, RgbValuesKeepRedInTheLowestByte) {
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

TEST_F(OptionsColours, SystemColoursPaintThePaletteColourTheirNameMeans) {
    // Looked up by the name the list shows, so a name and its colour cannot drift apart.
    const QPalette palette = QApplication::palette();
    struct Meaning {
        const char* name;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    const Meaning meanings[] = {
        {"Window", QPalette::Active, QPalette::Base},
        {"Window Text", QPalette::Active, QPalette::Text},
        {"Button Face", QPalette::Active, QPalette::Button},
        {"Button Text", QPalette::Active, QPalette::ButtonText},
        {"Highlight", QPalette::Active, QPalette::Highlight},
        {"Highlight Text", QPalette::Active, QPalette::HighlightedText},
        {"Gray Text", QPalette::Disabled, QPalette::WindowText},
        {"Info Background", QPalette::Active, QPalette::ToolTipBase},
        {"Info Text", QPalette::Active, QPalette::ToolTipText},
    };
    for (const Meaning& meaning : meanings) {
        SCOPED_TRACE(meaning.name);
        const auto& list = ui::ColourList();
        const auto entry = std::find_if(list.begin(), list.end(), [&](const ui::NamedColour& c) {
            return c.name == QLatin1String(meaning.name);
        });
        ASSERT_NE(entry, list.end());
        EXPECT_TRUE(ui::IsSystemColour(entry->value));
        EXPECT_EQ(ui::ToQColor(entry->value), palette.color(meaning.group, meaning.role));
    }
    // Every system colour of the list keeps its number; numbers the window
    // system has no colour for are black.
    for (const ui::NamedColour& entry : ui::ColourList()) {
        if (ui::IsSystemColour(entry.value)) {
            EXPECT_EQ(ui::SystemColour(ui::SystemColourNumber(entry.value)), entry.value);
        }
    }
    EXPECT_FALSE(ui::IsSystemColour(0x00FFFFFF));
    EXPECT_EQ(ui::ToQColor(ui::SystemColour(25)), QColor(Qt::black));
    EXPECT_EQ(ui::ToQColor(0xFF0000FF), QColor(Qt::black));
}

// The entry the list shows by `name`, if any.
std::optional<ui::NamedColour> Named(const QString& name) {
    const auto list = ui::ColourList();
    const auto entry =
        std::find_if(list.begin(), list.end(), [&](const ui::NamedColour& colour) { return colour.name == name; });
    if (entry == list.end()) return std::nullopt;
    return *entry;
}


TEST_F(OptionsColours, EachNameOfTheListPaintsTheColourItNames) {
    // The sixteen standard names mean what they mean on the web.
    const char* const standard[] = {"Black", "Maroon", "Green",  "Olive", "Navy", "Purple",  "Teal", "Gray",
                                    "Silver", "Red",   "Lime",   "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    for (const char* name : standard) {
        SCOPED_TRACE(name);
        const auto entry = Named(QString::fromLatin1(name));
        ASSERT_TRUE(entry);
        EXPECT_FALSE(ui::IsSystemColour(entry->value));
        EXPECT_EQ(ui::ToQColor(entry->value), QColor::fromString(QLatin1String(name)));
    }
    // The four extended ones have no other meaning than their value in the file.
    const std::pair<const char*, ui::ColourValue> extended[] = {
        {"Money Green", 0x00C0DCC0}, {"Sky Blue", 0x00F0CAA6}, {"Cream", 0x00F0FBFF}, {"Medium Gray", 0x00A4A0A0}};
    for (const auto& [name, value] : extended) {
        SCOPED_TRACE(name);
        const auto entry = Named(QString::fromLatin1(name));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->value, value);
    }
    // A system colour is stored by its number, which the file keeps.
    const std::pair<const char*, int> system[] = {
        {"Scroll Bar", 0}, {"Window", 5}, {"Button Face", 15}, {"Info Background", 24}, {"Hot Light", 26},
        {"Menu Bar", 30}};
    for (const auto& [name, number] : system) {
        SCOPED_TRACE(name);
        const auto entry = Named(QString::fromLatin1(name));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->value, ui::SystemColour(number));
    }
}

TEST_F(OptionsColours, TheListNamesEachColourOnceStandardThenExtendedThenSystem) {
    const auto list = ui::ColourList();
    ASSERT_EQ(list.size(), 16 + 4 + 30) << "every system number but 25, which is no colour";
    QSet<ui::ColourValue> values;
    QSet<QString> names;
    for (qsizetype i = 0; i < list.size(); ++i) {
        values.insert(list[i].value);
        names.insert(list[i].name);
        EXPECT_EQ(ui::IsSystemColour(list[i].value), i >= 20) << list[i].name.toStdString();
    }
    EXPECT_EQ(values.size(), list.size()) << "every value once";
    EXPECT_EQ(names.size(), list.size()) << "every name once";
    // In Russian the list reads in Russian, every name once as well.
    ui::UseLanguage(ui::Language::Russian);
    const auto russian = ui::ColourList();
    EXPECT_EQ(russian.front().name, QStringLiteral("Чёрный"));
    EXPECT_EQ(russian.back().name, QStringLiteral("Строка меню"));
    QSet<QString> russianNames;
    for (const ui::NamedColour& colour : russian) russianNames.insert(colour.name);
    EXPECT_EQ(russianNames.size(), russian.size());
}

}  // namespace
