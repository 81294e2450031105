/*
 * Checks how PunkteAusText turns a score text into a 16-bit score: blanks anywhere are skipped,
 * reading stops at the first byte that is not part of the number, halves round to even, and
 * anything beyond the 16-bit range gives no value. A second test switches the C library's numeric
 * locale to German and checks that the full stop stays the decimal point there.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "Testnamen.h"
#include "highscore/Punktetext.h"
#include "Testordner.h"

namespace morvedan {
namespace {

// One parameter case: the text handed to PunkteAusText and the score it must give.
struct Punktefall {
    Text text;
    std::optional<std::int16_t> punkte;  // empty: out of range
};

// Lets googletest print a failing case readably instead of as raw bytes.
void PrintTo(const Punktefall& f, std::ostream* os)
{
    *os << "text " << testing::PrintToString(f.text) << " reads as "
        << (f.punkte ? std::to_string(*f.punkte) : std::string("out of range"));
}

class Punktetexte : public testing::TestWithParam<Punktefall> {};

TEST_P(Punktetexte, scoreTextReadsLenientlyAndRoundsHalvesToEven)
{
    EXPECT_EQ(PunkteAusText(GetParam().text), GetParam().punkte) << "text: \"" << GetParam().text << "\"";
}

// Worked cases: "2.5" is a half between 2 and 3, so it goes to the even 2, and "3.5" to 4.
// Anything above the half rounds up, however far back the extra digit sits. "32767.5" rounds to
// 32768 and so is out of range, while "-32768.5" rounds to the even -32768 and stays in. A comma,
// a second point or an 'e' ends the number.
INSTANTIATE_TEST_SUITE_P(
    Highscore, Punktetexte,
    testing::Values(Punktefall{"240", 240}, Punktefall{"12abc", 12}, Punktefall{" 1 2", 12},
                    Punktefall{"\t1\n2 ", 12}, Punktefall{"- 5", -5}, Punktefall{"-5", -5}, Punktefall{"+7", 7},
                    Punktefall{"", 0}, Punktefall{"x", 0}, Punktefall{"-", 0}, Punktefall{".", 0},
                    Punktefall{"x12", 0}, Punktefall{"2.5", 2}, Punktefall{"3.5", 4}, Punktefall{"-2.5", -2},
                    Punktefall{"-3.5", -4}, Punktefall{"2.51", 3}, Punktefall{"2.49999", 2},
                    Punktefall{"2.500000000000000000001", 3}, Punktefall{"2.", 2}, Punktefall{".5", 0},
                    Punktefall{".6", 1}, Punktefall{"-0.4", 0}, Punktefall{"1.5.5", 2}, Punktefall{"1,5", 1},
                    Punktefall{"1e3", 1}, Punktefall{"&H10", 0}, Punktefall{"007", 7},
                    Punktefall{"32767", 32767}, Punktefall{"-32768", -32768}, Punktefall{"32767.4", 32767},
                    Punktefall{"32767.5", std::nullopt}, Punktefall{"-32768.5", -32768},
                    Punktefall{"-32769", std::nullopt}, Punktefall{"32768", std::nullopt},
                    Punktefall{Text(5000, '9'), std::nullopt}, Punktefall{"-" + Text(5000, '9'), std::nullopt},
                    Punktefall{"1." + Text(5000, '0') + "1", 1}),
    [](const testing::TestParamInfo<Punktefall>& info) {
        // AlsTestname cuts long texts to 24 characters plus "etc", so the index prefix keeps the
        // names of the long cases distinct.
        return std::to_string(info.index) + "_" + test::AlsTestname(info.param.text);
    });

// Switches LC_NUMERIC to German, whose decimal point is a comma. Where the
// system has no German locale compiled, localedef (from the locales package,
// which tools/install-deps.sh installs) compiles one into a private folder.
class DeutscheZahlen {
public:
    // The current locale name is copied into a string because the pointer setlocale returns can be
    // overwritten by the next setlocale call.
    DeutscheZahlen() : vorher_(std::setlocale(LC_NUMERIC, nullptr))
    {
        // The system already has the German locale, so nothing needs compiling.
        if (std::setlocale(LC_NUMERIC, kDeutsch)) {
            return;
        }
        // The locale is compiled into the test folder under the exact name that setlocale is asked
        // for; localedef's complaints are discarded, and failure is reported only through Aktiv().
        const std::string befehl = "localedef -i de_DE -f UTF-8 '" + (ordner_.Pfad() / kDeutsch).string() + "' 2>/dev/null";
        if (std::system(befehl.c_str()) == 0) {
            // LOCPATH is set just for this one setlocale call, so that the C library looks for the
            // locale in the private folder.
            setenv("LOCPATH", ordner_.Pfad().c_str(), 1);
            std::setlocale(LC_NUMERIC, kDeutsch);
            unsetenv("LOCPATH");
        }
    }
    // Runs before the members are destroyed, so the locale is switched back before the private
    // folder holding it is removed.
    ~DeutscheZahlen() { std::setlocale(LC_NUMERIC, vorher_.c_str()); }

    // Checks the decimal point in effect rather than setlocale's return value, so that a locale
    // that loaded but has no comma does not count.
    static bool Aktiv() { return std::localeconv()->decimal_point == std::string(","); }

private:
    static constexpr const char* kDeutsch = "de_DE.UTF-8";
    test::Testordner ordner_;
    std::string vorher_;
};

// "3,5" gives 3 because the comma ends the number even while the locale uses it as its decimal
// point.
TEST(Punktetext, decimalPointIsAFullStopWhateverTheLocale)
{
    const DeutscheZahlen deutsch;
    ASSERT_TRUE(DeutscheZahlen::Aktiv()) << "no German locale could be set up";
    EXPECT_EQ(PunkteAusText("3.5"), 4);
    EXPECT_EQ(PunkteAusText("3,5"), 3);
}

}  // namespace
}  // namespace morvedan
