/*
 * Converts the stored 32-bit colour values to QColor and back, and builds the list of colours to
 * choose from. One table, indexed by system colour number, gives each number its name, palette
 * group and role; painting and the list both read it, so they agree on which numbers exist. The
 * palette is asked at each conversion and nothing is cached, so a system colour follows a palette
 * change the next time it is converted. The way back gives plain RGB: the system number is lost.
 */
#include "Colours.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <iterator>

namespace ui {
namespace {

// Packs red into the lowest byte: Rgb(166, 202, 240) is 0x00F0CAA6. Components must lie in 0..255,
// since nothing masks them and a larger one would spill into its neighbour. The high byte then
// stays 0, so the result is never taken for a system colour.
constexpr ColourValue Rgb(int r, int g, int b) {
    return static_cast<ColourValue>(r) | static_cast<ColourValue>(g) << 8 | static_cast<ColourValue>(b) << 16;
}

// One row of the table below. The row's position is the system colour number, so a row added or
// removed in the middle would change the meaning of every stored value after it. A null name keeps
// a number out of the list, and NoRole makes it paint black. The name is the untranslated source
// text, translated only when the list is built.
struct SystemRole {
    const char* name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colours 0..30 and the palette role standing for each.
constexpr SystemRole SystemRoles[] = {
    {QT_TRANSLATE_NOOP("ui::Colours", "Полоса прокрутки"), QPalette::Active, QPalette::Midlight},
    {QT_TRANSLATE_NOOP("ui::Colours", "Рабочий стол"), QPalette::Active, QPalette::Dark},  // the desktop
    {QT_TRANSLATE_NOOP("ui::Colours", "Заголовок активного окна"), QPalette::Active, QPalette::Highlight},
    {QT_TRANSLATE_NOOP("ui::Colours", "Заголовок неактивного окна"), QPalette::Inactive, QPalette::Mid},
    {QT_TRANSLATE_NOOP("ui::Colours", "Меню"), QPalette::Active, QPalette::Window},
    {QT_TRANSLATE_NOOP("ui::Colours", "Окно"), QPalette::Active, QPalette::Base},
    {QT_TRANSLATE_NOOP("ui::Colours", "Рамка окна"), QPalette::Active, QPalette::Shadow},
    {QT_TRANSLATE_NOOP("ui::Colours", "Текст меню"), QPalette::Active, QPalette::WindowText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Текст окна"), QPalette::Active, QPalette::Text},
    {QT_TRANSLATE_NOOP("ui::Colours", "Текст заголовка"), QPalette::Active, QPalette::HighlightedText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Рамка активного окна"), QPalette::Active, QPalette::Window},
    {QT_TRANSLATE_NOOP("ui::Colours", "Рамка неактивного окна"), QPalette::Inactive, QPalette::Window},
    {QT_TRANSLATE_NOOP("ui::Colours", "Рабочая область программы"), QPalette::Active, QPalette::Dark},
    {QT_TRANSLATE_NOOP("ui::Colours", "Выделение"), QPalette::Active, QPalette::Highlight},
    {QT_TRANSLATE_NOOP("ui::Colours", "Выделенный текст"), QPalette::Active, QPalette::HighlightedText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Кнопка"), QPalette::Active, QPalette::Button},
    {QT_TRANSLATE_NOOP("ui::Colours", "Тень кнопки"), QPalette::Active, QPalette::Dark},
    {QT_TRANSLATE_NOOP("ui::Colours", "Недоступный текст"), QPalette::Disabled, QPalette::WindowText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Текст кнопки"), QPalette::Active, QPalette::ButtonText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Текст неактивного заголовка"), QPalette::Inactive, QPalette::WindowText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Блик кнопки"), QPalette::Active, QPalette::Light},
    {QT_TRANSLATE_NOOP("ui::Colours", "Тёмная тень объёма"), QPalette::Active, QPalette::Shadow},
    {QT_TRANSLATE_NOOP("ui::Colours", "Светлый край объёма"), QPalette::Active, QPalette::Midlight},
    {QT_TRANSLATE_NOOP("ui::Colours", "Текст подсказки"), QPalette::Active, QPalette::ToolTipText},
    {QT_TRANSLATE_NOOP("ui::Colours", "Фон подсказки"), QPalette::Active, QPalette::ToolTipBase},
    {nullptr, QPalette::Active, QPalette::NoRole},  // 25 is not a colour
    {QT_TRANSLATE_NOOP("ui::Colours", "Ссылка"), QPalette::Active, QPalette::Link},
    {QT_TRANSLATE_NOOP("ui::Colours", "Градиент активного заголовка"), QPalette::Active, QPalette::Highlight},
    {QT_TRANSLATE_NOOP("ui::Colours", "Градиент неактивного заголовка"), QPalette::Inactive, QPalette::Button},
    {QT_TRANSLATE_NOOP("ui::Colours", "Выделение в меню"), QPalette::Active, QPalette::Highlight},
    {QT_TRANSLATE_NOOP("ui::Colours", "Строка меню"), QPalette::Active, QPalette::Window},
};
// Taken from the table, so the range check and the list loop follow its length: 31 rows, numbers 0
// to 30.
constexpr int SystemColourCount = static_cast<int>(std::size(SystemRoles));

// Without an application object there is no application palette to ask, so a default one stands
// in.
QPalette ApplicationPalette() { return qApp ? QGuiApplication::palette() : QPalette(); }

}  // namespace

QColor ToQColor(ColourValue value) {
    if (IsSystemColour(value)) {
        const int number = SystemColourNumber(value);
        // The number comes from the low byte, so it is 0..255 and only the upper end needs a
        // check. That check must come first, as it guards the table access beside it: 0xFF00001F
        // (31) stops there, while 0xFF000019 (25) is in range and stops at NoRole.
        if (number >= SystemColourCount || SystemRoles[number].role == QPalette::NoRole) return QColor(Qt::black);
        const SystemRole& system = SystemRoles[number];
        return ApplicationPalette().color(system.group, system.role);
    }
    // The shift binds tighter than the mask, so each byte is moved down and then cut out:
    // 0x00F0CAA6 gives 166, 202, 240.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}

ColourValue FromQColor(const QColor& colour) {
    // A colour may be held as HSV or CMYK; one conversion here serves all three components.
    const QColor rgb = colour.toRgb();
    return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

// Gives 50 entries: 20 fixed ones, then 30 system ones. An entry's index is not its system number:
// number 0 is at index 20, and past the gap at 25 the offset drops by one, so number 26 is at
// index 45.
QVector<NamedColour> ColourList() {
    struct Fixed {
        ColourValue value;
        const char* name;
    };
    // The 16 standard colours, then the 4 extended ones.
    static constexpr Fixed FixedColours[] = {
        {Rgb(0, 0, 0), QT_TRANSLATE_NOOP("ui::Colours", "Чёрный")},
        {Rgb(128, 0, 0), QT_TRANSLATE_NOOP("ui::Colours", "Бордовый")},
        {Rgb(0, 128, 0), QT_TRANSLATE_NOOP("ui::Colours", "Зелёный")},
        {Rgb(128, 128, 0), QT_TRANSLATE_NOOP("ui::Colours", "Оливковый")},
        {Rgb(0, 0, 128), QT_TRANSLATE_NOOP("ui::Colours", "Тёмно-синий")},
        {Rgb(128, 0, 128), QT_TRANSLATE_NOOP("ui::Colours", "Фиолетовый")},
        {Rgb(0, 128, 128), QT_TRANSLATE_NOOP("ui::Colours", "Сине-зелёный")},
        {Rgb(128, 128, 128), QT_TRANSLATE_NOOP("ui::Colours", "Серый")},
        {Rgb(192, 192, 192), QT_TRANSLATE_NOOP("ui::Colours", "Серебристый")},
        {Rgb(255, 0, 0), QT_TRANSLATE_NOOP("ui::Colours", "Красный")},
        {Rgb(0, 255, 0), QT_TRANSLATE_NOOP("ui::Colours", "Салатовый")},
        {Rgb(255, 255, 0), QT_TRANSLATE_NOOP("ui::Colours", "Жёлтый")},
        {Rgb(0, 0, 255), QT_TRANSLATE_NOOP("ui::Colours", "Синий")},
        {Rgb(255, 0, 255), QT_TRANSLATE_NOOP("ui::Colours", "Фуксия")},
        {Rgb(0, 255, 255), QT_TRANSLATE_NOOP("ui::Colours", "Голубой")},
        {Rgb(255, 255, 255), QT_TRANSLATE_NOOP("ui::Colours", "Белый")},
        {Rgb(192, 220, 192), QT_TRANSLATE_NOOP("ui::Colours", "Серо-зелёный")},
        {Rgb(166, 202, 240), QT_TRANSLATE_NOOP("ui::Colours", "Небесно-голубой")},
        {Rgb(255, 251, 240), QT_TRANSLATE_NOOP("ui::Colours", "Кремовый")},
        {Rgb(160, 160, 164), QT_TRANSLATE_NOOP("ui::Colours", "Средне-серый")},
    };
    // Named in the language in use at each call, so a list filled after a
    // change of language speaks the new one.
    const auto named = [](const char* name) { return QCoreApplication::translate("ui::Colours", name); };
    QVector<NamedColour> colours;
    for (const Fixed& fixed : FixedColours) colours.append({fixed.value, named(fixed.name)});
    // System entries keep the flagged value, such as 0xFF00000F for number 15, not the RGB of the
    // moment, so a chosen one still follows the palette.
    for (int number = 0; number < SystemColourCount; ++number)
        if (SystemRoles[number].name) colours.append({SystemColour(number), named(SystemRoles[number].name)});
    return colours;
}

}  // namespace ui
