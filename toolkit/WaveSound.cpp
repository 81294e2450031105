#include "toolkit/WaveSound.h"

#include "toolkit/Klangausgabe.h"

#include <QEvent>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

#include <pthread.h>

#include <cstring>

namespace toolkit {

namespace {

constexpr char kModul[] = "morvedan_klang";

// Qt's sound backend talks on the terminal when it finds no server or
// loses it; the game stays silent instead. Everything said in the sound
// thread, and in the thread in which PulseAudio's library calls Qt back, is
// dropped.
constexpr char kPulseFaden[] = "threaded-ml";
thread_local bool stummerFaden = false;
QtMessageHandler vorherigerHandler = nullptr;

bool imPulseFaden()
{
    char name[16] = {};
    return pthread_getname_np(pthread_self(), name, sizeof(name)) == 0 && std::strcmp(name, kPulseFaden) == 0;
}

void meldungFiltern(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (!stummerFaden && !imPulseFaden() && vorherigerHandler)
        vorherigerHandler(art, ort, text);
}

} // namespace

WaveSound::WaveSound(std::filesystem::path modulordner)
    : modulordner_(std::move(modulordner)), bote_(std::make_unique<QObject>())
{
    static const QtMessageHandler vorher = qInstallMessageHandler(meldungFiltern);
    vorherigerHandler = vorher;
    faden_.setObjectName(QStringLiteral("Klang"));
    bote_->moveToThread(&faden_);
    faden_.start();
    imKlangfaden([] { stummerFaden = true; });
}

WaveSound::~WaveSound()
{
    // Waits for it: quit() would end the thread's loop before a queued step
    // ran, and the module's objects would then be deleted at exit, outside
    // their thread, while the audio backend is being torn down.
    QMetaObject::invokeMethod(bote_.get(), [this] { entladen(); }, Qt::BlockingQueuedConnection);
    faden_.quit();
    faden_.wait();
}

void WaveSound::Vorbereiten()
{
    imKlangfaden([this] {
        if (Klangausgabe* a = ausgabe())
            a->Oeffnen();
    });
}

void WaveSound::sndPlaySound(const std::filesystem::path& datei)
{
    imKlangfaden([this, datei] {
        if (Klangausgabe* a = ausgabe())
            a->Abspielen(datei);
    });
}

void WaveSound::imKlangfaden(std::function<void()> schritt)
{
    QMetaObject::invokeMethod(bote_.get(), std::move(schritt), Qt::QueuedConnection);
}

// The module is tried once; without it the game stays silent.
Klangausgabe* WaveSound::ausgabe()
{
    if (!lader_) {
        lader_ = std::make_unique<QPluginLoader>(QString::fromStdString((modulordner_ / kModul).string()));
        ausgabe_ = qobject_cast<Klangausgabe*>(lader_->instance());
    }
    return ausgabe_;
}

// The module's objects belong to the sound thread and end in it. The
// library itself stays loaded: Qt Multimedia is not made to be unloaded.
void WaveSound::entladen()
{
    if (lader_)
        delete lader_->instance();
    ausgabe_ = nullptr;
    lader_.reset();
}

void NachDemErstenBild(QWidget& screen, WaveSound& sound)
{
    // Filters its screen's events until the first paint, then goes.
    class Bildwaechter : public QObject {
    public:
        Bildwaechter(QWidget& screen, WaveSound& sound) : QObject(&screen), sound_(sound) {}

    protected:
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                QTimer::singleShot(0, [s = &sound_] { s->Vorbereiten(); });
                parent()->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        WaveSound& sound_;
    };
    screen.installEventFilter(new Bildwaechter(screen, sound));
}

} // namespace toolkit
