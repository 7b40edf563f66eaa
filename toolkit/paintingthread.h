#pragma once

#include <QThread>

#include <functional>
#include <memory>

// The x87 unit's precision for long double: 64-bit significands, as a
// program starts with on both systems and a thread on Linux. Windows
// starts each new thread at 53 bits (its control word 0x27F), where long
// double is then no wider than double and the figure's rounded points can
// come out otherwise than on the main thread.
inline void useExtendedPrecision()
{
#if defined(_WIN32) && (defined(__x86_64__) || defined(__i386__))
    unsigned short control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    control |= 0x300; // precision control: 64 bits
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}

// A thread that paints, joined when it goes, its arithmetic that of the
// main thread. It is a QThread: its end clears what Qt keeps for the thread
// (the font engines and their FreeType faces) while Qt is still whole,
// where the end of a thread Qt does not know (std::thread) leaves that to
// the program's end on Windows, after FreeType's own.
class PaintingThread
{
public:
    PaintingThread() = default;
    // A thread that could not start is none: not joinable, and its work
    // is not done.
    explicit PaintingThread(std::function<void()> work)
        : thread_(QThread::create([work = std::move(work)] {
            useExtendedPrecision();
            work();
        }))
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
