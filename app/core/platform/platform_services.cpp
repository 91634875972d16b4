// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_services.h"

#include "preferences_store.h"

#include <QtGlobal>

namespace {

// Keeps one slot for each service of the host, filled once and then read by reference.
// Registration goes through install() and access through require(), with a key that names the
// service in the message. A second registration, or a use before the first, ends the program
// through qFatal(), so a wrong order at startup shows where it happens.
template<typename Service>
void install(std::unique_ptr<Service> &slot, std::unique_ptr<Service> service, const char *key)
{
    if (slot)
        qFatal("platform service '%s' registered twice", key);
    slot = std::move(service);
}

// The reference is to the service itself and not to the slot, so it stays valid when the
// PlatformServices object is moved from.
template<typename Service>
Service &require(const std::unique_ptr<Service> &slot, const char *key)
{
    if (!slot)
        qFatal("platform service '%s' used before the host registered it", key);
    return *slot;
}

} // namespace

// These are defined here because destroying or replacing the slots deletes a PreferencesStore,
// whose full type the header does not have.
PlatformServices::PlatformServices() = default;
PlatformServices::~PlatformServices() = default;
PlatformServices::PlatformServices(PlatformServices &&) noexcept = default;
PlatformServices &PlatformServices::operator=(PlatformServices &&) noexcept = default;

void PlatformServices::registerVersionQuery(std::unique_ptr<ApplicationVersionQuery> service)
{
    install(m_versionQuery, std::move(service), "version");
}

void PlatformServices::registerPathService(std::unique_ptr<PathService> service)
{
    install(m_paths, std::move(service), "paths");
}

void PlatformServices::registerPreferencesStore(std::unique_ptr<PreferencesStore> service)
{
    install(m_preferences, std::move(service), "preferences");
}

void PlatformServices::registerLinkOpener(std::unique_ptr<LinkOpener> service)
{
    install(m_linkOpener, std::move(service), "links");
}

// Constant functions can return changeable services, since a constant unique_ptr does not make its
// target constant. The keys match those used at registration.
ApplicationVersionQuery &PlatformServices::versionQuery() const { return require(m_versionQuery, "version"); }
PathService &PlatformServices::paths() const { return require(m_paths, "paths"); }
PreferencesStore &PlatformServices::preferences() const { return require(m_preferences, "preferences"); }
LinkOpener &PlatformServices::linkOpener() const { return require(m_linkOpener, "links"); }
