#include "toolkit/Image.h"

#include <QAccessible>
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

void Image::setVisible(bool visible)
{
    // Shown for real (once; after that Qt has nothing to do), hidden only
    // in what it draws.
    if (visible)
        QWidget::setVisible(true);
    if (visible == sichtbar_)
        return;
    sichtbar_ = visible;
    setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
    update();
    // A screen reader hears of it as of a real hide or show.
    QAccessibleEvent ereignis(this, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&ereignis);
}

void Image::paintEvent(QPaintEvent*)
{
    if (bild_.isNull() || !sichtbar_)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, bild_);
}

} // namespace toolkit
