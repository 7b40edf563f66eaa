#pragma once

#include <QString>

#include <algorithm>
#include <array>

// The two proofs the lesson walks through on the pupil's own figure, and
// how many steps each takes.
enum class Proof : int { None, Thales, Lunes };
constexpr std::array<int, 3> ProofStepCounts{0, 4, 5};

constexpr int proofStepCount(Proof proof)
{
    return ProofStepCounts[static_cast<std::size_t>(proof)];
}

// Which proof is shown, and its step (from 0): part of a figure's step, so
// that undo walks back through a proof and a figure file opens on a step.
struct ProofPlace
{
    Proof proof = Proof::None;
    int step = 0;

    bool operator==(const ProofPlace &) const = default;
};

// A proof from its first step; none leaves the proof.
constexpr ProofPlace proofFromStart(Proof proof)
{
    return {proof, 0};
}

// The step after this one, or before it; the first and the last step stay.
constexpr ProofPlace proofStepBy(ProofPlace place, int by)
{
    const int last = proofStepCount(place.proof) - 1;
    place.step = last < 0 ? 0 : std::clamp(place.step + by, 0, last);
    return place;
}

// What a step marks on the figure. Segments of one group are marked alike
// (equally long); angles and areas of one group share a colour.
enum class ProofMarkKind { Segment, Angle, Area };

struct ProofMark
{
    ProofMarkKind kind;
    QString part;  // "MA"; "A" (the angle of ABC there), "ACM"; "half disc AC", "segment AC", "lune AC", "ABC"
    int group = 0; // 1, 2, …
    QString value; // its number as the step's sentence gives it: "115,8 mm", "38,2°", "20,69 cm²"

    bool operator==(const ProofMark &) const = default;
};
