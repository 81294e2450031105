#include "toolkit/Image.h"

#include <QPainter>

namespace toolkit {

Image::Image(QWidget* screen, const QString& name, const QPixmap& bild, Ort ort, bool stretch)
    : Control(screen, name), ort_(ort), bild_(bild)
{
    if (!bild_.isNull() && !stretch) {
        ort_.width = zuTwips(bild_.width());
        ort_.height = zuTwips(bild_.height());
    }
    folgen();
    // Scale once here rather than on every repaint of a moving picture.
    if (!bild_.isNull() && bild_.size() != size())
        bild_ = bild_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Image::setLeft(float left)
{
    ort_.left = left;
    folgen();
}

void Image::setTop(float top)
{
    ort_.top = top;
    folgen();
}

void Image::folgen()
{
    const QRect pixel = zuPixeln(ort_);
    if (pixel != geometry())
        setGeometry(pixel);
}

void Image::paintEvent(QPaintEvent*)
{
    if (bild_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, bild_);
}



} // namespace toolkit
