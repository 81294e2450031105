#pragma once

#include <QString>

#include <string>

namespace toolkit {

// The screens show Unicode; the highscore file and the player's name are
// Windows-1252 bytes. A character that Windows-1252 lacks becomes "?".
std::string zuWindows1252(const QString& text);
QString ausWindows1252(const std::string& bytes);

} // namespace toolkit
