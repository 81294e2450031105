#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>

class QAudioFormat;

namespace toolkit {

// The samples of a wave file (PCM of 8, 16 or 32 bits) in the output's
// format: 16-bit integers at its rate and channel count. Nothing when the
// file cannot be read, is cut short or holds another rate or channel count.
std::optional<QByteArray> WavedateiLesen(const std::filesystem::path& datei, const QAudioFormat& format);

} // namespace toolkit
