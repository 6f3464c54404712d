#include "app/recovery_writer.h"

#include <utility>

#include "mapfile/file_access.h"
#include "platform/file_errors.h"
#include "platform/service_error.h"

#ifndef __EMSCRIPTEN__
#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/termination_signals.h"
#endif

namespace tessel {

namespace {

RecoveryWritten write(RecoveryWrite job) {
    RecoveryWritten done{std::move(job.path), std::move(job.level), FileDescriptor{}, {}, {}, false};
    try {
        HeldFile written = writeHeldFile(done.path, job.bytes, job.replacing, true);
        done.file = std::move(written.file);
        done.identity = written.identity;
        done.lost = !done.file.isOpen();
    } catch (const ServiceError& error) {
        done.failure = errorText(error.code);
    }
    return done;
}

// A write done while an earlier outcome waits to be taken: the newest file
// written stays, and what the last write found is said.
void addTo(std::optional<RecoveryWritten>& outcome, RecoveryWritten done) {
    if (done.file.isOpen() || !outcome || !outcome->file.isOpen()) {
        outcome = std::move(done);
        return;
    }
    outcome->failure = std::move(done.failure);
    outcome->lost = done.lost;
}

// The file the writes before this one put at the name: a write handed over
// before the editor took their outcome names an older file of the same
// claim, and replaces the newest one instead. Only a file of the same claim
// counts (a file let go of gives its inode number to the next one).
struct LastInstalled {
    std::string path;
    long claim = -1;
    FileIdentity installed;
    void resolve(RecoveryWrite& job) const {
        if (job.path == path && job.claim == claim) job.replacing = installed;
    }
    void note(const RecoveryWrite& job, const RecoveryWritten& done) {
        if (!done.file.isOpen()) return;
        path = done.path;
        claim = job.claim;
        installed = done.identity;
    }
};

#ifdef __EMSCRIPTEN__

std::optional<RecoveryWritten> outcome;

}  // namespace

void handRecoveryWrite(RecoveryWrite job) { addTo(outcome, write(std::move(job))); }
bool recoveryWriteUnderWay() { return outcome.has_value(); }
std::optional<RecoveryWritten> takeRecoveryWritten() { return std::exchange(outcome, std::nullopt); }
std::optional<RecoveryWritten> waitForRecoveryWritten() { return takeRecoveryWritten(); }

#else

// One thread for the life of the process; it sleeps while there is nothing
// to write. Never destroyed, so that an exit() while it sleeps is clean.
class Writer {
public:
    Writer() {
        // Made with the ending signals blocked, which it inherits, so that
        // none is taken on it before it could block them itself.
        sigset_t ending, old;
        sigemptyset(&ending);
        for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGALRM}) sigaddset(&ending, signal);
        pthread_sigmask(SIG_BLOCK, &ending, &old);
        std::thread([this] { run(); }).detach();
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }

    void hand(RecoveryWrite job) {
        std::lock_guard<std::mutex> hold(mutex_);
        job_ = std::move(job);
        wake_.notify_all();
    }

    bool underWay() {
        std::lock_guard<std::mutex> hold(mutex_);
        return job_ || writing_ || done_;
    }

    std::optional<RecoveryWritten> take(bool wait) {
        std::unique_lock<std::mutex> hold(mutex_);
        if (wait) wake_.wait(hold, [this] { return !job_ && !writing_; });
        return std::exchange(done_, std::nullopt);
    }

private:
    void run() {
        blockTerminationSignalsHere();
        std::unique_lock<std::mutex> hold(mutex_);
        for (;;) {
            wake_.wait(hold, [this] { return job_.has_value(); });
            RecoveryWrite job = std::move(*job_);
            job_.reset();
            last_.resolve(job);
            writing_ = true;
            hold.unlock();
            const RecoveryWrite asHanded{job.path, {}, job.replacing, job.claim, {}};
            RecoveryWritten done = write(std::move(job));
            hold.lock();
            writing_ = false;
            last_.note(asHanded, done);
            addTo(done_, std::move(done));
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<RecoveryWrite> job_;
    std::optional<RecoveryWritten> done_;
    bool writing_ = false;
    LastInstalled last_;
};

Writer& writer() {
    static Writer* const theWriter = new Writer;
    return *theWriter;
}

}  // namespace

void handRecoveryWrite(RecoveryWrite job) { writer().hand(std::move(job)); }
bool recoveryWriteUnderWay() { return writer().underWay(); }
std::optional<RecoveryWritten> takeRecoveryWritten() { return writer().take(false); }
std::optional<RecoveryWritten> waitForRecoveryWritten() { return writer().take(true); }

#endif

}  // namespace tessel
