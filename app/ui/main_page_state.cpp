#include "main_page_state.h"

#include "catalogue/font_info.h"

MainPageState::MainPageState(QObject *parent) : QObject(parent) {}

void MainPageState::componentComplete()
{
    getFontList(this, [this](const std::vector<FontInfo> *items) {
        if (items)
            m_families.setCatalogue(*items);
    });
}

void MainPageState::setUpdate(const QString &version, const QString &downloadUrl)
{
    m_hasUpdate = true;
    m_newVersion = version;
    m_downloadUrl = downloadUrl;
    emit updateChanged();
}
