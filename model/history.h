#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Undo and redo over whole states of something: each step keeps the state
// before it. A new step forgets what was undone; the oldest steps go when
// there are more than Limit.
template <typename State, std::size_t Limit = 1000>
class UndoHistory
{
public:
    // A step was taken from before.
    void record(const State &before)
    {
        undone_.clear();
        steps_.push_back(before);
        if (steps_.size() > Limit)
            steps_.erase(steps_.begin());
    }

    // The state before the last step, with now kept for a redo; none when
    // there is no step.
    std::optional<State> undo(const State &now) { return move(steps_, undone_, now); }
    // The state the last undo left, with now kept for an undo again.
    std::optional<State> redo(const State &now) { return move(undone_, steps_, now); }

    // Every state kept, changed by change (a new size of the drawing area).
    template<typename Change>
    void transform(Change change)
    {
        for (std::vector<State> *states : {&steps_, &undone_}) {
            for (State &state : *states)
                state = change(state);
        }
    }

    bool canUndo() const { return !steps_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    void clear()
    {
        steps_.clear();
        undone_.clear();
    }

private:
    static std::optional<State> move(std::vector<State> &from, std::vector<State> &to, const State &now)
    {
        if (from.empty())
            return std::nullopt;
        State back = std::move(from.back());
        from.pop_back();
        to.push_back(now);
        return back;
    }

    std::vector<State> steps_;
    std::vector<State> undone_;
};
