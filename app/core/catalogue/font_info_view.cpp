// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_info_view.h"

#include "catalogue/axis_registry.h"
#include "catalogue/catalogue_style_rules.h"
#include "catalogue/designer_set.h"
#include "catalogue/font_info.h"
#include "catalogue/font_info_ext.h"

namespace {

QStringList listOrEmpty(const std::optional<QStringList> &list) { return list.value_or(QStringList()); }

// An axis value as the registry's steps allow it: a whole number, or up to two decimals, with a
// point.
QString axisNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

} // namespace

QString FontInfoView::name() const { return m_info ? m_info->name : QString(); }
QString FontInfoView::method() const { return m_info ? m_info->method : QString(); }
QString FontInfoView::url() const { return m_info ? m_info->url : QString(); }
QString FontInfoView::category() const { return m_info ? m_info->category : QString(); }
QStringList FontInfoView::coverage() const { return m_info ? listOrEmpty(m_info->coverage) : QStringList(); }
QStringList FontInfoView::designers() const { return m_info ? listOrEmpty(m_info->designers) : QStringList(); }
QStringList FontInfoView::variants() const { return m_info ? listOrEmpty(m_info->variants) : QStringList(); }
QStringList FontInfoView::bestVariants() const { return m_info ? getBestVariants(*m_info) : QStringList(); }
QString FontInfoView::licenseString() const { return m_info ? ::licenseString(*m_info) : QString(); }

QString FontInfoView::designerLine() const
{
    const QStringList names = designers();
    return (names.size() < 2 ? QStringLiteral("Designer: ") : QStringLiteral("Designers: "))
        + names.join(QStringLiteral(", "));
}

bool FontInfoView::variable() const { return m_info && m_info->axes && !m_info->axes->isEmpty(); }

QString FontInfoView::axesLine() const
{
    if (!variable())
        return {};
    QStringList axes;
    for (const FontAxis &axis : *m_info->axes)
        axes.append(axisName(axis.tag) + u' ' + axisNumber(axis.min) + u'\u2013' + axisNumber(axis.max));
    return axes.join(QStringLiteral(", "));
}

bool FontInfoView::designerIsLink() const
{
    const QStringList names = designers();
    return !names.isEmpty() && isInDesignerList(names.first());
}
