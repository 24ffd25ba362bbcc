/*
 * Redraws the pictures into a temporary folder and checks them against the committed ones. Names
 * are matched in both directions, and pictures present on both sides go through a pixel comparison
 * with a small tolerance. A single Output collects problems from the drawing as well as from the
 * comparing, and its count alone decides the result. The resource file check depends on both name
 * lists being sorted.
 */
#include "Compare.h"

#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

#include "Makers.h"

namespace pictures {

namespace {

// Looks only at files directly in the folder. The name order matters: CompareListed sets this list
// against a sorted one.
QStringList PngsIn(const QDir& folder) { return folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); }

void ComparePixels(Output& out, const QString& name, const QImage& want, const QImage& got) {
    // Pictures of different sizes have no pixel-to-pixel match, so they are reported once and
    // left.
    if (want.size() != got.size()) {
        out.Problem(QStringLiteral("%1: drawn %2x%3, committed %4x%5")
                        .arg(name)
                        .arg(got.width())
                        .arg(got.height())
                        .arg(want.width())
                        .arg(want.height()));
        return;
    }
    // Qt's raster engine picks its blending code by processor (SSE, AVX2,
    // AVX-512), and the antialiased edges it draws may round a channel by a
    // unit or two differently; anything more is a real change of a picture.
    constexpr int kRounding = 2;
    // The distance is the largest difference in a single channel, not a sum: (10, 10, 10) against
    // (12, 8, 10) is 2 apart and passes, while one channel off by 3 counts.
    const auto channelsApart = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    };
    int differing = 0, largest = 0;
    QPoint first;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const int apart = channelsApart(got.pixel(x, y), want.pixel(x, y));
            if (apart <= kRounding) continue;
            largest = std::max(largest, apart);
            if (differing++ == 0) first = QPoint(x, y);
        }
    if (differing)
        out.Problem(QStringLiteral("%1: %2 pixels differ (by up to %5), the first at (%3, %4)")
                        .arg(name)
                        .arg(differing)
                        .arg(first.x())
                        .arg(first.y())
                        .arg(largest));
}

// The pictures the resource file lists, by file name, sorted.
void CompareListed(Output& out, const QString& qrc, const QStringList& drawn) {
    QFile file(qrc);
    if (!file.open(QIODevice::ReadOnly)) {
        out.Problem(QStringLiteral("cannot read %1").arg(qrc));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    QStringList listed;
    static const QRegularExpression entry(QStringLiteral(">images/([^<]+\\.png)</file>"));
    for (auto it = entry.globalMatch(text); it.hasNext();)
        listed << it.next().captured(1);
    listed.sort();
    // The lists must agree entry for entry, so a picture listed twice fails as well as a missing
    // or extra one.
    if (listed != drawn) out.Problem(QStringLiteral("%1 does not list exactly the drawn pictures").arg(qrc));
}

}  // namespace

int CompareWithCommitted(const QString& committed, const QString& qrc) {
    // The folder and the pictures drawn into it are removed when this goes out of scope.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "drawpictures: no scratch folder\n");
        return 1;
    }
    Output out(scratch.path());
    DrawAll(out);
    const QDir committedFolder(committed);
    const QStringList drawn = PngsIn(out.Folder());
    for (const QString& name : drawn) {
        const QString path = committedFolder.filePath(name);
        if (!QFile::exists(path)) {
            out.Problem(name + QStringLiteral(": drawn but not committed"));
            continue;
        }
        // Both sides are brought to one format, so a picture stored without alpha compares as
        // opaque. A committed file that cannot be decoded gives an empty image and is reported as
        // a size difference.
        ComparePixels(out, name, QImage(path).convertToFormat(QImage::Format_ARGB32),
                      QImage(out.Folder().filePath(name)).convertToFormat(QImage::Format_ARGB32));
    }
    for (const QString& name : PngsIn(committedFolder))
        if (!drawn.contains(name)) out.Problem(name + QStringLiteral(": committed but no longer drawn"));
    if (!qrc.isEmpty()) CompareListed(out, qrc, drawn);
    if (out.Problems() == 0) std::printf("drawpictures: %lld pictures match\n", static_cast<long long>(drawn.size()));
    // The count is reduced to 0 or 1 because an exit status commonly keeps only eight bits, where
    // 256 problems would read as success.
    return out.Problems() ? 1 : 0;
}

}  // namespace pictures
