// Runs the widget tests on Qt's offscreen platform with a screen of
// 1280 x 1024, unless the environment names another platform. Test
// discovery runs this binary at build time, when there is no display.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr char kBildschirm[] = R"({
    "synchronousWindowSystemEvents": true,
    "windowFrameMargins": false,
    "screens": [ { "name": "Test", "x": 0, "y": 0, "width": 1280, "height": 1024,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ]
})";

} // namespace

// The same leak settings as the test command, also when a test binary is
// run by hand: system libraries' leaks suppressed, and no scan of Qt's
// thread-local blocks, which crashes GCC 12's LeakSanitizer at exit.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0:print_suppressions=0:suppressions=" MORVEDAN_LSAN_SUPPRESSIONS;
}

int main(int argc, char* argv[])
{
    QTemporaryDir ordner;
    if (!std::getenv("QT_QPA_PLATFORM")) {
        const QString datei = ordner.filePath(QStringLiteral("offscreen.json"));
        QFile f(datei);
        f.open(QIODevice::WriteOnly);
        f.write(kBildschirm);
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toUtf8());
    }
    QApplication app(argc, argv);
    // Tests close screens without running the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
