#pragma once
/// The windows of pages and graphs: they paint from the state of Chartkit's records and pass
/// mouse input to the graph's window procedure.

#include "internal.h"

#include <QWidget>

namespace ck {

class PageWidget : public QWidget {
public:
    PageWidget(CkPage* page, QWidget* parent);
    ~PageWidget() override;
    void Detach() { m_page = nullptr; }
    void LayoutGraphs();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CkPage* m_page;
};

class GraphWidget : public QWidget {
public:
    GraphWidget(CkGraph* graph, QWidget* parent);
    ~GraphWidget() override;
    void Detach() { m_graph = nullptr; }
    [[nodiscard]] CkGraph* Graph() const { return m_graph; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Send(int message, QPoint point);
    CkGraph* m_graph;
};

}  // namespace ck
