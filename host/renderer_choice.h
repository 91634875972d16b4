// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Chooses how Qt Quick draws; call it before the first window is made. Where OpenGL could only be
// a software rasteriser (no GPU device the user can open, or Mesa told to rasterise in software),
// Qt Quick's own software renderer draws instead: rasterising the scene graph's OpenGL on the CPU
// costs about twice its memory (LLVM's code, a texture and a main-memory copy of it for every font
// drawn) and far more CPU. Elsewhere, and whenever the user chose with QT_QUICK_BACKEND or
// QSG_RHI_BACKEND, Qt chooses as usual.
void chooseRenderer();

// Whether chooseRenderer picks the software renderer on this machine.
bool choosesSoftwareRenderer();
