#pragma once
// The options dialog (`fmopt`): the arrow pictures of the four strips, the
// tile sheet, the background colour or picture and the counters' font. Every
// choice goes straight into the program's one set of options; OK stores them
// (the main window then applies them), "По умолчанию" deletes the file. Made
// at its first opening and kept for the rest of the run.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

#include "Colours.h"
#include "GameOptions.h"
#include "PictureChooser.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {

struct Appearance;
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

    // Before each opening: the main window's strip pictures, its tile sheet,
    // the counters' fonts and its background colour, which becomes the
    // list's selection.
    void TakeAppearance(const Appearance& mainWindow, const TileSheet& tileSheet);

    // The choosers, replaceable for tests.
    void SetPictureChooser(std::function<QString(QWidget*)> chooser) { choosePicture_ = std::move(chooser); }
    void SetFontChooser(std::function<std::optional<ChosenFont>(QWidget*, const QFont&, const QColor&)> chooser) {
        chooseFont_ = std::move(chooser);
    }

    ColourValue SelectedColour() const;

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
    // The font chooser starts where it was left.
    QFont chooserFont_;
    QColor chooserColour_;
    std::function<QString(QWidget*)> choosePicture_ = &ChoosePictureFile;
    std::function<std::optional<ChosenFont>(QWidget*, const QFont&, const QColor&)> chooseFont_ = &ChooseFont;

    void createControls();
    void selectColour(ColourValue value);
    void setSurfaceColour(const QColor& colour);

    void onPictureClicked(int slot);          // upClick
    void onBackgroundPathEdited(const QString& text);  // ed1Change
    void onSampleFontClicked();               // sttmClick
    void onColourPicked(int index);           // ColorBox1Change
    void onOkClicked();                       // BitBtn1Click
    void onDefaultsClicked();                 // BitBtn3Click
};

}  // namespace ui
