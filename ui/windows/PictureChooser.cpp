#include "PictureChooser.h"

#include <QCoreApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>

#include <cstdlib>
#include <exception>
#include <utility>

#include "Boxes.h"
#include "PictureFiles.h"

namespace ui {

namespace {

QString& LastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QFileDialog* ChoosePictureFile(QWidget* parent, std::function<void(const QString&)> chosen) {
    auto* dialog = new QFileDialog(parent, QCoreApplication::translate("ui::PictureChooser", "Открыть рисунок"), LastFolder(), PictureFilter());
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Our own dialog, so the preview can sit beside the file list. Read-only:
    // choosing a picture must not rename or delete anything on the way.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ReadOnly);
    auto* preview = new QLabel(dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
        grid->addWidget(preview, 1, grid->columnCount(), 2, 1);
    QObject::connect(dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        // Through the game's own picture loader: a pipe or a device under the
        // cursor is not opened, and what the game would refuse shows nothing.
        QImage image;
        try {
            image = LoadPictureFile(path).image;
        } catch (const std::exception&) {
            preview->clear();
            preview->setToolTip(QString());
            return;
        }
        const QPixmap pixmap = QPixmap::fromImage(image);
        // Shown unscaled when it fits, otherwise reduced to fit.
        preview->setPixmap(pixmap.width() > 156 || pixmap.height() > 156
                               ? pixmap.scaled(156, 156, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               : pixmap);
        preview->setToolTip(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
        LastFolder() = dialog->directory().absolutePath();
        chosen(dialog->selectedFiles().first());
    });
    ShowModalOnce(dialog);
    return dialog;
}

QFont FontForChooser(const QFont& font) {
    // The chooser lists the installed faces by name and sizes in points: a
    // face asked for by a name it does not list (Arial, stood in for) and a
    // size in pixels are given as the face and size the text is drawn in.
    const QFontInfo drawn(font);
    QFont shown = font;
    shown.setFamily(drawn.family());
    shown.setPointSize(drawn.pointSize());
    // And by the style it lists for that weight and slant: left to itself it
    // finds no "Normal" among "Book", "Condensed Italic"... and selects the
    // first of its list, so an unchanged OK would return another font. Of
    // the styles that fit, the plainest name (not "Condensed ...").
    QString best;
    int bestDistance = 0;
    for (const QString& style : QFontDatabase::styles(shown.family())) {
        if (QFontDatabase::italic(shown.family(), style) != font.italic()) continue;
        const int distance = std::abs(QFontDatabase::weight(shown.family(), style) - font.weight());
        const bool better = best.isEmpty() || distance < bestDistance ||
                            (distance == bestDistance && style.count(QLatin1Char(' ')) < best.count(QLatin1Char(' ')));
        if (better) {
            best = style;
            bestDistance = distance;
        }
    }
    if (!best.isEmpty()) shown.setStyleName(best);
    return shown;
}

QFontDialog* ChooseFont(QWidget* parent, const QFont& font, const QColor& colour,
                        std::function<void(const ChosenFont&)> chosen) {
    auto* fontDialog = new QFontDialog(FontForChooser(font), parent);
    fontDialog->setWindowTitle(QCoreApplication::translate("ui::PictureChooser", "Шрифт"));
    QObject::connect(fontDialog, &QDialog::finished, fontDialog,
                     [fontDialog, parent, colour, chosen = std::move(chosen)](int result) {
                         if (result != QDialog::Accepted) return;
                         // Then the colour, which this font dialog does not offer.
                         auto* colourDialog = new QColorDialog(colour, parent);
                         colourDialog->setWindowTitle(QCoreApplication::translate("ui::PictureChooser", "Цвет шрифта"));
                         const QFont picked = fontDialog->selectedFont();
                         QObject::connect(colourDialog, &QDialog::finished, colourDialog,
                                          [colourDialog, picked, colour, chosen](int answer) {
                                              const QColor shade = colourDialog->selectedColor();
                                              chosen(ChosenFont{picked, answer == QDialog::Accepted && shade.isValid()
                                                                            ? shade
                                                                            : colour});
                                          });
                         ShowModalOnce(colourDialog);
                     });
    ShowModalOnce(fontDialog);
    return fontDialog;
}

}  // namespace ui
