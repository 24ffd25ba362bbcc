/*
 * Gives Qt's accessibility its own list of the main window's children, in reading order instead of
 * stacking order. The factory wraps a MainWindow in the interface, whose count, lookup by index
 * and reverse lookup all go through Children(). That list is rebuilt at each call, so controls
 * made later appear without any notice to this class, and an index holds only until the controls
 * change.
 */
#include "MainWindowAccessible.h"

#include <QAccessibleWidget>
#include <QMenu>

#include <algorithm>

#include "MainWindow.h"

namespace ui {

namespace {

class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(MainWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = Children();
        return index >= 0 && index < static_cast<int>(children.size())
                   ? QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QObject* object = child ? child->object() : nullptr;
        const std::vector<QWidget*> children = Children();
        // Children() leaves out null entries, so a null child is never found and gives -1.
        const auto at = std::find(children.begin(), children.end(), object);
        return at == children.end() ? -1 : static_cast<int>(at - children.begin());
    }

private:
    // The child controls a screen reader is given (not the menus, which are
    // windows of their own), those in reading order first.
    std::vector<QWidget*> Children() const {
        const std::vector<QWidget*> order = static_cast<MainWindow*>(widget())->readingOrder();
        std::vector<QWidget*> children;
        // The reading order may hold null entries; skipping them keeps the indexes free of gaps.
        for (QWidget* control : order)
            if (control) children.push_back(control);
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (!control || control->isWindow() || qobject_cast<QMenu*>(control)) continue;
            // Controls already placed by the reading order are passed over, so none is listed
            // twice.
            if (std::find(order.begin(), order.end(), control) == order.end()) children.push_back(control);
        }
        return children;
    }
};

QAccessibleInterface* MainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::MainWindow"))
        if (auto* window = qobject_cast<MainWindow*>(object)) return new MainWindowAccessible(window);
    // Null tells Qt that this factory does not serve the class, so it looks further.
    return nullptr;
}

}  // namespace

// Qt keeps a factory once however often it is installed.
void InstallMainWindowAccessibility() { QAccessible::installFactory(&MainWindowFactory); }

}  // namespace ui
