/*
 * Makes the player's data folder the working folder, and turns a failure into a text that the
 * caller keeps until there is a main window to show it over.
 */
#include "UserDataFolder.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <iostream>

#include "Language.h"
#include "UserData.h"

namespace app {

QString EnterUserDataFolder() {
    const QString folder = storage::UserDataLocation();
    // The tests run left to right, so a nameless folder is neither created nor entered; mkpath
    // also succeeds on a folder that already exists.
    if (!folder.isEmpty() && QDir().mkpath(folder) && QDir::setCurrent(folder)) return {};
    return QCoreApplication::translate("app", "Не удалось создать папку данных игрока «%1» или перейти в неё.\n"
                                              "Рекорды и настройки будут храниться в рабочей папке «%2».")
        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(QDir::currentPath()));
}

void TellFolderProblem(QWidget* window, const QString& problem) {
    std::cerr << "bimora: " << problem.toLocal8Bit().constData() << std::endl;
    auto* box = new QMessageBox(QMessageBox::Warning, ui::GameName(), problem, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, unlike exec(), so the box must outlive this function: hence the heap and
    // WA_DeleteOnClose.
    box->open();
}

}  // namespace app
