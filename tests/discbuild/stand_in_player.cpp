// Stands in for the player in the start script's tests: ends with the status
// its argument names, through the matching signal for 129 and above, so the
// shell sees what it would see of a player that aborted or was ended.
#include <csignal>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int status = argc > 1 ? std::atoi(argv[1]) : 0;
    if (status > 128) {
        std::signal(status - 128, SIG_DFL);
        std::raise(status - 128);
    }
    return status;
}
