#include "PictureFiles.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include "ErrorReport.h"
#include "FileRead.h"

namespace ui {
namespace {

// More than any picture a player would choose; a file beyond it is refused
// before it could fill the memory.
constexpr qsizetype LargestPictureFile = 256 * 1024 * 1024;

[[noreturn]] void Fail(const QString& text) { throw IoError(text.toStdString()); }

quint32 U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}
quint16 U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// Whether the bytes hold every pixel the bitmap's header promises. The
// toolkit's reader fills missing rows of a cut file silently.
bool WholeBitmap(const QByteArray& bytes) {
    if (bytes.size() < 14 + 12) return false;
    const qint64 pixelsAt = U32(bytes, 10);
    const qint64 headerSize = U32(bytes, 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (headerSize == 12) {  // the oldest header: 16-bit sizes, never compressed
        width = U16(bytes, 18);
        height = U16(bytes, 20);
        bits = U16(bytes, 24);
    } else {
        if (headerSize < 40 || bytes.size() < 14 + 40) return false;
        width = static_cast<qint32>(U32(bytes, 18));
        height = static_cast<qint32>(U32(bytes, 22));
        bits = U16(bytes, 28);
        compression = U32(bytes, 30);
        imageSize = U32(bytes, 34);
    }
    if (height < 0) height = -height;  // rows stored top down
    qint64 pixels = 0;
    switch (compression) {
        case 0:  // none
        case 3:  // bit fields
        case 6:  // bit fields with alpha
            pixels = (width * bits + 31) / 32 * 4 * height;
            break;
        default:  // run lengths and the rest: the header's own byte count
            pixels = imageSize > 0 ? imageSize : 1;
    }
    return pixelsAt + pixels <= bytes.size();
}

// Whether every picture the icon's directory lists lies inside the file.
bool WholeIcon(const QByteArray& bytes) {
    if (bytes.size() < 6) return false;
    const qint64 count = U16(bytes, 4);
    if (6 + 16 * count > bytes.size()) return false;
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        if (static_cast<qint64>(U32(bytes, entry + 12)) + U32(bytes, entry + 8) > bytes.size()) return false;
    }
    return true;
}

// The file's bytes, from a regular file only (a pipe or a device would make
// the program wait or read without end).
QByteArray ReadPictureBytes(const QString& path) {
    storage::RegularFile file(QFile::encodeName(path).toStdString());
    if (file.Problem().kind == storage::FileProblem::Missing)
        Fail(QCoreApplication::translate("ui::PictureFiles", "Файл \"%1\" не найден.").arg(path));
    if (file.Problem())
        Fail(QCoreApplication::translate("ui::PictureFiles", "Рисунок \"%1\" не прочитан: %2.")
                 .arg(path, QString::fromStdString(storage::DescribeFileProblem(file.Problem()))));
    const auto tooLarge = [&] {
        Fail(QCoreApplication::translate("ui::PictureFiles", "Рисунок \"%1\" не прочитан: файл больше %2 МБ.").arg(path).arg(LargestPictureFile >> 20));
    };
    // Refused before a byte is read; the loop below still stops a file that
    // grows while it is read.
    if (file.SizeAtOpen() > static_cast<std::uint64_t>(LargestPictureFile)) tooLarge();
    QByteArray bytes;
    constexpr qsizetype Chunk = 1024 * 1024;
    for (;;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + Chunk);
        std::size_t got = 0;
        if (!storage::ReadUpTo(file, reinterpret_cast<std::uint8_t*>(bytes.data() + at), Chunk, got))
            Fail(QCoreApplication::translate("ui::PictureFiles", "Рисунок \"%1\" не прочитан: %2.")
                     .arg(path, QString::fromStdString(storage::DescribeFileProblem(
                                    {storage::FileProblem::CannotRead, file.error}))));
        bytes.resize(at + static_cast<qsizetype>(got));
        if (got < static_cast<std::size_t>(Chunk)) return bytes;
        if (bytes.size() > LargestPictureFile) tooLarge();
    }
}

QImage Read(const QString& path, const char* format, const QString& kind) {
    QByteArray bytes = ReadPictureBytes(path);
    // One text for every picture that does not decode whole, cut short included.
    const auto unreadable = [&] {
        Fail(QCoreApplication::translate("ui::PictureFiles", "Файл \"%1\" не удалось прочитать как %2: рисунок повреждён или обрезан.").arg(path, kind));
    };
    const bool bitmap = qstrcmp(format, "bmp") == 0;
    if (!(bitmap ? WholeBitmap(bytes) : WholeIcon(bytes))) unreadable();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) unreadable();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace

LoadedPicture LoadPictureFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return {Read(path, "bmp", QCoreApplication::translate("ui::PictureFiles", "рисунок BMP")), PictureKind::Bitmap};
    if (suffix == QLatin1String("ico")) return {Read(path, "ico", QCoreApplication::translate("ui::PictureFiles", "значок ICO")), PictureKind::Icon};
    if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf"))
        Fail(QCoreApplication::translate("ui::PictureFiles", "Метафайлы (.emf, .wmf) программа показать не может: \"%1\". "
                            "Выберите рисунок .bmp или значок .ico.")
                 .arg(path));
    Fail(QCoreApplication::translate("ui::PictureFiles", "Неизвестный тип рисунка: \"%1\". Подходят рисунки .bmp и значки .ico.").arg(path));
}

QImage LoadBitmapFile(const QString& path) { return Read(path, "bmp", QCoreApplication::translate("ui::PictureFiles", "рисунок BMP")); }

QString PictureFilter() {
    return QStringLiteral("All (*.bmp *.ico);;Bitmaps (*.bmp);;Icons (*.ico)");
}

}  // namespace ui
