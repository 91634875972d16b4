#include "base_font.h"

#include "settings.h"
#include "shared_instance.h"

BaseFont::BaseFont() : m_fontName(Settings::baseFontName()) {}

BaseFont &BaseFont::instance()
{
    static BaseFont *const object = new BaseFont;
    return *object;
}

BaseFont *BaseFont::create(QQmlEngine *, QJSEngine *) { return exposeToQml(instance()); }

void BaseFont::setFontName(const QString &name)
{
    m_fontName = name;
    Settings::setBaseFontName(name);
    emit changed();
}
