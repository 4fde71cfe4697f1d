// Rewrites CC.ini in the folder given on the command line, over and over, alternating between the
// rates 4.21 and 3.8, until it is killed. It says "writing" once the first rate is on disk, so that
// a kill after that line always lands among the writes.

#include "rate_file/rate_store.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rate_writer FOLDER\n");
        return 2;
    }
    const std::string path = RateFilesIn(QString::fromLocal8Bit(argv[1])).path;
    constexpr float kRates[2] = {4.21f, 3.8f};
    for (unsigned long long count = 0;; ++count) {
        if (!WriteRateFile(path, kRates[count % 2])) {
            std::fprintf(stderr, "rate_writer: cannot write %s\n", path.c_str());
            return 1;
        }
        if (count == 0) {
            std::puts("writing");
            std::fflush(stdout);
        }
    }
}
