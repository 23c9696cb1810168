// Serves <data dir>/PictureDelivery on 127.0.0.1 for a developer run of the game; prints the
// base address to put in the "PictureDelivery" settings.
//
// Usage: picture_server <data dir> [port]   (the shipped settings expect 18480)

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tools/picture_server/PictureDeliveryServer.h"

namespace {
volatile std::sig_atomic_t s_stop = 0;
}

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: picture_server <data dir> [port]\n");
        return 2;
    }
    picturedelivery::PictureDeliveryServer server(std::string(argv[1]) + "/PictureDelivery",
                                                  argc == 3 ? std::atoi(argv[2]) : 18480);
    std::printf("serving pictures at %s\n", server.BaseAddress().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { s_stop = 1; });
    std::signal(SIGTERM, [](int) { s_stop = 1; });
    while (!s_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
