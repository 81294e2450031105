#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>

class QAudioFormat;

namespace toolkit {

// The samples of a sound file in the output's format (16-bit integers, its
// rate and channel count), or nothing when the file cannot be read or holds
// another rate or channel count.
std::optional<QByteArray> WavedateiLesen(const std::filesystem::path& datei, const QAudioFormat& format);

} // namespace toolkit
