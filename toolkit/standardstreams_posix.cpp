#include "toolkit/standardstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool reopenIfClosed(int descriptor)
{
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int opened = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (opened >= 0 && opened != descriptor) {
        dup2(opened, descriptor);
        close(opened);
    } else if (opened == descriptor) {
        fcntl(descriptor, F_SETFD, 0); // a standard stream goes on to what the program starts
    }
    return true;
}

} // namespace

ClosedStreams reopenClosedStreams()
{
    ClosedStreams closed;
    // In order: each closed one is the lowest free number when it is opened.
    closed.input = reopenIfClosed(STDIN_FILENO);
    closed.output = reopenIfClosed(STDOUT_FILENO);
    closed.error = reopenIfClosed(STDERR_FILENO);
    return closed;
}
