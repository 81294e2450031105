/*
 * Serves the samples last started and then zeros, and always reports the whole request as read, so
 * a read never comes up short.
 */
#include "toolkit/klang/Klangquelle.h"

#include <algorithm>
#include <cstring>

namespace toolkit {

Klangquelle::Klangquelle()
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void Klangquelle::Starten(const QByteArray& proben)
{
    proben_ = proben;
    gelesen_ = 0;
}

qint64 Klangquelle::readData(char* daten, qint64 hoechstens)
{
    // Once the sound is used up, klang is 0 and the request is all silence.
    const qint64 klang = std::min(hoechstens, qint64(proben_.size()) - gelesen_);
    std::memcpy(daten, proben_.constData() + gelesen_, size_t(klang));
    gelesen_ += klang;
    std::memset(daten + klang, 0, size_t(hoechstens - klang));
    return hoechstens;
}

qint64 Klangquelle::writeData(const char*, qint64)
{
    return -1;
}

} // namespace toolkit
