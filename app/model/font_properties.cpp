#include "font_properties.h"

#include "settings.h"
#include "shared_instance.h"

FontProperties::FontProperties()
    : m_exampleText(Settings::exampleText()),
      m_pairingTitleText(Settings::pairingExampleTitleText()),
      m_pairingSubText(Settings::pairingExampleSubText())
{
}

FontProperties &FontProperties::instance()
{
    static FontProperties *const object = new FontProperties;
    return *object;
}

FontProperties *FontProperties::create(QQmlEngine *, QJSEngine *) { return exposeToQml(instance()); }
