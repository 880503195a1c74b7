// SPDX-License-Identifier: MIT
// Prints a topic's composed text as UTF-8, byte for byte, for the end-to-end tests to compare.
#include "catalogue.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const auto text = catalogue::TopicText(QString::fromUtf8(argv[1]));
    if (!text)
        return 1;
    const QByteArray bytes = text->toUtf8();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) ? 0 : 1;
}
