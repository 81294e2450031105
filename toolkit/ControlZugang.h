#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace toolkit {

class Control;

// What a screen reader learns about a control that draws itself: a label
// reads as static text named by its caption, a picture as a graphic; one
// with a Click handler is a button whose press action clicks it.
class ControlZugang : public QAccessibleWidget {
public:
    ControlZugang(Control* control, QAccessible::Role ruhendeRolle);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The factory that Qt asks for the toolkit's screens and controls.
    static QAccessibleInterface* fuer(const QString& klasse, QObject* objekt);

private:
    Control* control() const;
    bool klickbar() const;

    QAccessible::Role ruhendeRolle_;
};

} // namespace toolkit
