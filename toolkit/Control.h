#pragma once

#include <QWidget>

#include <functional>

namespace toolkit {

// A control on a screen that raises Click: a press and a release of the
// left button inside its box. It never takes the keyboard focus.
class Control : public QWidget {
    Q_OBJECT
public:
    Control(QWidget* screen, const QString& name);

    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool gedrueckt_ = false;
};

} // namespace toolkit
