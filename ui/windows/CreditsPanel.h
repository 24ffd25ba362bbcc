#pragma once
// Scrolling credits: a picture standing at the left edge and, to its right,
// a block of centred lines that rises one pixel per tick from the bottom edge
// until the last line has left the top, then starts again from the bottom,
// without end. It scrolls from its creation until it is destroyed. Mouse
// presses pass through to the window that holds it.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace ui {

class CreditsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int TickMs = 45;
    static constexpr int GlyphLeft = 4;
    static constexpr int GlyphGap = 4;

    // `glyph` is drawn with the colour of its bottom-left pixel left out.
    CreditsPanel(const QStringList& lines, const QPixmap& glyph, QWidget* parent);

    // Where the text block begins and how tall it is: the block's top is
    // TextTop() pixels below the panel's top (negative once it has risen past it).
    int textTop() const { return height() - offset_; }
    int blockHeight() const;
    int lineHeight() const;
    QRect textArea() const;

public slots:
    // One step of the scroll; the panel's timer calls it every TickMs.
    void tick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    QPixmap glyph_;
    QTimer* timer_;
    int offset_ = 0;  // pixels risen since the block's top stood at the bottom edge
};

}  // namespace ui
