// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "freed_memory.h"

#include <malloc.h>

void useOneHeapForEveryThread() { mallopt(M_ARENA_MAX, 1); }

void handFreedMemoryBack()
{
    // The free pages inside the heap as well as at its end.
    malloc_trim(0);
}
