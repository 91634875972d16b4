// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

// Points `held` at `part` and moves `receiver`'s connection from the part it held to the new one:
// `receiver` then hears `signal` (in `slot`) of the part it holds, and nothing of the one it let
// go. Returns false, changing nothing, when it held `part` already; otherwise the caller goes on
// to tell of the change and to rebuild what depends on the part.
template<typename Part, typename Signal, typename Receiver, typename Slot>
bool followPart(QPointer<Part> &held, Part *part, Signal signal, Receiver *receiver, Slot slot)
{
    if (part == held)
        return false;
    if (held)
        QObject::disconnect(held.data(), nullptr, receiver, nullptr);
    held = part;
    if (part)
        QObject::connect(part, signal, receiver, std::move(slot));
    return true;
}
