#pragma once
// A scratch folder made the working folder for one test: the game opens its
// records and options by bare name, so no test may touch a real one.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ScratchWorkingFolder {
public:
    ScratchWorkingFolder() = default;
    ScratchWorkingFolder(const ScratchWorkingFolder&) = delete;
    ScratchWorkingFolder& operator=(const ScratchWorkingFolder&) = delete;
    ~ScratchWorkingFolder() { Leave(); }

    // False when the folder could not be made or entered.
    bool Enter() {
        previous_ = QDir::currentPath();
        return dir_.isValid() && QDir::setCurrent(dir_.path());
    }
    // Back to the folder the test started in; the scratch folder goes with the object.
    void Leave() {
        if (!previous_.isEmpty()) QDir::setCurrent(previous_);
        previous_.clear();
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace testsupport
