#pragma once
// The windows' fonts by the names of the faces they ask for. Faces missing here are
// mapped once to installed ones of the same metrics (Liberation for Arial and
// MS Sans Serif) or, for Comic Sans MS, to a rounded face that has Cyrillic.

#include <QFont>
#include <QString>

#include <thread>

namespace ui {

void InstallFontSubstitutes();

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// `pixels` is the character height in pixels.
QFont WindowFont(const QString& family, int pixels, int style = Plain);

// The stand-in faces can run a pixel or two wider than the originals: narrows
// the font slightly, never below 90 %, until `text` fits `width`.
QFont FittedFont(QFont font, const QString& text, int width);

// Reads the system's font configuration on a worker thread while the
// application object and the main window are being made: it is the longest
// single step before the first frame can show text. Made before the
// application object; Wait() before anything draws text, so the
// configuration is read once (drawing text earlier only reads it twice).
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;
    void Wait();

private:
    std::thread worker_;
};

}  // namespace ui
