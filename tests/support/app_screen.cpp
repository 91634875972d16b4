#include "app_screen.h"

#include "letterwell_host.h"
#include "main_window.h"

#include <QQuickWindow>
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
AppScreen::~AppScreen() = default;

bool AppScreen::start()
{
    m_window = std::make_unique<MainWindow>();
    startLetterwell(*m_window);
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    return QTest::qWaitFor([this] { return root() && currentPage() && listCount() > 0; }, 10000);
}

MainWindow &AppScreen::window() { return *m_window; }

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
    // Pushed screens slide in for 200 ms; wait for the move to settle as well.
    const bool reached = QTest::qWaitFor([&] { return pageCount() == count; }, 5000);
    QTest::qWait(300);
    return reached;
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
        // Popups (menus, messages) live in the window's overlay, outside any screen.
        for (QQuickItem *layer : m_window->contentItem()->childItems()) {
            if (qstrcmp(layer->metaObject()->className(), "QQuickOverlay") == 0)
                collect(layer, objectName, found);
        }
    }
    return found;
}

QPoint AppScreen::scenePoint(QQuickItem *item, QPointF at) const
{
    const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
    return item->mapToScene(local).toPoint();
}

void AppScreen::click(QQuickItem *item, Qt::MouseButton button, QPointF at)
{
    QTest::mouseClick(m_window.get(), button, {}, scenePoint(item, at));
}

void AppScreen::press(QQuickItem *item) { QTest::mousePress(m_window.get(), Qt::LeftButton, {}, scenePoint(item, {-1, -1})); }

void AppScreen::release(QQuickItem *item)
{
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, scenePoint(item, {-1, -1}));
}

void AppScreen::typeText(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(m_window.get(), character.toLatin1());
}

int AppScreen::listCount(QQuickItem *page) const
{
    QQuickItem *list = find(QStringLiteral("fontList"), page ? page : currentPage());
    return list ? list->property("count").toInt() : -1;
}
