#include "app/Programm.h"
#include "screens/Startseite.h"
#include "toolkit/WaveSound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt shows the program's name in place of an empty window title; the
    // screens without a title should show none.
    QApplication::setApplicationName(QStringLiteral(" "));
    toolkit::WaveSound sound(QCoreApplication::applicationDirPath().toStdString());
    Programm programm(QCoreApplication::applicationDirPath().toStdString(),
                      [&sound](const std::filesystem::path& datei) { sound.sndPlaySound(datei); });
    toolkit::NachDemErstenBild(*toolkit::oeffnen<Startseite>(programm), sound);
    return app.exec();
}
