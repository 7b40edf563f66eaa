#pragma once

#include <QThread>

#include <functional>
#include <memory>

// A thread that paints, joined when it goes. It is a QThread: its end
// clears what Qt keeps for the thread (the font engines and their FreeType
// faces) while Qt is still whole, where the end of a thread Qt does not
// know (std::thread) leaves that to the program's end on Windows, after
// FreeType's own.
class PaintingThread
{
public:
    PaintingThread() = default;
    // A thread that could not start is none: not joinable, and its work
    // is not done.
    explicit PaintingThread(std::function<void()> work)
        : thread_(QThread::create(std::move(work)))
    {
        thread_->start();
        if (!thread_->isRunning() && !thread_->isFinished())
            thread_.reset();
    }
    ~PaintingThread() { join(); }
    PaintingThread(PaintingThread &&) = default;
    PaintingThread &operator=(PaintingThread &&other)
    {
        join();
        thread_ = std::move(other.thread_);
        return *this;
    }

    bool joinable() const { return thread_ != nullptr; }
    void join()
    {
        if (thread_) {
            thread_->wait();
            thread_.reset();
        }
    }

private:
    std::unique_ptr<QThread> thread_;
};
