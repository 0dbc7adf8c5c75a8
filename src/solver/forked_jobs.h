// How the search uses every core, and how it returns to a state: each job runs in a child process forked
// from the caller, so it starts from the caller's exact state (engine, world, clock, random source) and
// leaves that state untouched for the next job. The engine keeps process-wide singletons (the game
// manager, the UI manager, the main camera, the clock, the random source, the preference store), so
// several engines cannot run in threads of one process; processes give each job its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::solver {

// A pool of job slots shared by a process and everything it forks (a pipe holding one byte per slot),
// so nested jobs never run more than `slots` at once however deep they are forked.
class JobSlots {
public:
    explicit JobSlots(int slots);
    ~JobSlots();
    JobSlots(const JobSlots&) = delete;
    JobSlots& operator=(const JobSlots&) = delete;
    int readFd() const { return mFds[0]; }
    int writeFd() const { return mFds[1]; }
    int slots() const { return mSlots; }

private:
    int mFds[2] = {-1, -1};
    int mSlots = 0;
};

// Runs job(0..count-1), each in its own forked child, at most `parallel` at a time (and, with slots,
// only while a slot is free). Returns what each job returned, in job order; nullopt for a child that
// died without answering, or that ran past timeoutSeconds (0: no limit), so a stuck game cannot hang
// the search.
std::vector<std::optional<std::string>> RunForked(int count, int parallel, JobSlots* slots,
                                                  const std::function<std::string(int)>& job,
                                                  unsigned timeoutSeconds = 0);

}  // namespace vantrel::solver
