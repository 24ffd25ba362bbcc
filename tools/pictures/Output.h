#pragma once
// Where the drawn pictures go and what went wrong while drawing them: every
// picture maker takes one, so a run reports all its problems at the end.

#include <QDir>
#include <QImage>
#include <QString>

namespace pictures {

class Output {
public:
    explicit Output(const QString& folder) : folder_(folder) {}

    const QDir& Folder() const { return folder_; }
    int Problems() const { return problems_; }

    // Printed at once and counted.
    void Problem(const QString& what);
    // Writes NAME.png (or NAME.bmp), keeping the alpha unpremultiplied.
    void Save(const QImage& image, const QString& name, const char* format = "PNG");
    // The game makes the bottom-left colour of some pictures see-through, so
    // that colour must occur only in the background that touches the border
    // (or anywhere, where `enclosedAllowed`: letter counters, say).
    void CheckColourKey(const QImage& image, const QString& name, QRgb key, bool enclosedAllowed = false);

private:
    QDir folder_;
    int problems_ = 0;
};

// NAME at scale 1, NAME@2x at scale 2.
QString ScaledName(const QString& base, int scale);

}  // namespace pictures
