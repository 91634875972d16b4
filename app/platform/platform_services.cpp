#include "platform_services.h"

#include "preferences_store.h"

#include <QtGlobal>

namespace {

struct Registry {
    std::unique_ptr<ApplicationVersionQuery> versionQuery;
    std::unique_ptr<PathService> paths;
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<LinkOpener> linkOpener;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

template <typename Service>
void install(std::unique_ptr<Service> &slot, std::unique_ptr<Service> service, const char *key)
{
    Q_ASSERT_X(!slot, key, "platform service registered twice");
    slot = std::move(service);
}

template <typename Service>
Service &require(const std::unique_ptr<Service> &slot, const char *key)
{
    if (!slot)
        qFatal("platform service '%s' used before the host registered it", key);
    return *slot;
}

} // namespace

void PlatformServices::registerVersionQuery(std::unique_ptr<ApplicationVersionQuery> service)
{
    install(registry().versionQuery, std::move(service), "version");
}

void PlatformServices::registerPathService(std::unique_ptr<PathService> service)
{
    install(registry().paths, std::move(service), "paths");
}

void PlatformServices::registerPreferencesStore(std::unique_ptr<PreferencesStore> service)
{
    install(registry().preferences, std::move(service), "preferences");
}

void PlatformServices::registerLinkOpener(std::unique_ptr<LinkOpener> service)
{
    install(registry().linkOpener, std::move(service), "links");
}

ApplicationVersionQuery &PlatformServices::versionQuery() { return require(registry().versionQuery, "version"); }
PathService &PlatformServices::paths() { return require(registry().paths, "paths"); }
PreferencesStore &PlatformServices::preferences() { return require(registry().preferences, "preferences"); }
LinkOpener &PlatformServices::linkOpener() { return require(registry().linkOpener, "links"); }

std::unique_ptr<LinkOpener> PlatformServices::replaceLinkOpener(std::unique_ptr<LinkOpener> service)
{
    std::swap(registry().linkOpener, service);
    return service;
}
