#pragma once
// The daemon's workers: threads that run the requests of its connections, one connection on
// one worker for its whole life (its server object, and the database connection the object
// holds, are made, called and freed on that thread), so a slow request delays only its own
// client. At most a bounded number exist; a worker whose connection closed serves the next.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace remote_detail {

// A thread with a queue of its own (no event loop: the tasks need none, and it keeps working
// while the process winds down).
class HostWorker {
public:
    HostWorker();
    ~HostWorker();   // runs every task posted so far, then ends
    // Runs task on the worker's thread after the tasks posted before it.
    void Post(std::function<void()> task);

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_ending = false;
    std::atomic<int> m_posted{0};   // tasks posted and not yet taken, read while spinning
    std::thread m_thread;
};

class HostWorkerPool {
public:
    explicit HostWorkerPool(int maxWorkers);
    ~HostWorkerPool();   // waits for every worker

    // A worker of its own for a new connection; nullptr when all maxWorkers are taken.
    HostWorker* Acquire();
    // Gives the worker back once every task posted to it so far has run.
    void Release(HostWorker* worker);
    void SetMaxWorkers(int count);
    int MaxWorkers() const;
    int Busy() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<HostWorker>> m_all;
    std::vector<HostWorker*> m_idle;
    int m_max;
};

} // namespace remote_detail
