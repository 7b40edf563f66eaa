#pragma once

// Which of the standard streams were closed when the program started.
struct ClosedStreams
{
    bool input = false, output = false, error = false;
};

// Opens each closed standard stream on /dev/null, before anything else
// opens a descriptor: a file the program opens later would otherwise take
// its number and receive what is printed there. Says which were closed.
ClosedStreams reopenClosedStreams();
