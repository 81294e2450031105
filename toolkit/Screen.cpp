#include "toolkit/Screen.h"

#include "toolkit/ControlZugang.h"
#include "toolkit/VirtualKey.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <iostream>

namespace toolkit {

namespace {
// Restored from maximised, every screen's inner area is 4680 x 3195 twips.
constexpr Ort kWiederhergestellt{0, 0, 4680, 3195};
} // namespace

Screen::Screen(const QString& name, const QString& title, const QColor& hintergrund)
    : hintergrund_(hintergrund)
{
    // Before any control exists, so that a screen reader is told what each
    // is; Qt keeps a factory only once.
    QAccessible::installFactory(&ControlZugang::fuer);
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(zuPixeln(kWiederhergestellt).size());
}

void Screen::KeyDown(std::int16_t, std::int16_t) {}

void Screen::Zeigen()
{
    Load();
    showMaximized();
    activateWindow();
}

void Screen::ZeigenModal()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop warten;
    connect(this, &Screen::geschlossen, &warten, &QEventLoop::quit);
    Zeigen();
    warten.exec();
}

void Screen::beiKlick(const char* control, std::function<void()> handler)
{
    auto* ziel = findChild<Control*>(QString::fromUtf8(control), Qt::FindDirectChildrenOnly);
    Q_ASSERT(ziel);
    ziel->Click = std::move(handler);
}

void Screen::setHintergrundbild(const QPixmap& bild)
{
    hintergrundbild_ = bild;
    update();
}

void Screen::closeEvent(QCloseEvent* event)
{
    for (Timer* t : findChildren<Timer*>())
        t->setEnabled(false);
    event->accept();
    emit geschlossen();
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    KeyDown(VirtualKey::code(*event), VirtualKey::shift(*event));
}

// Each changed rectangle gets only its own part of the picture, and the
// colour only where the picture does not reach (or shows through it): a
// small change never blits the whole picture, which would make Qt split the
// blit over its thread pool on every tick.
void Screen::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect bildflaeche = hintergrundbild_.rect();
    const bool durchsichtig = hintergrundbild_.hasAlphaChannel();
    for (const QRect& rechteck : event->region()) {
        const QRect imBild = rechteck & bildflaeche;
        const QRegion ohneBild = durchsichtig ? QRegion(rechteck) : QRegion(rechteck) - imBild;
        for (const QRect& rest : ohneBild)
            painter.fillRect(rest, hintergrund_);
        if (!imBild.isEmpty())
            painter.drawPixmap(imBild.topLeft(), hintergrundbild_, imBild);
    }
}

QPixmap BildLaden(const std::filesystem::path& datei)
{
    QPixmap bild;
    if (!bild.load(QString::fromStdString(datei.string())))
        std::cerr << "morvedan: picture missing or unreadable: " << datei.string() << '\n';
    return bild;
}

} // namespace toolkit
