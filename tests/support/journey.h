// A fixture that runs the real executable, headless, on the sample with an overlay of the test's own.
#pragma once

#include <sys/types.h>

#include "support/checks.h"

namespace brannock {

// A running client, or another program from the search path. It is killed if the test leaves it running.
class ClientProcess {
public:
    struct Result {
        // The exit status, or 128 and the signal.
        int status = 0;
        // What the scripts printed.
        std::vector<std::string> lines;
        std::string log;
    };

    explicit ClientProcess(std::vector<std::string> arguments, const std::string& program = "");
    // The client's executable, beside the tests'.
    static Path Executable();
    ClientProcess(const ClientProcess&) = delete;
    ~ClientProcess();

    // False when the client ends, or a minute passes, before a script prints that line.
    [[nodiscard]] bool WaitForLine(const std::string& line);
    // False when the client ends, or a minute passes, before its log holds the text.
    [[nodiscard]] bool WaitForLog(const std::string& text);
    // Waits for the line after the one that it last gave; none once the program has ended.
    std::optional<std::string> NextLine();
    void Signal(int signal) const;
    pid_t Pid() const { return m_pid; }
    // The most resident memory that the running program has had, in bytes.
    int64_t PeakMemory() const;
    Result Wait();

private:
    bool HasEnded(int waitOptions);
    // Looks until the program ends or a minute passes; then fails the test with the absence and the log.
    bool WaitUntil(const Delegate<bool()>& isFound, const std::string& absence);

    TempFolder m_output;
    size_t m_taken = 0;
    pid_t m_pid = 0;
    std::optional<int> m_status;
};

class Journey : public testing::Test {
protected:
    using Options = std::vector<std::string>;

    // Replaces the bundle. `main` is the body of an async function that runs once event 60020 has come and the
    // loading screen has closed, after which the client quits: with 0, or with 1 and the error in the log. In scope:
    // `native`, `client`, `print(...)`, and the promises `frames(n)`, `seconds(s)`, `until(() => condition)` and
    // `event(id)`, which gives the event's text. `setup` runs earlier, while the bundle is evaluated.
    void Script(const std::string& main, const std::string& setup = "");

    // Defaults that the options do not replace: no network, a fixed step of 0.02 s and at most 20,000 frames.
    // "--real-time" stands for neither a fixed step nor a frame limit, and "--window" for not being headless.
    // Every run uses the same data folder.
    std::unique_ptr<ClientProcess> Start(Options options = {});
    // The options of such a start, for a program that runs the client under conditions of its own.
    Options Command(Options options = {});
    ClientProcess::Result Play(Options options = {}) { return Start(std::move(options))->Wait(); }
    // Plays the script, expects it to end well, and returns what it printed.
    std::vector<std::string> Lines(const std::string& main, Options options = {});

    // Whether the condition comes to hold within a minute.
    static bool Await(const Delegate<bool()>& condition);

    TempFolder m_overlay, m_data;
};

// The store of a data folder, opened in this process while no client runs on it.
class Store {
public:
    explicit Store(const Path& folder);
    // Lets go of the file, so that a client may use it, or move it aside.
    ~Store();

private:
    TempFolder m_elsewhere;
};

}  // namespace brannock
