#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QString>

#include <memory>

class MainWindow;

// The real program's window and screens, started in the test process on the offscreen platform
// (the same host routine as the program), with helpers to find items by objectName and to use
// them with the mouse.
class AppScreen {
public:
    AppScreen();
    ~AppScreen();

    // Starts the program and waits for its home screen to list the catalogue.
    bool start();

    MainWindow &window();
    QQuickItem *root() const;
    // The screen on top of the navigation stack.
    QQuickItem *currentPage() const;
    int pageCount() const;

    // The first item below `under` (the current screen when null) with that objectName, or null.
    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const;
    // Every item below `under` with that objectName.
    QList<QQuickItem *> findAll(const QString &objectName, QQuickItem *under = nullptr) const;

    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton, QPointF at = {-1, -1});
    void press(QQuickItem *item);
    void release(QQuickItem *item);
    void typeText(const QString &text);

    // Waits until the current screen's list holds `rows` rows (any count when negative) and
    // returns the row count.
    int listCount(QQuickItem *page = nullptr) const;
    bool waitForPageCount(int count);

private:
    QPoint scenePoint(QQuickItem *item, QPointF at) const;

    std::unique_ptr<MainWindow> m_window;
};
