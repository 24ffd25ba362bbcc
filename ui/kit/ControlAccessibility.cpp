#include "ControlAccessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include "Announcer.h"
#include "Clickable.h"
#include "Controls.h"

namespace ui {

namespace {

// A button's own name when none is set: a clickable text says its text, a
// toolbar button its tooltip.
QString NameOr(const QAccessibleWidget& iface, QAccessible::Text t, const QString& fallback) {
    const QString given = iface.QAccessibleWidget::text(t);
    return t == QAccessible::Name && given.isEmpty() ? fallback : given;
}

// A button whose "Press" clicks it as the left mouse button would; one that
// nothing listens to is a picture.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QWidget* control) : QAccessibleWidget(control, QAccessible::Button) {}

    QAccessible::Role role() const override { return Presses() ? QAccessible::Button : QAccessible::Graphic; }
    // A control parked outside its window (the hover image between cells)
    // is not showing, whatever its own visibility.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget* control = widget();
        if (const QWidget* parent = control->parentWidget();
            parent && !control->isWindow() && !parent->rect().intersects(control->geometry())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }
    QString text(QAccessible::Text t) const override { return NameOr(*this, t, OwnName()); }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Presses()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Press();
        else
            QAccessibleWidget::doAction(name);
    }

protected:
    virtual bool Presses() const = 0;
    virtual void Press() const = 0;
    virtual QString OwnName() const = 0;
};

class ClickableAccessible : public ButtonAccessible {
public:
    using ButtonAccessible::ButtonAccessible;

private:
    Clickable* Control() const { return static_cast<Clickable*>(widget()); }
    bool Presses() const override { return Control()->ActsOnClick(); }
    void Press() const override { Control()->ClickAsPointer(); }
    QString OwnName() const override { return Control()->text(); }
};

class SpeedButtonAccessible : public ButtonAccessible {
public:
    using ButtonAccessible::ButtonAccessible;

private:
    SpeedButton* Button() const { return static_cast<SpeedButton*>(widget()); }
    bool Presses() const override { return true; }
    void Press() const override { Button()->ClickAsPointer(); }
    QString OwnName() const override { return Button()->toolTip(); }
};

class CounterAccessible : public QAccessibleWidget {
public:
    explicit CounterAccessible(CounterLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // QLabel::setText tells a name change while no accessible name is set,
    // so the spoken form stays current with every move and second.
    QString text(QAccessible::Text t) const override {
        return NameOr(*this, t, static_cast<CounterLabel*>(widget())->SpokenName());
    }
};

// The game's messages: a notification named by the last one.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* note) : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return NameOr(*this, t, static_cast<Announcement*>(widget())->Text());
    }
};

QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::Announcement"))
        if (auto* note = qobject_cast<Announcement*>(object)) return new AnnouncementAccessible(note);
    if (className == QLatin1String("ui::Clickable"))
        if (auto* control = qobject_cast<Clickable*>(object)) return new ClickableAccessible(control);
    if (className == QLatin1String("ui::SpeedButton"))
        if (auto* button = qobject_cast<SpeedButton*>(object)) return new SpeedButtonAccessible(button);
    if (className == QLatin1String("ui::CounterLabel"))
        if (auto* label = qobject_cast<CounterLabel*>(object)) return new CounterAccessible(label);
    // A plain widget made a window (the main window) is a window to a screen
    // reader, not a filler.
    if (className == QLatin1String("QWidget") && object && object->isWidgetType())
        if (auto* widget = static_cast<QWidget*>(object); widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// A window a modal one keeps from the pointer: every other window under an
// application-modal one, the windows beneath a window-modal one.
bool BlockedByModal(const QWidget& control) {
    const QWidget* window = control.window();
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal) return false;  // the modal window itself, or one it opened
    if (modal->windowModality() == Qt::ApplicationModal) return true;
    for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget())
        if (w->window() == window) return true;
    return false;
}

}  // namespace

// Qt keeps a factory once however often it is installed.
void InstallControlAccessibility() { QAccessible::installFactory(&ControlFactory); }

bool PointerReaches(const QWidget& control, QPoint at, const QWidget* standIn) {
    if (!control.isEnabled() || !control.isVisible() || !control.rect().contains(at)) return false;
    if (BlockedByModal(control)) return false;
    const QWidget* window = control.window();
    if (window == &control) return true;
    const QWidget* top = window->childAt(control.mapTo(window, at));
    return top && (top == &control || top == standIn || control.isAncestorOf(top));
}

}  // namespace ui
