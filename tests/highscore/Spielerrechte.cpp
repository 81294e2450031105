/*
 * Lets the highscore tests run a case as an unprivileged player, or in a forked child whose
 * process-wide changes stay out of the test runner. Root gives way to "nobody". Another user runs
 * the case unchanged, as themselves. The child reports through its exit status: googletest
 * failures, exceptions and a failed drop of rights each map to a code that the parent turns back
 * into failures of the calling test.
 */
#include "Spielerrechte.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>

namespace morvedan::test {
namespace {

// Fallback user and group when the password database has no "nobody".
constexpr uid_t kNobody = 65534;
// Exit codes of the child: a failed check versus root's rights that could not be given up.
constexpr int kFallFehlgeschlagen = 1;
constexpr int kRechteNichtAbgegeben = 2;

// Groups and group id are changed first, while the process is still root; once the user id is
// dropped, they can no longer be changed. The geteuid check confirms that root is really gone.
bool RechteAbgeben(const Spieler& spieler)
{
    return setgroups(0, nullptr) == 0 && setresgid(spieler.gid, spieler.gid, spieler.gid) == 0 &&
           setresuid(spieler.uid, spieler.uid, spieler.uid) == 0 && geteuid() != 0 &&
           // Changing the user hides /proc/self from the process itself, which the sanitizers and
           // the file code use.
           prctl(PR_SET_DUMPABLE, 1) == 0;
}

// The child ends with _Exit: no test teardown, no leak check over the parent's copied heap.
[[noreturn]] void KindAusfuehren(const std::function<void()>& fall, const std::function<void()>& vorher)
{
    // An exception becomes a test failure here rather than ending the child without a status.
    try {
        if (vorher) {
            vorher();
        }
        fall();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "exception: " << e.what();
    }
    // _Exit does not flush stdio buffers, so output is flushed first or it would be lost.
    std::fflush(stdout);
    std::cerr.flush();
    // The parent can see only the exit status, so any failure recorded in the child is turned into
    // a nonzero code.
    std::_Exit(testing::Test::HasFailure() ? kFallFehlgeschlagen : 0);
}

}  // namespace

// Without root, files cannot be given away, so the player is the caller itself.
Spieler UnprivilegierterSpieler()
{
    if (!KannEigentuemerSetzen()) {
        return {geteuid(), getegid()};
    }
    const passwd* nobody = getpwnam("nobody");
    return nobody ? Spieler{nobody->pw_uid, nobody->pw_gid} : Spieler{kNobody, kNobody};
}

bool KannEigentuemerSetzen()
{
    return geteuid() == 0;
}

void FuerSpielerFreigeben(const std::filesystem::path& ordner)
{
    const Spieler spieler = UnprivilegierterSpieler();
    // A failed chown stops the calling function only, as ASSERT_EQ returns from it.
    ASSERT_EQ(chown(ordner.c_str(), spieler.uid, spieler.gid), 0) << ordner;
}

void ImKindprozess(const std::function<void()>& fall, const std::function<void()>& vorher)
{
    // Flushed before fork, so output buffered so far is not printed a second time by the child.
    std::fflush(stdout);
    std::cerr.flush();
    const pid_t kind = fork();
    ASSERT_GE(kind, 0) << "fork failed";
    if (kind == 0) {
        KindAusfuehren(fall, vorher);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    // A child killed by a signal, such as the save watchdog's SIGALRM, has no exit status to read.
    ASSERT_TRUE(WIFEXITED(status)) << "the child process ended by signal " << WTERMSIG(status);
    // Code 2 gets its own message, so a failed drop of rights is told apart from a failing case.
    EXPECT_NE(WEXITSTATUS(status), kRechteNichtAbgegeben) << "could not become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the case run in a child process failed (see above)";
}

void AlsSpieler(const std::function<void()>& fall)
{
    // Not root: permission bits already apply, so the case runs in this process.
    if (!KannEigentuemerSetzen()) {
        fall();
        return;
    }
    // Rights are dropped in the child before the case, and a failure there exits with its own code
    // instead of running the case as root.
    ImKindprozess(fall, [] {
        if (!RechteAbgeben(UnprivilegierterSpieler())) {
            std::perror("dropping root's rights");
            std::_Exit(kRechteNichtAbgegeben);
        }
    });
}

}  // namespace morvedan::test
