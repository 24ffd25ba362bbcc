/*
 * Supplies the windows' fonts: registers substitutes for the named faces once, builds fonts by
 * pixel size, narrows them to a width, and loads the font configuration on a worker thread.
 */
#include "Fonts.h"

#include <QFontMetrics>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace ui {

void InstallFontSubstitutes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), QStringList{QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), QStringList{QStringLiteral("Liberation Mono")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), QStringList{QStringLiteral("Comfortaa"), QStringLiteral("DejaVu Sans")});
}

QFont WindowFont(const QString& family, int pixels, int style) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

QFont FittedFont(QFont font, const QString& text, int width) {
    for (int stretch = 100; stretch >= 90; --stretch) {
        font.setStretch(stretch);
        // right() is the last pixel covered, so it must stay below the width: 59 fits 60, 60 does
        // not. If no stretch fits, the font leaves the loop at 90.
        if (QFontMetrics(font).boundingRect(text).right() < width) break;
    }
    return font;
}

// Qt's font database on Linux starts with FcInit: once done, it returns at once.
FontConfigurationWarmUp::FontConfigurationWarmUp() : worker_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() { Wait(); }

void FontConfigurationWarmUp::Wait() {
    // Destroying a joinable std::thread ends the program, and joining twice throws; the test lets
    // Wait() run both explicitly and from the destructor.
    if (worker_.joinable()) worker_.join();
}

}  // namespace ui
