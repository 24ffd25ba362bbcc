#pragma once
// The options dialog (`fmopt`): the arrow pictures of the four strips, the
// tile sheet, the background colour or picture and the counters' font. Every
// choice goes straight into the program's one set of options; OK stores them
// (the main window then applies them), "По умолчанию" deletes the file. Made
// at its first opening and kept for the rest of the run.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>

#include "Colours.h"
#include "GameOptions.h"
#include "PictureChooser.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {

class ClickableText;
class ImageControl;
class TileSheet;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The result of "По умолчанию": neither OK nor Cancel, nothing to apply.
    static constexpr int DefaultsResult = 3;

    // FormCreate: empties every picture path and the font name of `options`.
    OptionsDialog(GameOptions& options, QWidget* parent = nullptr);

    // What the dialog shows of the main window: the picture of each arrow
    // strip (all its arrows show one), the counters' fonts and text colours,
    // and its background colour. The main window fills it from its parts.
    struct Looks {
        struct Strip {
            QPixmap picture;
            bool transparent = false;
        };
        struct Counter {
            QFont font;
            QColor colour;
        };
        std::array<Strip, storage::TopStripSlot + 1> strips;  // by picture slot, LeftStripSlot first
        Counter stopwatch;
        Counter moveCounter;
        ColourValue background = 0;
    };

    // Before each opening: the main window's looks and its tile sheet; the
    // background colour becomes the list's selection.
    void TakeLooks(const Looks& mainWindow, const TileSheet& tileSheet);

    // The choosers, replaceable for tests. Each opens its window and
    // returns; what is chosen comes to the callback it is given.
    using PictureChooser = std::function<void(QWidget*, std::function<void(const QString&)>)>;
    using FontChooser =
        std::function<void(QWidget*, const QFont&, const QColor&, std::function<void(const ChosenFont&)>)>;
    void SetPictureChooser(PictureChooser chooser) { choosePicture_ = std::move(chooser); }
    void SetFontChooser(FontChooser chooser) { chooseFont_ = std::move(chooser); }

    ColourValue SelectedColour() const;
    // The counters' font and colour the options hold, which the font
    // chooser opens on: Arial 21 px bold in lime while they hold none.
    QFont FontInUse() const;
    QColor ColourInUse() const;

protected:
    void showEvent(QShowEvent* event) override;  // FormShow

private:
    GameOptions& stored_;
    storage::OptionsBlock& options_;  // stored_'s value, edited in place
    ClickableText* stopwatchSample_ = nullptr;  // sttm
    ClickableText* counterSample_ = nullptr;    // stg
    ImageControl* samples_[5] = {};      // left, right, down, up, imsq by slot
    QComboBox* colourList_ = nullptr;    // ColorBox1
    QLineEdit* backgroundPath_ = nullptr;  // ed1
    PictureChooser choosePicture_ = [](QWidget* parent, std::function<void(const QString&)> chosen) {
        ChoosePictureFile(parent, std::move(chosen));
    };
    FontChooser chooseFont_ = [](QWidget* parent, const QFont& font, const QColor& colour,
                                 std::function<void(const ChosenFont&)> chosen) {
        ChooseFont(parent, font, colour, std::move(chosen));
    };

    void createControls();
    void selectColour(ColourValue value);
    void setSurfaceColour(const QColor& colour);

    void onPictureClicked(int slot);          // upClick
    void onBackgroundPathEdited(const QString& text);  // ed1Change
    void onSampleFontClicked();               // sttmClick
    // Stores the confirmed font and colour; the samples take them.
    void takeFont(const ChosenFont& chosen);
    void takePicture(int slot, const QString& path);
    void onColourPicked(int index);           // ColorBox1Change
    void onOkClicked();                       // BitBtn1Click
    void onDefaultsClicked();                 // BitBtn3Click
};

}  // namespace ui
