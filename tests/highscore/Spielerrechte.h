#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace morvedan::test {

// The tests run as root on CI, and permission bits do not stop root. Cases that depend on them run
// as an unprivileged player instead: "nobody" when the tests run as root, the caller otherwise.
struct Spieler {
    uid_t uid;
    gid_t gid;
};

Spieler UnprivilegierterSpieler();

// True when the tests may give files to other users (they run as root).
bool KannEigentuemerSetzen();

// Hands the folder to the player, so that it may write there.
void FuerSpielerFreigeben(const std::filesystem::path& ordner);

// Runs `fall` in a forked child whose failed checks fail the calling test, for cases that change the
// process (its user, its limits). `vorher` runs in the child first.
void ImKindprozess(const std::function<void()>& fall, const std::function<void()>& vorher = {});

// Runs `fall` as the player: as root in a forked child that has dropped root's rights, otherwise directly.
void AlsSpieler(const std::function<void()>& fall);

}  // namespace morvedan::test
