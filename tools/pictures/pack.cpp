// Turns the game's PNG pictures into ready-to-use pixel blobs for the build,
// so the program shows its pictures without decoding PNG or loading an image
// plugin at start-up.
//
//   packpictures <resources.qrc> <outdir> [NAME...]
//
// Every "images/NAME.png" the resource file lists, except the NAMEs given,
// becomes <outdir>/NAME.px: a 16-byte header (the bytes "BPX1", then width,
// height and QImage::Format as little-endian 32-bit numbers) followed by the
// rows, 4 bytes a pixel, in the format the program draws with: ARGB32
// premultiplied where the picture has transparent pixels, RGB32 where every
// pixel is opaque. Also written is <outdir>/pictures.qrc listing them under
// ":/pictures/"; the build runs rcc with -no-compress, so the program shows
// the bytes where they lie.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

namespace {

bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
    // Unchanged outputs keep their time stamp: nothing downstream rebuilds.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
    existing.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// Whether every pixel is opaque: such a picture is kept without alpha, so
// the program takes it as it is where it wants opaque pixels (the tiles).
bool Opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

QByteArray Packed(const QImage& decoded) {
    const QImage image = Opaque(decoded) ? decoded.convertToFormat(QImage::Format_RGB32)
                                         : decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(16, '\0');
    const auto put = [&bytes](int at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'P';
    bytes[2] = 'X';
    bytes[3] = '1';
    put(4, static_cast<quint32>(image.width()));
    put(8, static_cast<quint32>(image.height()));
    put(12, static_cast<quint32>(image.format()));
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: packpictures <resources.qrc> <outdir> [left-out NAME...]\n");
        return 2;
    }
    QFile qrc(args.at(1));
    if (!qrc.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "packpictures: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString text = QString::fromUtf8(qrc.readAll());
    const QDir source = QFileInfo(args.at(1)).dir();
    const QDir out(args.at(2));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "packpictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    QString listing = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/pictures\">\n");
    static const QRegularExpression entry(QStringLiteral(">images/([^<]+)\\.png</file>"));
    int count = 0;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (args.indexOf(name, 3) >= 3) continue;
        const QImage decoded(source.filePath(QStringLiteral("images/%1.png").arg(name)));
        if (decoded.isNull()) {
            std::fprintf(stderr, "packpictures: cannot read images/%s.png\n", qPrintable(name));
            return 1;
        }
        if (!WriteIfChanged(out.filePath(name + QStringLiteral(".px")), Packed(decoded))) {
            std::fprintf(stderr, "packpictures: cannot write %s.px\n", qPrintable(name));
            return 1;
        }
        listing += QStringLiteral("        <file>%1.px</file>\n").arg(name);
        ++count;
    }
    listing += QStringLiteral("    </qresource>\n</RCC>\n");
    // The listing is always rewritten: it is what tells the build the pixels changed.
    QSaveFile listed(out.filePath(QStringLiteral("pictures.qrc")));
    if (count == 0 || !listed.open(QIODevice::WriteOnly) || listed.write(listing.toUtf8()) < 0 || !listed.commit()) {
        std::fprintf(stderr, "packpictures: no pictures written\n");
        return 1;
    }
    return 0;
}
