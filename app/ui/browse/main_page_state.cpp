// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_page_state.h"

#include "shell/links.h"

MainPageState::MainPageState(QObject *parent) : QObject(parent) {}

void MainPageState::componentComplete()
{
    if (m_catalogue) {
        m_catalogue->getFontList(this, [this](const std::vector<FontInfo> *items) {
            if (items)
                m_families.setCatalogue(*items);
        });
    }
    if (m_isHome)
        checkUpgradeVersion();
}

void MainPageState::setIsHome(bool isHome)
{
    if (isHome == m_isHome)
        return;
    m_isHome = isHome;
    emit isHomeChanged();
}

void MainPageState::setCatalogue(Catalogue *catalogue)
{
    if (catalogue == m_catalogue)
        return;
    m_catalogue = catalogue;
    emit catalogueChanged();
}

void MainPageState::setUpdateCheck(UpdateCheck *updateCheck)
{
    if (updateCheck == m_updateCheck)
        return;
    m_updateCheck = updateCheck;
    emit updateCheckChanged();
}

void MainPageState::checkUpgradeVersion()
{
    if (!m_updateCheck)
        return;
    m_updateCheck->start(this, [this](const UpdateOffer &offer) { setUpdate(offer.version, offer.downloadUrl); });
}

void MainPageState::setUpdate(const QString &version, const QString &downloadUrl)
{
    m_hasUpdate = true;
    m_newVersion = version;
    // Only a link the program would open is offered.
    m_downloadUrl = openableAddress(downloadUrl) ? downloadUrl : QString();
    emit updateChanged();
}
