#include "toolkit/Windows1252.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace toolkit {

namespace {

// The five codes that Windows-1252 leaves undefined; Windows maps each to
// the Unicode character of the same number and back.
constexpr std::array<char32_t, 5> kUndefiniert{0x81, 0x8D, 0x8F, 0x90, 0x9D};

// One iconv conversion, with a replacement for each input unit that the
// target code page cannot take.
class Umwandlung {
public:
    Umwandlung(const char* nach, const char* von) : cd_(iconv_open(nach, von)) {}
    ~Umwandlung()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Umwandlung(const Umwandlung&) = delete;
    Umwandlung& operator=(const Umwandlung&) = delete;

    // Converts `einheiten` units of `breite` bytes each; `ersatz` makes the
    // output for a unit that does not convert.
    template <class Ersatz>
    std::string umwandeln(const char* daten, size_t einheiten, size_t breite, Ersatz ersatz)
    {
        std::string aus;
        std::vector<char> puffer(8);
        for (size_t i = 0; i < einheiten; ++i) {
            char* ein = const_cast<char*>(daten + i * breite);
            size_t einRest = breite;
            char* ziel = puffer.data();
            size_t zielRest = puffer.size();
            const bool umgewandelt = cd_ != reinterpret_cast<iconv_t>(-1)
                && iconv(cd_, &ein, &einRest, &ziel, &zielRest) != static_cast<size_t>(-1);
            // glibc's iconv drops some characters without a word (a byte order mark at the
            // start, the tag characters): a unit that gives nothing did not convert either.
            if (umgewandelt && zielRest < puffer.size())
                aus.append(puffer.data(), puffer.size() - zielRest);
            else
                aus += ersatz(daten + i * breite);
        }
        return aus;
    }

private:
    iconv_t cd_;
};

// iconv rejects the undefined five; every other character it cannot take
// becomes "?".
std::string ersatzFuerZeichen(const char* einheit)
{
    char32_t zeichen = 0;
    std::memcpy(&zeichen, einheit, sizeof zeichen);
    const bool undefiniert = std::find(kUndefiniert.begin(), kUndefiniert.end(), zeichen) != kUndefiniert.end();
    return undefiniert ? std::string(1, static_cast<char>(zeichen)) : std::string("?");
}

} // namespace

std::string zuWindows1252(const QString& text)
{
    const std::u32string zeichen = text.toStdU32String();
    Umwandlung umwandlung("WINDOWS-1252", "UTF-32LE");
    return umwandlung.umwandeln(reinterpret_cast<const char*>(zeichen.data()), zeichen.size(),
                                sizeof(char32_t), ersatzFuerZeichen);
}

QString ausWindows1252(const std::string& bytes)
{
    Umwandlung umwandlung("UTF-8", "WINDOWS-1252");
    // The five codes that Windows-1252 leaves undefined stand for themselves,
    // as Windows reads them.
    const std::string utf8 = umwandlung.umwandeln(bytes.data(), bytes.size(), 1, [](const char* b) {
        return QString(QChar(static_cast<unsigned char>(*b))).toStdString();
    });
    return QString::fromStdString(utf8);
}

} // namespace toolkit
