// The counters show all of their text in any font: an italic digit's overhang
// and a face too big for the box stay inside, measured by the pixels drawn.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "Controls.h"
#include "Fonts.h"

namespace {

// Where `text` drawn with `font` on `baseline` really puts pixels.
QRect InkOf(const QFont& font, QPointF baseline, const QString& text) {
    // Moves the drawing away from the image's edges, so that ink left of or above the text's
    // origin is kept and measured too. The shift is taken off again in the returned rectangle,
    // which may therefore have negative coordinates.
    const QPoint origin(400, 200);
    QImage image(1600, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(baseline + origin, text);
    }
    // Starts out null and grows by every pixel that is not fully transparent, the faint edge
    // pixels included. Text that draws nothing returns it still null.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(-origin);
}

QFont Face(const char* family, int pixels, bool italic) {
    QFont font(QString::fromLatin1(family));
    // A size in pixels keeps the measurements independent of the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

TEST(CounterLabel, EveryPixelOfTheTextLiesInsideTheBox) {
    ui::InstallFontSubstitutes();
    const struct {
        const char* name;
        QFont font;
        QString text;
        QSize box;
        Qt::Alignment alignment;
        bool overhangs;  // the face's ink runs past its advance: a plain right-aligned label cuts it
    } cases[] = {
        {"move counter, its own box", Face("Arial", 19, true), QStringLiteral("1000"), {129, 22}, Qt::AlignRight, false},
        {"move counter, serif italic", Face("DejaVu Serif", 22, true), QStringLiteral("1000"), {129, 22},
         Qt::AlignRight, true},
        {"move counter, sans oblique", Face("DejaVu Sans", 21, true), QStringLiteral("7"), {129, 22}, Qt::AlignRight,
         true},
        {"stopwatch, too wide", Face("DejaVu Serif", 30, true), QStringLiteral("23:59:59"), {97, 22},
         Qt::AlignHCenter, false},
        {"record, too tall", Face("Liberation Sans", 60, false), QStringLiteral("999"), {89, 22}, Qt::AlignHCenter,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.overhangs) {
            // Makes sure the font really found on this machine overhangs; with one that does not,
            // the case would pass without testing anything.
            const QFontMetricsF metrics(c.font);
            ASSERT_GT(metrics.boundingRect(c.text).right(), metrics.horizontalAdvance(c.text));
        }
        ui::CounterLabel label;
        label.setFont(c.font);
        label.setAlignment(c.alignment | Qt::AlignTop);
        label.setGeometry(QRect(QPoint(0, 0), c.box));
        label.setText(c.text);
        // The label is not grabbed, since a grab would cut off the very pixels looked for. Its
        // layout is drawn again on the large image instead, and as the box starts at (0, 0), ink
        // and box can be compared directly.
        const ui::CounterLabel::Layout layout = label.TextLayout();
        const QRect ink = InkOf(layout.font, layout.baseline, c.text);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), c.box).contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // Only a face too big for the box is drawn smaller.
        const QRect unscaled = InkOf(c.font, QPointF(0, 100), c.text);
        // Judged by the ink's size alone, so the baseline used for it does not matter. "999" at 60
        // pixels is taller than its 22-pixel box and has to come out smaller, while a face whose
        // ink fits keeps its size even if it has to be moved.
        if (unscaled.width() <= c.box.width() && unscaled.height() <= c.box.height()) {
            EXPECT_EQ(layout.font.pixelSize(), c.font.pixelSize());
        } else {
            EXPECT_LT(layout.font.pixelSize(), c.font.pixelSize());
        }
    }
}

TEST(CounterLabel, TextThatFitsStandsWhereAPlainLabelPutsIt) {
    ui::InstallFontSubstitutes();
    const struct {
        QString text;
        Qt::Alignment alignment;
        QSize box;
    } cases[] = {
        {QStringLiteral("17"), Qt::AlignHCenter, {89, 22}},
        {QStringLiteral("0:00:00"), Qt::AlignHCenter, {97, 22}},
        {QStringLiteral("250"), Qt::AlignLeft, {129, 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Takes both labels as a QLabel, so they get the same settings and differ only in how they
        // paint.
        const auto draw = [&](QLabel& label) {
            label.setFont(Face("Arial", 19, false));
            label.setAlignment(c.alignment | Qt::AlignTop);
            label.setGeometry(QRect(QPoint(0, 0), c.box));
            label.setText(c.text);
            QImage image(c.box, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // DrawChildren alone leaves out the window background, so the image stays transparent
            // around the text.
            label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        QLabel plain;
        ui::CounterLabel counter;
        // Compares whole images, so text shifted by a single pixel fails.
        EXPECT_EQ(draw(counter), draw(plain));
    }
}

}  // namespace
