// The memory yardstick beside R1: the least a Qt program does to show the
// game's background picture and play through Qt Multimedia. R1's window
// with its label, the 1024 x 768 picture in a second label, and the default
// audio output opened and started once the window is shown, as the game's
// sound module does.
//
//   minimal_bild_ton <picture>
#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QLabel>
#include <QMediaDevices>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QLabel(QStringLiteral("Morvedan"), &fenster));
    auto* bild = new QLabel(&fenster);
    if (argc > 1)
        bild->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    layout->addWidget(bild);
    fenster.showMaximized();

    std::unique_ptr<QAudioSink> ausgabe;
    QTimer::singleShot(0, [&ausgabe] {
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        ausgabe = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        ausgabe->start();
    });
    return app.exec();
}
