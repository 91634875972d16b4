// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

// A HarfBuzz object (blob, face, font, set, buffer) that is destroyed with its owner:
// HarfBuzzPointer<hb_face_t, hb_face_destroy>.
template<typename T, void (*destroy)(T *)>
struct HarfBuzzDeleter {
    void operator()(T *object) const { destroy(object); }
};
template<typename T, void (*destroy)(T *)>
using HarfBuzzPointer = std::unique_ptr<T, HarfBuzzDeleter<T, destroy>>;
