// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets blocks of a font file's size go back to the system as soon as they are freed. Call it first
// thing in main(), before any thread starts.
//
// Each font file passes through a few buffers of its size (hundreds of KiB: read, checked,
// renamed, registered) on several threads. The C library maps blocks beyond a threshold on their
// own and unmaps them when freed, but by default raises that threshold to the largest block freed
// so far, after which such buffers come from the heaps of the threads that used them, which keep
// what is freed for later. Browsing the whole catalogue then left about 60 MiB more resident
// (166 rather than 105 MiB after a Page Down and Page Up sweep); a fixed threshold costs about a
// tenth more CPU for mapping fresh pages.
void returnLargeBlocksToTheSystem();
