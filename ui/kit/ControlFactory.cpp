/*
 * Creates labels, shapes and pictures already named, placed and styled. Both label makers share
 * one template, so plain and clickable text are set up by the same steps.
 */
#include "ControlFactory.h"

#include <QLabel>

#include "Clickable.h"
#include "Controls.h"
#include "Fonts.h"
#include "Pictures.h"

namespace ui {

namespace {

// Label must be the control's exact class: ClickableText's setText hides a non-virtual one in its
// base, and a call through the base would miss it.
template <class Label>
Label* SetUpLabel(Label* label, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  QColor colour, Qt::Alignment alignment, TextFit fit) {
    label->setObjectName(name);
    label->setText(text);
    label->setGeometry(geometry);
    // Only Narrowed text has its font fitted, to the width of the geometry given.
    label->setFont(fit == TextFit::Narrowed ? FittedFont(font, text, geometry.width()) : font);
    label->setAlignment(alignment);
    // Changes a copy of the label's palette, so its other roles stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  QColor colour, Qt::Alignment alignment, QLabel* label, TextFit fit) {
    // A label passed in is reused and keeps its own parent; `parent` then goes unused.
    return SetUpLabel(label ? label : new QLabel(parent), name, text, geometry, font, colour, alignment, fit);
}

ClickableText* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                         QColor colour, Qt::Alignment alignment, ClickableText* label, TextFit fit) {
    return SetUpLabel(label ? label : new ClickableText(parent), name, text, geometry, font, colour, alignment, fit);
}

ShapeControl* MakeShape(QWidget* parent, const QString& name, QRect geometry, QColor outline) {
    auto* shape = new ShapeControl(Qt::black, outline, parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    return shape;
}

ImageControl* MakeImage(QWidget* parent, const QString& name, QPoint at, const QString& picture, bool transparent) {
    auto* image = new ImageControl(parent);
    image->setObjectName(name);
    image->SetPicture(BuiltInPicture(picture));
    image->SetTransparent(transparent);
    image->move(at);
    // Comes after SetPicture, so there is a picture to fit to.
    image->FitToPicture();
    return image;
}

}  // namespace ui
