/*
 * Writes finished pictures to the output folder and keeps the count of what went wrong. Failures
 * are not thrown: saving and the colour key check both report through Problem, so drawing goes on
 * and the caller reads the count at the end. The key check only reads the image and does not stop
 * it from being saved.
 */
#include "Output.h"

#include <QPoint>

#include <cstdio>
#include <vector>

namespace pictures {

void Output::Problem(const QString& what) {
    std::fprintf(stderr, "drawpictures: %s\n", qPrintable(what));
    ++problems_;
}

void Output::Save(const QImage& image, const QString& name, const char* format) {
    QImage out = image;
    // Painting on transparency uses premultiplied colours; they are turned back here so the file
    // holds plain ones.
    if (out.format() == QImage::Format_ARGB32_Premultiplied) out = out.convertToFormat(QImage::Format_ARGB32);
    const QString path = folder_.filePath(name + QLatin1Char('.') + QString::fromLatin1(format).toLower());
    if (!out.save(path, format)) Problem(QStringLiteral("cannot write %1").arg(path));
}

void Output::CheckColourKey(const QImage& image, const QString& name, QRgb key, bool enclosedAllowed) {
    const int w = image.width(), h = image.height();
    if (image.pixel(0, h - 1) != key) {
        Problem(name + QStringLiteral(": bottom-left pixel is not the key colour"));
        // With another colour in that corner, a search for holes in the expected key would tell
        // nothing more.
        return;
    }
    if (enclosedAllowed) return;
    // Flood the key colour in from the border; what is left is a hole.
    std::vector<char> seen(size_t(w) * h, 0);
    std::vector<QPoint> stack;
    // Marks a pixel as it is stacked, so none is stacked twice. Only the four direct neighbours
    // are followed: background that touches the rest just at a corner counts as a hole.
    const auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = size_t(y) * w + x;
        if (seen[i] || image.pixel(x, y) != key) return;
        seen[i] = 1;
        stack.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        push(p.x() + 1, p.y());
        push(p.x() - 1, p.y());
        push(p.x(), p.y() + 1);
        push(p.x(), p.y() - 1);
    }
    int holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!seen[size_t(y) * w + x] && image.pixel(x, y) == key) ++holes;
    if (holes) Problem(QStringLiteral("%1: %2 key-coloured pixels inside the picture").arg(name).arg(holes));
}

QString ScaledName(const QString& base, int scale) {
    return scale == 1 ? base : base + QStringLiteral("@%1x").arg(scale);
}

}  // namespace pictures
