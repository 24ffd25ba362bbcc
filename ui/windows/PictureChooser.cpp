#include "PictureChooser.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>

#include <exception>

#include "PictureFiles.h"

namespace ui {

QString ChoosePictureFile(QWidget* parent) {
    static QString lastFolder;
    QFileDialog dialog(parent, QCoreApplication::translate("ui::PictureChooser", "Открыть рисунок"), lastFolder, PictureFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Our own dialog, so the preview can sit beside the file list. Read-only:
    // choosing a picture must not rename or delete anything on the way.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(preview, 1, grid->columnCount(), 2, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastFolder = dialog.directory().absolutePath();
    return dialog.selectedFiles().first();
}

std::optional<ChosenFont> ChooseFont(QWidget* parent, const QFont& font, const QColor& colour) {
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, font, parent, QCoreApplication::translate("ui::PictureChooser", "Шрифт"));
    if (!confirmed) return std::nullopt;
    const QColor picked = QColorDialog::getColor(colour, parent, QCoreApplication::translate("ui::PictureChooser", "Цвет шрифта"));
    return ChosenFont{chosen, picked.isValid() ? picked : colour};
}

}  // namespace ui
