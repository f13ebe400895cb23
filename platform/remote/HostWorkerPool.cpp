#include "remote/HostWorkerPool_p.h"

#include <algorithm>
#include <chrono>

namespace remote_detail {

HostWorker::HostWorker() : m_thread([this] { loop(); }) {}

HostWorker::~HostWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void HostWorker::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        ++m_posted;
    }
    m_wake.notify_one();
}

void HostWorker::loop()
{
    while (true) {
        std::function<void()> task;
        // A client's next request usually follows its answer within microseconds: look for it
        // a moment before sleeping, since waking a sleeping thread costs more than that.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
             m_posted.load(std::memory_order_relaxed) == 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::yield();
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_ending || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;   // ending, and nothing left to run
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            --m_posted;
        }
        try {
            task();
        } catch (...) {
            // A task reports its own failures; nothing may end the worker.
        }
    }
}

HostWorkerPool::HostWorkerPool(int maxWorkers) : m_max(std::max(1, maxWorkers)) {}

HostWorkerPool::~HostWorkerPool()
{
    std::vector<std::unique_ptr<HostWorker>> all;
    {
        std::lock_guard lock(m_mutex);
        all.swap(m_all);
        m_idle.clear();
    }
    all.clear();
}

HostWorker* HostWorkerPool::Acquire()
{
    std::lock_guard lock(m_mutex);
    if (!m_idle.empty()) {
        HostWorker* w = m_idle.back();
        m_idle.pop_back();
        return w;
    }
    if (int(m_all.size()) >= m_max)
        return nullptr;
    m_all.push_back(std::make_unique<HostWorker>());
    return m_all.back().get();
}

void HostWorkerPool::Release(HostWorker* worker)
{
    // Back in the idle list only when the worker reaches this point of its queue.
    worker->Post([this, worker] {
        std::lock_guard lock(m_mutex);
        m_idle.push_back(worker);
    });
}

void HostWorkerPool::SetMaxWorkers(int count)
{
    std::lock_guard lock(m_mutex);
    m_max = std::max(1, count);
}

int HostWorkerPool::MaxWorkers() const
{
    std::lock_guard lock(m_mutex);
    return m_max;
}

int HostWorkerPool::Busy() const
{
    std::lock_guard lock(m_mutex);
    return int(m_all.size() - m_idle.size());
}

} // namespace remote_detail
