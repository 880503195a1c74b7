// SPDX-License-Identifier: MIT
// One deliberate fault a run, named by the argument, for the sanitizer build to catch. Each is
// followed by a line that only a build which failed to stop at the fault would print.
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Volatile, so that the optimiser can neither prove the faults away nor warn about them.
int *volatile kept = nullptr;
volatile int sink = 0;
volatile int four = 4;
volatile int largest = INT_MAX;

// Not inlined, so that its frame really is gone when the caller reads through the address.
[[gnu::noinline]] int *addressOfLocal()
{
    int local[4] = {1, 2, 3, 4};
    int *volatile escaped = local;
    return escaped;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *kind = argc > 1 ? argv[1] : "";
    if (std::strcmp(kind, "leak") == 0) {
        kept = new int[16];
        kept = nullptr;
    } else if (std::strcmp(kind, "heap-overflow") == 0) {
        int *volatile block = new int[4];
        sink = block[four];
        delete[] block;
    } else if (std::strcmp(kind, "use-after-free") == 0) {
        int *block = new int[4];
        delete[] block;
        sink = block[0];
    } else if (std::strcmp(kind, "stack-use-after-return") == 0) {
        sink = addressOfLocal()[0];
    } else if (std::strcmp(kind, "signed-overflow") == 0) {
        sink = largest + four;
    } else {
        std::fprintf(stderr, "unknown fault: %s\n", kind);
        return 2;
    }
    std::printf("survived %s\n", kind);
    return 0;
}
