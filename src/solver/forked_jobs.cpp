/*
 * Runs each job in a forked child and collects its answer through a pipe of its own. RunForked
 * alternates between starting children while the limits allow and waiting in poll for output,
 * ended children or a free slot. JobSlots is a second pipe used as a counter: a byte read from it
 * is a slot taken, a byte written back is a slot returned. A child answers by writing its string
 * and exiting with status 0; the parent reads to the end of the pipe, then reaps it.
 */
#include "solver/forked_jobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>

namespace vantrel::solver {

JobSlots::JobSlots(int slots) : mSlots(slots < 1 ? 1 : slots) {
    if (pipe(mFds) != 0) {
        mFds[0] = mFds[1] = -1;
        return;
    }
    const char token = 't';
    for (int i = 0; i < mSlots; ++i)
        if (write(mFds[1], &token, 1) != 1) break;
}

JobSlots::~JobSlots() {
    if (mFds[0] >= 0) close(mFds[0]);
    if (mFds[1] >= 0) close(mFds[1]);
}

namespace {
struct Running {
    int job;
    pid_t pid;
    int fd;
    std::string out;
    bool holdsSlot;
};

// A pipe can take part of a long string, or a signal can interrupt the write, so writing goes on
// from where it stopped.
bool WriteAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::vector<std::optional<std::string>> RunForked(int count, int parallel, JobSlots* slots,
                                                  const std::function<std::string(int)>& job,
                                                  unsigned timeoutSeconds) {
    std::vector<std::optional<std::string>> results(static_cast<size_t>(count));
    std::deque<Running> running;
    int next = 0;
    if (parallel < 1) parallel = 1;
    std::fflush(nullptr);  // nothing buffered is written twice by the children
    while (next < count || !running.empty()) {
        // A slot first, when one is needed and a job waits: taken without blocking here, waited for below.
        bool haveSlot = false;
        if (next < count && static_cast<int>(running.size()) < parallel) {
            if (!slots) {
                haveSlot = true;
            } else {
                pollfd p{slots->readFd(), POLLIN, 0};
                char token;
                if (poll(&p, 1, 0) > 0 && read(slots->readFd(), &token, 1) == 1) haveSlot = true;
            }
        }
        if (haveSlot) {
            int fds[2];
            if (pipe(fds) != 0) break;
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                // A child ended by the alarm has not exited normally, so its result stays nullopt.
                if (timeoutSeconds > 0) alarm(timeoutSeconds);  // the default action ends the child
                const std::string answer = job(next);
                WriteAll(fds[1], answer);
                close(fds[1]);
                _exit(0);  // no teardown: the parent owns the state this child was copied from
            }
            // The parent must drop its write end, or the read below would never see the end of the
            // child's output.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                if (slots) {
                    const char token = 't';
                    (void)!write(slots->writeFd(), &token, 1);
                }
                break;
            }
            running.push_back({next, pid, fds[0], {}, slots != nullptr});
            ++next;
            continue;
        }
        // Waits for output from any child, or for a slot when a job is waiting for one.
        std::vector<pollfd> fds;
        // Entry i here belongs to running[i], with the slot pipe after them: two children give
        // indexes 0 and 1, the slot 2.
        for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
        const bool wantSlot = slots && next < count && static_cast<int>(running.size()) < parallel;
        if (wantSlot) fds.push_back({slots->readFd(), POLLIN, 0});
        if (fds.empty()) break;
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                ++i;
                continue;
            }
            char buf[4096];
            const ssize_t n = read(r.fd, buf, sizeof buf);
            if (n > 0) {
                r.out.append(buf, static_cast<size_t>(n));
                ++i;
                continue;
            }
            if (n < 0 && errno == EINTR) {
                ++i;
                continue;
            }
            // End of output or a read error: the child is reaped, so no zombie remains.
            close(r.fd);
            int status = 0;
            while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {}
            // Partial output of a child that crashed or was killed is dropped; a clean exit with
            // no output gives an empty string, not nullopt.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                results[static_cast<size_t>(r.job)] = std::move(r.out);
            if (r.holdsSlot) {
                const char token = 't';
                (void)!write(slots->writeFd(), &token, 1);
            }
            running.erase(running.begin() + static_cast<long>(i));
            // Both lists lose the same entry, keeping the indexes matched; i stays, as the next
            // child has moved into its place.
            fds.erase(fds.begin() + static_cast<long>(i));
        }
    }
    return results;
}

}  // namespace vantrel::solver
