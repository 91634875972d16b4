// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "letterwell_application.h"
#include "test_services.h"

#include <memory>

// A fresh application on a real preferences file that starts empty in a temporary folder, for
// tests of the application's parts without a window. The application goes before its services.
class TestApplication {
public:
    // Null (with a warning) when the preferences store could not be opened.
    static std::unique_ptr<TestApplication> open()
    {
        std::unique_ptr<TestApplication> made(new TestApplication);
        if (!made->m_services.openPreferences())
            return nullptr;
        made->m_application = std::make_unique<LetterwellApplication>(made->m_services.services());
        return made;
    }

    TestServices &services() { return m_services; }
    LetterwellApplication &application() const { return *m_application; }

private:
    TestApplication() = default;

    TestServices m_services;
    std::unique_ptr<LetterwellApplication> m_application;
};
