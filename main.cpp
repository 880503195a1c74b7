// SPDX-License-Identifier: MIT
#include "startup.h"

int main(int argc, char *argv[])
{
    Startup program(argc, argv);
    return program.run();
}
