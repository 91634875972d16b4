// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_info_view.h"

#include "catalogue/axis_numbers.h"
#include "catalogue/axis_registry.h"
#include "catalogue/catalogue_style_rules.h"
#include "catalogue/designer_set.h"
#include "catalogue/font_info.h"
#include "catalogue/font_info_ext.h"

namespace {

// Reads a shared catalogue record on behalf of QML and derives the few texts the record does not
// hold itself. Each accessor tests the record pointer, directly or through another accessor,
// before it reads a member, so a view without a record never dereferences null. Lists and lines
// are built again at each call. The view holds a bare pointer, so the record must outlive it.
QStringList listOrEmpty(const std::optional<QStringList> &list) { return list.value_or(QStringList()); }

} // namespace

QString FontInfoView::name() const { return m_info ? m_info->name : QString(); }
QString FontInfoView::method() const { return m_info ? m_info->method : QString(); }
QString FontInfoView::url() const { return m_info ? m_info->url : QString(); }
QString FontInfoView::category() const { return m_info ? m_info->category : QString(); }
QStringList FontInfoView::coverage() const { return m_info ? listOrEmpty(m_info->coverage) : QStringList(); }
QStringList FontInfoView::designers() const { return m_info ? listOrEmpty(m_info->designers) : QStringList(); }
QStringList FontInfoView::variants() const { return m_info ? listOrEmpty(m_info->variants) : QStringList(); }
QStringList FontInfoView::bestVariants() const { return m_info ? getBestVariants(*m_info) : QStringList(); }
// The leading :: picks the free function; without it the name would find this member, which takes
// no argument.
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
    // variable() also proves that the record and its axis list exist, so the loop below may
    // dereference both.
    if (!variable())
        return {};
    QStringList axes;
    for (const FontAxis &axis : *m_info->axes)
        axes.append(axisName(axis.tag) + u' ' + axisRangeText(axis.min, axis.max));
    return axes.join(QStringLiteral(", "));
}

bool FontInfoView::designerIsLink() const
{
    const QStringList names = designers();
    // first() must not be called on an empty list, so the emptiness test comes first.
    return !names.isEmpty() && isInDesignerList(names.first());
}
