// SPDX-License-Identifier: MIT
#pragma once

// Every window of one fixed size is put back as soon as anything reports it maximised.
void keepFixedWindowsUnmaximised();
