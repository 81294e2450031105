// The yardstick for start-up time and memory: the least a Qt program does to
// show one maximised window with one label.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QLabel(QStringLiteral("Morvedan"), &fenster));
    fenster.showMaximized();
    return app.exec();
}
