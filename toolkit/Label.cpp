#include "toolkit/Label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
    // The caption is the label's name: a screen reader hears the new one.
    QAccessibleEvent geaendert(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&geaendert);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kSchwarz);
    painter.setPen(farbe_);
    painter.setClipRect(ganzeZeilen());
    // No mnemonic flag: an ampersand in a name shows as itself.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

// Only whole lines show: a wrapped line that the box cuts off stays hidden.
// The first line always shows, however low the box. Lines are stacked as
// QPainter::drawText stacks them: each starts on a whole pixel after the
// leading.
QRect Label::ganzeZeilen() const
{
    const QFontMetricsF metrik(font());
    double unten = metrik.height();
    for (;;) {
        const double naechsteUnten = std::ceil(unten + metrik.leading()) + metrik.height();
        if (naechsteUnten > height() || naechsteUnten <= unten)
            break;
        unten = naechsteUnten;
    }
    return QRect(0, 0, width(), std::min(height(), static_cast<int>(std::ceil(unten))));
}

} // namespace toolkit
