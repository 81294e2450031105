#pragma once

#include "toolkit/Control.h"
#include "toolkit/Twips.h"

#include <QPixmap>

namespace toolkit {

// A picture control. Its place is kept in twips exactly as set; the widget
// follows in whole pixels, so a move repaints only what it left and entered.
class Image : public Control {
    Q_OBJECT
public:
    // Without stretch the control takes the picture's size; with no picture
    // at all it keeps the design size and shows nothing.
    Image(QWidget* screen, const QString& name, const QPixmap& bild, Ort ort, bool stretch);

    float Left() const { return ort_.left; }
    float Top() const { return ort_.top; }
    float Width() const { return ort_.width; }
    float Height() const { return ort_.height; }

    // A hidden picture stays a shown widget that draws nothing and lets
    // clicks through: hiding or showing a real widget under the pointer
    // makes Qt ask the X server where the pointer is and wait for the
    // answer, and the shot does both in every flight.
    bool Visible() const { return sichtbar_; }
    void setVisible(bool visible) override;

    void setLeft(float left);
    void setTop(float top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void folgen();

    Ort ort_;
    QPixmap bild_;
    bool sichtbar_ = true;
};

} // namespace toolkit
