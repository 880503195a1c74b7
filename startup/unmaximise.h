// SPDX-License-Identifier: MIT
#pragma once

// Every window of one fixed size that is maximised is put back at that size, without breaking
// what the compositor expects of the maximised state meanwhile.
void keepFixedWindowsUnmaximised();
