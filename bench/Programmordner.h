#pragma once

// A fresh program folder for one measuring run: a temporary folder holding
// copies of the game's pictures and sounds, so that a highscore file written
// during the run never lands in the source tree or the build folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

class Programmordner {
public:
    Programmordner()
    {
        const QDir quelle(QStringLiteral(MORVEDAN_ASSETS));
        for (const QString& name : quelle.entryList(QDir::Files))
            QFile::copy(quelle.filePath(name), ordner_.filePath(name));
    }

    std::filesystem::path Pfad() const { return ordner_.path().toStdString(); }

private:
    QTemporaryDir ordner_;
};
