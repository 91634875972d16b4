// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_settings.h"

#include <malloc.h>

void returnLargeBlocksToTheSystem()
{
    // Setting it fixes it: glibc no longer moves it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}
