/*
 * Builds a fixed-size dialog in which a click on a sample opens a chooser, whose callback writes
 * the choice into options_ and redraws the sample. options_ is the block lent out by stored_, not
 * a copy, so Cancel just closes the window and takes nothing back here, while OK writes the block
 * with Store(). Before an opening the caller hands over the main window's looks through TakeLooks;
 * showEvent then reloads the stored options. The path box and the block follow each other: text
 * set in the box reaches the block through textChanged, and a change of the stored options is put
 * back into the box.
 */
#include "OptionsDialog.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "Clickable.h"
#include "ControlFactory.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "PictureFiles.h"
#include "TextCodec.h"
#include "TileSheet.h"

namespace ui {
namespace {

const QString Arial = QStringLiteral("Arial");
const QColor Lime(0, 255, 0);

// Changes one role in a copy of the widget's palette and sets it back, so the other roles keep
// their colours. Without a colour group, setColor covers the active, inactive and disabled states
// alike.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    // With the default one-pixel pen drawRect reaches one pixel beyond the width and height it is
    // given, so 15 by 11 puts the frame on the last column and row of the 16 by 12 pixmap. The
    // painter is a temporary and has ended before the icon is made.
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

}  // namespace

// The options object must outlive the dialog, because both the reference to it and the reference
// to its block are kept. The controls are made before the signal is connected, since its handler
// uses backgroundPath_.
OptionsDialog::OptionsDialog(GameOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      stored_(options),
      options_(options.Edit()) {
    setObjectName(QStringLiteral("fmopt"));
    setWindowTitle(tr("Настройки"));
    setFixedSize(390, 207);
    setFont(WindowFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    setSurfaceColour(Qt::black);
    createControls();
    // FormCreate: nothing chosen yet in this run.
    storage::ClearPathsAndFontName(options_);
    // Options stored elsewhere while the dialog is open show in it.
    connect(&stored_, &GameOptions::changed, this, [this](const storage::OptionsBlock& value) {
        const QString path = storage::TextOf(value.PicturePaths[storage::BackgroundSlot]);
        // setText moves the cursor to the end and drops the undo history, so a box that already
        // shows the path is left alone. A path that differs goes on through textChanged into
        // options_.
        if (backgroundPath_->text() != path) backgroundPath_->setText(path);
    });
}

void OptionsDialog::createControls() {
    auto sample = [this](const char* name, const QString& text, QRect geometry, int pixels, const char* hint) {
        // A static text with a flat one-pixel frame, drawn as the counter it stands for.
        auto* label = MakeLabel(this, QString::fromLatin1(name), text, geometry, WindowFont(Arial, pixels, Bold), Lime,
                                Qt::AlignCenter, new ClickableText(this));
        label->setBoxFrame(true);
        label->setCounterPainting(true);
        label->setCursor(Qt::PointingHandCursor);
        // tr() gets a variable here, which the translation tools cannot read from the source.
        // QT_TR_NOOP around the texts in the two calls below marks them for those tools.
        label->setToolTip(tr(hint));
        connect(label, &ClickableText::clicked, this, [this] { onSampleFontClicked(); });
        return label;
    };
    stopwatchSample_ = sample("sttm", QStringLiteral("0:00:00"), QRect(81, 8, 91, 27), 19, QT_TR_NOOP("Время игры"));
    counterSample_ = sample("stg", QStringLiteral("0"), QRect(169, 8, 105, 27), 21, QT_TR_NOOP("Количество ходов"));

    auto group = [this](const char* name, const QString& title, QRect geometry) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(geometry);
        SetColour(box, QPalette::WindowText, Qt::white);
        return box;
    };
    QGroupBox* arrows = group("GroupBox1", tr("Стрелки"), QRect(8, 48, 145, 57));
    QGroupBox* background = group("GroupBox2", tr("Фон"), QRect(8, 104, 209, 97));

    // The slot number ties a sample together: it indexes samples_ here and PicturePaths in
    // takePicture. The click handler captures it by value because it runs long after this lambda
    // has returned.
    auto picture = [this](QWidget* parent, const char* name, int slot, QRect geometry, const QString& hint) {
        auto* image = new ImageControl(parent);
        image->setObjectName(QString::fromLatin1(name));
        image->setGeometry(geometry);
        // This is the state before anything is loaded; for the four arrows TakeLooks and
        // takePicture set it again to suit the picture.
        image->SetTransparent(slot != storage::TileSheetSlot);
        image->setCursor(Qt::PointingHandCursor);
        image->setToolTip(hint);
        connect(image, &ImageControl::clicked, this, [this, slot] { onPictureClicked(slot); });
        samples_[slot] = image;
    };
    picture(arrows, "left", storage::LeftStripSlot, QRect(8, 24, 25, 25), tr("Левая"));
    picture(arrows, "right", storage::RightStripSlot, QRect(40, 24, 25, 25), tr("Правая"));
    picture(arrows, "down", storage::BottomStripSlot, QRect(72, 24, 25, 25), tr("Нижняя"));
    picture(arrows, "up", storage::TopStripSlot, QRect(104, 24, 25, 25), tr("Верхняя "));
    // The sample has the sheet's own size: nine columns of 25 pixels make 225, two rows of 25 make
    // 50.
    picture(this, "imsq", storage::TileSheetSlot, QRect(160, 49, 225, 50),
            tr("Плитки: девять цветов, вверху обычные, внизу подсвеченные (225 x 50)"));

    colourList_ = new QComboBox(background);
    colourList_->setObjectName(QStringLiteral("ColorBox1"));
    colourList_->setGeometry(8, 24, 145, 22);
    colourList_->setMaxVisibleItems(16);
    SetColour(colourList_, QPalette::ButtonText, Qt::black);
    SetColour(colourList_, QPalette::Text, Qt::black);
    // The colour travels as item data. selectColour searches for it and SelectedColour and
    // onColourPicked read it back, so nothing depends on the shown name or on the order of the
    // list.
    for (const NamedColour& entry : ColourList())
        colourList_->addItem(Swatch(ToQColor(entry.value)), entry.name, QVariant::fromValue(entry.value));
    // The open list is as wide as its longest name (the Russian system colours' are long).
    colourList_->view()->setMinimumWidth(colourList_->view()->sizeHintForColumn(0) + 24);
    // activated reports the player's pick and stays silent when the index is set in code, so
    // selectColour does not pass for a choice.
    connect(colourList_, &QComboBox::activated, this, &OptionsDialog::onColourPicked);

    auto* pictureLabel = MakeLabel(background, QStringLiteral("Label1"), tr("Изображение (bmp)"),
                                   QRect(8, 48, 120, 13), font(), Qt::white, Qt::AlignLeft | Qt::AlignTop);
    pictureLabel->adjustSize();
    backgroundPath_ = new QLineEdit(background);
    backgroundPath_->setObjectName(QStringLiteral("ed1"));
    backgroundPath_->setGeometry(8, 64, 169, 21);
    // textChanged, unlike textEdited, is also emitted after setText, so a path put in by the
    // chooser or by a reload takes the same way into the options as a typed one.
    connect(backgroundPath_, &QLineEdit::textChanged, this, &OptionsDialog::onBackgroundPathEdited);
    auto* browse = new QToolButton(background);
    browse->setObjectName(QStringLiteral("SpeedButton1"));
    browse->setGeometry(182, 64, 23, 22);
    browse->setText(QStringLiteral("..."));
    browse->setAutoRaise(true);
    QFont bold = font();
    bold.setBold(true);
    browse->setFont(bold);
    browse->setAutoFillBackground(true);
    SetColour(browse, QPalette::ButtonText, Qt::black);
    SetColour(browse, QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    connect(browse, &QToolButton::clicked, this, [this] { onPictureClicked(storage::BackgroundSlot); });

    auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap icon, int top) {
        auto* b = new QPushButton(style()->standardIcon(icon), text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(256, top, 105, 25);
        // Push buttons in a QDialog are auto-default unless told otherwise, and one that has the
        // focus would then take Enter away from OK.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* ok = button("BitBtn1", QStringLiteral("OK"), QStyle::SP_DialogOkButton, 104);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::onOkClicked);
    // "Cancel" in either language, as "OK" beside it; Qt's own dialogs say it in the player's.
    QPushButton* cancel = button("BitBtn2", tr("Cancel"), QStyle::SP_DialogCancelButton, 136);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* defaults = button("BitBtn3", tr("По умолчанию"), QStyle::SP_DialogResetButton, 168);
    defaults->setToolTip(tr("Если вручную, то нужно удалить файл \"op.txt\""));
    connect(defaults, &QPushButton::clicked, this, &OptionsDialog::onDefaultsClicked);
}

// Only the palette changes; with the automatic fill switched on in the constructor, Qt repaints
// the window in the new colour.
void OptionsDialog::setSurfaceColour(const QColor& colour) { SetColour(this, QPalette::Window, colour); }

void OptionsDialog::selectColour(ColourValue value) {
    int index = colourList_->findData(QVariant::fromValue(value));
    if (index < 0) {
        // A colour from the file that the list does not name is kept as it is.
        const QColor colour = ToQColor(value);
        // The new entry is named by its hex value, for example "#FFAA00" for red 255, green 170,
        // blue 0. It stays in the list, so the next search for the same value finds it and adds no
        // second one.
        colourList_->addItem(Swatch(colour), colour.name(QColor::HexRgb).toUpper(), QVariant::fromValue(value));
        index = colourList_->count() - 1;
    }
    colourList_->setCurrentIndex(index);
}

// Without a current item the data is an invalid QVariant, and the result is a default-constructed
// ColourValue.
ColourValue OptionsDialog::SelectedColour() const { return colourList_->currentData().value<ColourValue>(); }

void OptionsDialog::TakeLooks(const Looks& mainWindow, const TileSheet& tileSheet) {
    // Relies on the four strip slots being consecutive, with LeftStripSlot the lowest and
    // TopStripSlot the highest; the size of Looks::strips rests on the same order.
    for (int slot = storage::LeftStripSlot; slot <= storage::TopStripSlot; ++slot) {
        const Looks::Strip& strip = mainWindow.strips[static_cast<std::size_t>(slot)];
        samples_[slot]->SetPicture(strip.picture);
        samples_[slot]->SetTransparent(strip.transparent);
    }
    QImage sheet = tileSheet.Image();
    // The ratio divides the size at which the picture is laid out: a sheet of 450 x 100 pixels at
    // a scale of 2 counts as 225 x 50 and fits the sample, with its full detail kept for dense
    // screens.
    sheet.setDevicePixelRatio(tileSheet.Scale());
    samples_[storage::TileSheetSlot]->SetPicture(QPixmap::fromImage(sheet));

    const std::pair<const Looks::Counter&, QWidget*> counters[] = {{mainWindow.stopwatch, stopwatchSample_},
                                                                   {mainWindow.moveCounter, counterSample_}};
    for (const auto& [counter, sample] : counters) {
        sample->setFont(counter.font);
        SetColour(sample, QPalette::WindowText, counter.colour);
    }

    // The surface and the list are both set here because selectColour does not trigger
    // onColourPicked. options_.BackgroundColor therefore keeps its value until the player picks a
    // colour or presses OK.
    const ColourValue background = mainWindow.background;
    setSurfaceColour(ToQColor(background));
    selectColour(background);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // FormShow: the file's options replace what is in memory; without a
    // readable file the block and the path box keep what they hold.
    if (stored_.Reload())
        backgroundPath_->setText(storage::TextOf(options_.PicturePaths[storage::BackgroundSlot]));
    // QDialog's own handler positions the window, so the event has to be passed on.
    QDialog::showEvent(event);
}

void OptionsDialog::onPictureClicked(int slot) {
    // The chooser returns before anything is chosen; the path comes later through the callback.
    // The default chooser is made a child of this dialog and goes with it, so the captured pointer
    // holds for as long as the callback can run.
    choosePicture_(this, [this, slot](const QString& path) { takePicture(slot, path); });
}

void OptionsDialog::takePicture(int slot, const QString& path) {
    // An empty name leaves the path in the options as it was.
    if (path.isEmpty()) return;
    storage::AssignText(options_.PicturePaths[static_cast<std::size_t>(slot)], path);
    // The background has no picture sample, so this branch must return before samples_ is indexed.
    // Its path is shown in the box instead.
    if (slot == storage::BackgroundSlot) {
        backgroundPath_->setText(path);
        return;
    }
    // Shown at once from the full name; the main window changes only after OK.
    Guarded(this, [&] {
        // The loader throws on a file it refuses. Neither setter below has run by then, so the
        // sample keeps its former picture.
        const LoadedPicture loaded = LoadPictureFile(path);
        samples_[slot]->SetPicture(QPixmap::fromImage(loaded.image));
        // Among the arrow pictures bitmaps are drawn with transparency and other kinds are not;
        // the tile sheet keeps the setting it was made with.
        if (slot != storage::TileSheetSlot) samples_[slot]->SetTransparent(loaded.kind == PictureKind::Bitmap);
    });
}

void OptionsDialog::onBackgroundPathEdited(const QString& text) {
    storage::AssignText(options_.PicturePaths[storage::BackgroundSlot], text);
}

QFont OptionsDialog::FontInUse() const {
    // Without a font in the options, the counters' font the options start from.
    if (options_.FontName.Empty()) return WindowFont(Arial, 21, Bold);
    QFont font(storage::TextOf(options_.FontName));
    // Positive sizes are points; negative ones pixels, as the window applies them.
    if (options_.FontSize > 0)
        font.setPointSize(options_.FontSize);
    else if (options_.FontSize < 0)
        font.setPixelSize(-options_.FontSize);
    else
        font.setPixelSize(21);
    font.setBold(options_.FontStyle & storage::StyleBold);
    font.setItalic(options_.FontStyle & storage::StyleItalic);
    font.setUnderline(options_.FontStyle & storage::StyleUnderline);
    font.setStrikeOut(options_.FontStyle & storage::StyleStrikeOut);
    return font;
}

// Tests the font name just as FontInUse does, so font and colour come from the same source: both
// from the options or both from the default. A FontColor without a name is ignored.
QColor OptionsDialog::ColourInUse() const {
    return options_.FontName.Empty() ? Lime : ToQColor(options_.FontColor);
}

void OptionsDialog::onSampleFontClicked() {
    // The choosers start on the font the options hold: the file's, the one
    // chosen since, or the default.
    chooseFont_(this, FontInUse(), ColourInUse(), [this](const ChosenFont& chosen) { takeFont(chosen); });
}

void OptionsDialog::takeFont(const ChosenFont& chosen) {
    // What the choosers showed and the player confirmed is stored, also
    // unchanged: the face, its size in points, its style and its colour.
    const QFont& font = chosen.font;
    options_.FontColor = FromQColor(chosen.colour);
    // pointSize() is -1 for a font sized in pixels, which is then converted at 96 pixels to 72
    // points: 21 pixels give 15.75, stored as 16. The stored number is positive, so FontInUse
    // reads it back as points.
    options_.FontSize = font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / 96.0);
    storage::AssignText(options_.FontName, font.family());
    options_.FontStyle = static_cast<std::uint8_t>((font.bold() ? storage::StyleBold : 0) |
                                                   (font.italic() ? storage::StyleItalic : 0) |
                                                   (font.underline() ? storage::StyleUnderline : 0) |
                                                   (font.strikeOut() ? storage::StyleStrikeOut : 0));
    // Both counters share one font in the options, so both samples take it, although they are
    // first made at 19 and 21 pixels.
    for (QWidget* sample : {stopwatchSample_, counterSample_}) {
        sample->setFont(font);
        SetColour(sample, QPalette::WindowText, chosen.colour);
    }
}

void OptionsDialog::onColourPicked(int index) {
    const ColourValue value = colourList_->itemData(index).value<ColourValue>();
    options_.BackgroundColor = value;
    setSurfaceColour(ToQColor(value));
}

void OptionsDialog::onOkClicked() {
    // The list may show the main window's colour that TakeLooks selected without a pick by the
    // player, and that value has not been written to the block. Taking the selection here makes
    // the stored colour the one on show.
    options_.BackgroundColor = SelectedColour();
    // A failed write is reported and the dialog stays open: closing with OK
    // would re-apply the old file and drop the player's choices.
    if (Guarded(this, [this] { stored_.Store(); })) accept();
}

void OptionsDialog::onDefaultsClicked() {
    stored_.Remove();
    // The file is removed first, so whoever waits for the dialog to finish finds it gone. The
    // result 3 differs from Accepted (1) and Rejected (0), which lets the caller tell this ending
    // from the other two.
    done(DefaultsResult);
}

}  // namespace ui
