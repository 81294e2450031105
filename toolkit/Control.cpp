#include "toolkit/Control.h"

#include <QMouseEvent>

namespace toolkit {

Control::Control(QWidget* screen, const QString& name)
    : QWidget(screen)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void Control::mousePressEvent(QMouseEvent* event)
{
    gedrueckt_ = event->button() == Qt::LeftButton;
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    gedrueckt_ = false;
    // The handler may close the screen; the widget outlives it until the
    // event loop deletes it, so nothing here touches it afterwards.
    if (klick && Click)
        Click();
}

} // namespace toolkit
