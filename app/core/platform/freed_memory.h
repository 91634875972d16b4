// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the memory of font files goes back to the system.
//
// Each font file passes through a few buffers of its size (hundreds of KiB: read, checked,
// renamed, registered) on several threads. The C library serves them from its heap, which keeps
// what is freed for the next ones, so a stream of files costs no fresh pages (mapping every such
// buffer on its own and unmapping it when freed nearly doubled the CPU of browsing the catalogue).
// Once the stream stops, the free pages go back to the system in one call.

// Lets every thread allocate from one heap. The heap a thread makes for itself keeps the free room
// at its end (up to twice the largest font-sized block freed so far) where no call can reach it,
// some 10 MiB for each thread that read or checked files. Call it first thing in main(), before
// any thread starts.
void useOneHeapForEveryThread();

// Returns the heap's free pages to the system; the next allocations in those pages map them afresh.
void handFreedMemoryBack();
