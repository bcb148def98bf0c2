#pragma once
/// CCorvaneApp: starts the program and ends it. Start-up: profile, user-interface language,
/// prompts, document, main frame (which binds the driver), start-up files, then the window is
/// shown maximised with the port state. A failure of the start-up files ends start-up.
/// Every window paints at most once per display frame (shell/paint_pacer.h).

#include <QApplication>
#include <QTranslator>
#include <memory>

class CCorvDoc;
class CMainFrame;
class PaintPacer;
class QtPrompts;

class CCorvaneApp final : public QApplication {
    Q_OBJECT
public:
    CCorvaneApp(int& argc, char** argv);
    ~CCorvaneApp() override;

    /// False when the program cannot start.
    bool InitInstance();

    [[nodiscard]] CCorvDoc* Document() const { return m_document.get(); }
    [[nodiscard]] CMainFrame* Frame() const { return m_frame.get(); }

private:
    /// Shows the main window: beside a column for the gauges on a wide desktop, else maximised.
    void ShowFrame();
    std::unique_ptr<QtPrompts> m_prompts;
    std::unique_ptr<PaintPacer> m_pacer;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_toolkitTranslator;
    std::unique_ptr<CCorvDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};
