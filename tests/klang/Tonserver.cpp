/*
 * Runs a private PulseAudio server as a child process for the tests. Starten launches the support
 * script under bash with the temporary folder as its argument and sends the script's output to a
 * log there. It then polls the folder's native socket until a connect succeeds, the child exits,
 * or 10 s pass. Beenden stops the child with SIGTERM and reaps it. Starten and the destructor call
 * Beenden first, so an object never starts a second child while it holds the first one's id.
 */
#include "Tonserver.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

// Passed to posix_spawnp so the child inherits this process's environment.
extern char** environ;

namespace {

// At most about 500 polls of 20 ms before Starten gives up.
constexpr auto kGeduld = std::chrono::seconds(10);
constexpr auto kSchritt = std::chrono::milliseconds(20);

} // namespace

Tonserver::Tonserver() = default;

Tonserver::~Tonserver()
{
    Beenden();
}

std::string Tonserver::Adresse() const
{
    return "unix:" + ordner_.filePath(QStringLiteral("native")).toStdString();
}

bool Tonserver::Starten()
{
    // Stops a server from an earlier start, so a restart reuses the same folder and address.
    Beenden();
    const std::string skript = MORVEDAN_TEST_SUPPORT "/pulseaudio_starten.sh";
    const std::string ordner = ordner_.path().toStdString();
    const std::string log = ordner + "/pulseaudio.log";
    const char* argumente[] = {"bash", skript.c_str(), ordner.c_str(), nullptr};
    // The server's own complaints go to its log, not into the test's output.
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // Opening the log as stdout and duplicating it onto stderr sends both streams to one file,
    // appended to across restarts.
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    const int fehler =
        posix_spawnp(&pid_, "bash", &aktionen, nullptr, const_cast<char* const*>(argumente), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        pid_ = -1;
        return false;
    }
    const auto ende = std::chrono::steady_clock::now() + kGeduld;
    while (std::chrono::steady_clock::now() < ende) {
        if (erreichbar())
            return true;
        // The script ended before the socket answered, so it is reaped and Starten fails at once
        // rather than waiting out the 10 s.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(kSchritt);
    }
    // On timeout pid_ keeps the child's id, so a later Beenden or the destructor still stops it.
    return false;
}

void Tonserver::Beenden()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Blocks until the child has exited, which also reaps it.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

bool Tonserver::erreichbar() const
{
    const std::string pfad = ordner_.filePath(QStringLiteral("native")).toStdString();
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // A path that does not fit sun_path with its terminator counts as unreachable.
    if (pfad.size() >= sizeof(adresse.sun_path))
        return false;
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    // A successful connect means the server listens; the probe connection is closed at once.
    const bool verbunden = connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) == 0;
    close(s);
    return verbunden;
}
