#include "toolkit/Label.h"

#include <QPainter>

namespace toolkit {

Label::Label(QWidget* screen, const Design& design)
    : Control(screen, QString::fromUtf8(design.name))
    , caption_(QString::fromUtf8(design.caption))
    , farbe_(design.farbe)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(punkteZuPixeln(design.punkte));
    schrift.setBold(true);
    setFont(schrift);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(zuPixeln(design.ort));
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kSchwarz);
    painter.setPen(farbe_);
    // No mnemonic flag: an ampersand in a name shows as itself.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
}



} // namespace toolkit
