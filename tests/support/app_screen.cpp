// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"

#include "catalogue/font_info.h"
#include "catalogue/font_info_view.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "main_window.h"
#include "shell/qml_warnings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtTest>

namespace {

void collect(QQuickItem *item, const QString &objectName, QList<QQuickItem *> &found)
{
    if (!item)
        return;
    if (item->objectName() == objectName)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, objectName, found);
}

} // namespace

AppScreen::AppScreen() = default;

AppScreen::~AppScreen()
{
    // Bindings that run while the screens are torn down (never in the program, which ends without
    // teardown) would only add noise to the test's output.
    if (m_window && m_window->engine())
        silenceQmlWarnings(*m_window->engine());
}

bool AppScreen::writePreferences(const QByteArray &json)
{
    const QString path = m_services.preferencesPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

bool AppScreen::start()
{
    m_window = std::make_unique<MainWindow>();
    startLetterwell(*m_window, m_services.services());
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    return QTest::qWaitFor([this] { return root() && currentPage() && listCount() > 0; }, 10000);
}

bool AppScreen::startActive()
{
    if (!start())
        return false;
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window.get());
}

bool AppScreen::restart()
{
    if (m_window && m_window->engine())
        silenceQmlWarnings(*m_window->engine());
    m_window.reset();
    return start();
}

MainWindow &AppScreen::window() { return *m_window; }

LetterwellApplication &AppScreen::application() const { return LetterwellApplication::of(m_window->engine()); }

QQuickItem *AppScreen::root() const { return m_window ? m_window->rootObject() : nullptr; }

QQuickItem *AppScreen::currentPage() const
{
    QQuickItem *stack = root() ? root()->findChild<QQuickItem *>(QStringLiteral("navigator")) : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

int AppScreen::pageCount() const
{
    QQuickItem *stack = root() ? root()->findChild<QQuickItem *>(QStringLiteral("navigator")) : nullptr;
    return stack ? stack->property("depth").toInt() : 0;
}

bool AppScreen::waitForPageCount(int count)
{
    QQuickItem *stack = root()->findChild<QQuickItem *>(QStringLiteral("navigator"));
    return QTest::qWaitFor([&] { return pageCount() == count && !stack->property("busy").toBool(); }, 5000);
}

bool AppScreen::openDrawer()
{
    click(find(QStringLiteral("drawerButton")));
    QQuickItem *drawer = find(QStringLiteral("drawer"), root());
    return drawer && QTest::qWaitFor([drawer] { return drawer->property("shown").toBool(); }, 5000)
        && waitUntilStill(find(QStringLiteral("drawerPanel"), drawer));
}

bool AppScreen::openFromDrawer(const QString &entry)
{
    if (!openDrawer())
        return false;
    click(find(entry, root()));
    return waitForPageCount(2);
}

QQuickItem *AppScreen::openSheet(const QString &method)
{
    click(find(QStringLiteral("fontCell_") + method));
    QQuickItem *sheet = find(QStringLiteral("fontBottomSheet"));
    return sheet && waitUntilStill(find(QStringLiteral("sheetPanel"), sheet)) ? sheet : nullptr;
}

bool AppScreen::openDetail(const QString &method)
{
    QQuickItem *sheet = openSheet(method);
    if (!sheet)
        return false;
    click(find(QStringLiteral("sheetOpenButton"), sheet));
    if (!waitForPageCount(2) || currentPage()->objectName() != u"detailPage")
        return false;
    QObject *state = currentPage()->findChild<QObject *>(QStringLiteral("detailPageState"));
    return state && QTest::qWaitFor([state] { return state->property("openingResetDone").toBool(); }, 5000)
        && waitUntilStill(currentPage());
}

QQuickItem *AppScreen::find(const QString &objectName, QQuickItem *under) const
{
    const QList<QQuickItem *> found = findAll(objectName, under);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem *> AppScreen::findAll(const QString &objectName, QQuickItem *under) const
{
    QList<QQuickItem *> found;
    collect(under ? under : currentPage(), objectName, found);
    if (!under) {
        // Popups (menus) live in the window's overlay, and the copy confirmation over the frame,
        // outside any screen.
        for (QQuickItem *layer : m_window->contentItem()->childItems()) {
            if (qstrcmp(layer->metaObject()->className(), "QQuickOverlay") == 0)
                collect(layer, objectName, found);
        }
        if (QQuickItem *app = root()) {
            for (QQuickItem *layer : app->childItems()) {
                if (!layer->findChild<QQuickItem *>(QStringLiteral("navigator")))
                    collect(layer, objectName, found);
            }
        }
    }
    return found;
}

QPoint AppScreen::scenePoint(QQuickItem *item, QPointF at) const
{
    const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
    return item->mapToScene(local).toPoint();
}

bool AppScreen::waitUntilStill(QQuickItem *item)
{
    // Four equal readings about 10 ms apart span two 60 Hz frames; something that slides in from
    // outside the window has not arrived while its centre is still outside.
    const QRectF window(QPointF(0, 0), m_window->size());
    QPointF last = item->mapToScene({0, 0});
    int equalReadings = 0;
    return QTest::qWaitFor(
        [&] {
            const QPointF now = item->mapToScene({0, 0});
            const bool inside = window.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
            equalReadings = inside && now == last ? equalReadings + 1 : 0;
            last = now;
            return equalReadings >= 4;
        },
        5000);
}

void AppScreen::click(QQuickItem *item, Qt::MouseButton button, QPointF at)
{
    if (!waitUntilStill(item))
        qWarning("clicking %s, which keeps moving or stays outside the window", qPrintable(item->objectName()));
    QTest::mouseClick(m_window.get(), button, {}, scenePoint(item, at));
}

void AppScreen::wheel(QQuickItem *item, int notches, QPointF at)
{
    // Events carry the time they happen at, as a mouse's do: a list tells a turn's speed by it.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const QPointF point = scenePoint(item, at);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(point, m_window->mapToGlobal(point), {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(quint64(clock.elapsed()));
        QGuiApplication::sendEvent(m_window.get(), &event);
    }
}

void AppScreen::press(QQuickItem *item)
{
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, scenePoint(item, {-1, -1}));
}

void AppScreen::release(QQuickItem *item)
{
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, scenePoint(item, {-1, -1}));
}

QObject *AppScreen::shownToolTip(QQuickItem *control, QQuickItem *declaredIn)
{
    // From beside the control: a move to where the pointer already is moves nothing.
    const QPoint centre = control->mapToScene(control->boundingRect().center()).toPoint();
    QTest::mouseMove(m_window.get(), centre + QPoint(1, 1));
    QTest::mouseMove(m_window.get(), centre);
    const QQmlProperty attached(control, QStringLiteral("ToolTip.toolTip"),
                                qmlContext(declaredIn ? declaredIn : control));
    auto *toolTip = attached.read().value<QObject *>();
    if (!toolTip || !QTest::qWaitFor([&] { return toolTip->property("visible").toBool(); }, 1000))
        return nullptr;
    return toolTip;
}

void AppScreen::typeText(const QString &text)
{
    // A key event carries its character as text, so any script reaches the field as typed.
    for (const QChar character : text) {
        const Qt::Key key = character.isLetterOrNumber() && character.unicode() < 128
            ? Qt::Key(character.toUpper().unicode())
            : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window.get(), key, QString(character), Qt::NoModifier);
    }
}

QAbstractItemModel *AppScreen::families(QQuickItem *page) const
{
    QQuickItem *list = find(QStringLiteral("fontList"), page ? page : currentPage());
    return list ? qobject_cast<QAbstractItemModel *>(list->property("families").value<QObject *>()) : nullptr;
}

QList<const FontInfo *> AppScreen::shownFamilies(QQuickItem *page) const
{
    QList<const FontInfo *> shown;
    if (QAbstractItemModel *model = families(page)) {
        const int role = model->roleNames().key("fontInfo");
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->data(model->index(row, 0), role).value<FontInfoView>().info());
    }
    return shown;
}

QStringList AppScreen::shownNames(QQuickItem *page) const
{
    QStringList names;
    for (const FontInfo *info : shownFamilies(page))
        names.append(info->name);
    return names;
}

int AppScreen::listCount(QQuickItem *page) const
{
    QAbstractItemModel *model = families(page);
    return model ? model->rowCount() : -1;
}
