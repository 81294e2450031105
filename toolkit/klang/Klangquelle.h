#pragma once

#include <QByteArray>
#include <QIODevice>

namespace toolkit {

// The samples for the audio output: the sound last started, then silence
// without end, so the output never runs dry and a new sound goes out with
// the next samples read. Opened unbuffered: a buffered device would read
// far ahead, and a new sound would wait behind what it holds.
class Klangquelle : public QIODevice {
    Q_OBJECT
public:
    Klangquelle();

    // Cuts off the sound that is playing and starts this one.
    void Starten(const QByteArray& proben);

    // True while the sound last started has samples left.
    bool Klingt() const { return gelesen_ < proben_.size(); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* daten, qint64 hoechstens) override;
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    QByteArray proben_;
    qint64 gelesen_ = 0;
};

} // namespace toolkit
