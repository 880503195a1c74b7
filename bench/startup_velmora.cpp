// SPDX-License-Identifier: MIT
// The program's own start-up, reporting its first frame.
#include "firstframe.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    const char *launched = argc > 1 ? argv[1] : "0";
    Startup program(argc, argv);
    FirstFrame report(launched);
    return program.run();
}
