#include "toolkit/ControlZugang.h"

#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"

#include <QApplication>
#include <QMetaObject>

namespace toolkit {

ControlZugang::ControlZugang(Control* control, QAccessible::Role ruhendeRolle)
    : QAccessibleWidget(control), ruhendeRolle_(ruhendeRolle)
{
}

Control* ControlZugang::control() const
{
    return static_cast<Control*>(widget());
}

bool ControlZugang::klickbar() const
{
    return static_cast<bool>(control()->Click);
}

// A name given to the control itself wins; a label is otherwise called by
// its caption, as Qt's own labels are.
QString ControlZugang::text(QAccessible::Text t) const
{
    auto* label = qobject_cast<Label*>(control());
    if (t == QAccessible::Name && label && label->accessibleName().isEmpty())
        return label->Caption();
    return QAccessibleWidget::text(t);
}

QAccessible::Role ControlZugang::role() const
{
    return klickbar() ? QAccessible::Button : ruhendeRolle_;
}

// A hidden picture is still a shown widget (see Image::setVisible).
QAccessible::State ControlZugang::state() const
{
    QAccessible::State zustand = QAccessibleWidget::state();
    if (auto* bild = qobject_cast<Image*>(control()); bild && !bild->Visible())
        zustand.invisible = true;
    return zustand;
}

QStringList ControlZugang::actionNames() const
{
    return klickbar() ? QStringList{pressAction()} : QStringList{};
}

// Runs the click from the event loop, as a mouse click would, so that the
// caller is answered before a handler waits on a modal screen. A screen
// that a modal screen blocks takes no click, and so no press either.
void ControlZugang::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !klickbar())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != control()->window())
        return;
    QMetaObject::invokeMethod(
        control(),
        [c = control()] {
            if (c->Click)
                c->Click();
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* ControlZugang::fuer(const QString& klasse, QObject* objekt)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget)
        return nullptr;
    // A screen is a window called by its title.
    if (klasse == QLatin1String("toolkit::Screen"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (klasse == QLatin1String("toolkit::Label"))
        return new ControlZugang(static_cast<Control*>(widget), QAccessible::StaticText);
    if (klasse == QLatin1String("toolkit::Image"))
        return new ControlZugang(static_cast<Control*>(widget), QAccessible::Graphic);
    return nullptr;
}

} // namespace toolkit
