/*
 * Installs the sandbox from its settings, runs its background jobs and writes its journal.
 * `Install` reads the settings first, because the services take their values from them as they are
 * built. Jobs queue up on one worker thread, and `Settle` holds the main thread in each input
 * phase until the queue is done.
 */
#include "engine/device/sandbox.h"

#include <condition_variable>
#include <fstream>
#include <thread>

#include "base/log.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

class Worker {
public:
    void Add(Action job) {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_changed.notify_all();
    }

    void Settle() {
        // Declared before the lock, so the finished jobs and what they captured are destroyed
        // after the mutex is free.
        std::vector<Action> finished;
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_next == m_jobs.size(); });
        finished.swap(m_jobs);
        m_next = 0;
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        // After a stop request the wait still yields true while jobs are left, so the queue is
        // emptied before the thread ends.
        while (m_changed.wait(lock, stop, [&] { return m_next < m_jobs.size(); })) {
            // A copy, since `Add` may move the vector's items while the lock is open.
            const Action job = m_jobs[m_next];
            lock.unlock();
            Guarded(job);
            lock.lock();
            // Counted only after the job has run, so `Settle` also waits for the one in progress.
            ++m_next;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<Action> m_jobs;
    size_t m_next = 0;
    // Last, so that the thread starts after the members it uses and is joined before they go.
    std::jthread m_thread{[this](std::stop_token stop) { Run(stop); }};
};

Json g_settings;
std::vector<std::string> g_refused;
std::ofstream g_journal;
std::optional<Worker> g_worker;

void Uninstall() {
    // Joins the thread first, as its remaining jobs may still use the services.
    g_worker.reset();
    Device() = {};
    g_journal.close();
}

}  // namespace

void Sandbox::Install(const Path& journalFile) {
    // A file that cannot be read, or a member of the wrong kind, leaves every member at its default.
    const bool isRead = Assets::ReadSettings("Sandbox", [](const Json& json) {
        // Stored before the check, which reads it through `Settings()`.
        g_settings = json;
        if (!g_settings.IsObject()) throw Error(ErrorKind::Format, "The settings are not an object.");
        ReadJson(g_settings["refuse"], g_refused);
        CheckSandboxSettings();
    });
    if (!isRead) {
        g_settings = Json();
        g_refused.clear();
    }
    InstallSandboxJava();
    InstallSandboxServices();
    if (!journalFile.empty()) {
        g_journal.open(journalFile);
        if (!g_journal) throw Error(ErrorKind::Io, fmt::format("Cannot write '{}'.", journalFile.string()));
    }
    OnPhase(Phase::Input).Add(&Settle);
    Application::ShuttingDown().Add(&Uninstall);
}

const Json& Sandbox::Settings() { return g_settings; }

bool Sandbox::Refuses(std::string_view request) { return Contains(g_refused, request); }

void Sandbox::OnWorker(Action job) { (g_worker ? *g_worker : g_worker.emplace()).Add(std::move(job)); }

void Sandbox::Settle() {
    if (g_worker) g_worker->Settle();
}

void Sandbox::Answer(const JavaValue& proxy, const std::string& method, JavaArguments arguments) {
    // A null proxy gets no call. The captured reference keeps the target alive until the job has
    // run.
    if (const Ref<JavaObject> target = proxy.AsObject()) {
        OnWorker([target, method, arguments = std::move(arguments)] { target->Call(method, arguments); });
    }
}

void Sandbox::Record(std::string_view service, std::string_view call,
                     const Delegate<void(JsonWriter&)>& writeArguments) {
    if (!g_journal.is_open()) return;
    JsonWriter writer;
    writer.BeginObject().Key("service").Text(service).Key("call").Text(call).Key("args").BeginArray();
    writeArguments(writer);
    g_journal << writer.EndArray().EndObject().Take() << std::endl;
}

}  // namespace brannock::engine
