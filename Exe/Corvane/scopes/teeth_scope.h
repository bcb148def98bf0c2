#pragma once
/// CScopetDialog: the live scope of the engine teeth test, one lane per tested sensor showing
/// its on/off level against time. A child of the test dialog, fed from the machine's teeth-test
/// status rather than from data items. Its data set keeps 30000 samples of history in the gauge
/// library; the last 3000 statuses are kept in a ring as they came.
///
/// Ownership: a Qt child of the test dialog; it owns its data set and its page and frees them when
/// it is destroyed. A right click asks the owner to edit the scope (EditRequested). While History
/// is shown the scope is frozen: statuses are neither stored nor pushed. UI thread only.

#include "scopes/teeth_definition.h"
#include "scopes/teeth_status.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QPushButton;
struct CkGraph;
struct CkPage;

class CScopetDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHistoryLength = 30000;
    static constexpr int kRingLength = 3000;
    static constexpr float kNoValue = -65536.0f;
    static constexpr float kSecondsPerSample = 0.1f;

    /// Keeps a copy of the definition and of the status; Build makes the graph.
    CScopetDialog(QWidget* owner, int slot, const TDNBOARD& definition, const TeethTestStatus& status);
    ~CScopetDialog() override;
    CScopetDialog(const CScopetDialog&) = delete;
    CScopetDialog& operator=(const CScopetDialog&) = delete;

    /// Makes the data set, the page and its graph from the definition; false when the gauge
    /// library refused any of them (nothing is left behind then).
    bool Build();
    /// Builds again from an edited definition, in place.
    bool Rebuild(const TDNBOARD& definition);

    /// The status becomes the current one and, unless History is shown, joins the ring.
    void StoreStatus(const TeethTestStatus& status);
    /// One sample of the current levels (nothing while History is shown).
    void Push();
    /// The graph shows what was pushed since the last redraw.
    void Redraw();
    void RestartTimeLabels();

    /// The value text of one channel: empty outside the channel list, "INACTIVE" for the no-value
    /// mark, "ON" for any other non-zero value and "OFF" for zero.
    [[nodiscard]] static QString ValueText(int channelCount, int channel, float value);
    /// The plotted value of each channel for the levels of a status (bit i for channel i).
    [[nodiscard]] static std::vector<float> Plotted(const TDNBOARD& definition, uint32_t levels);

    [[nodiscard]] const TDNBOARD& Definition() const { return m_definition; }
    [[nodiscard]] int ChannelCount() const { return TeethChannelCount(m_definition); }
    [[nodiscard]] bool InHistory() const { return m_inHistory; }
    /// Samples pushed since the scope was built (for the owner's and the tests' checks).
    [[nodiscard]] uint64_t PushedSamples() const { return m_pushed; }
    [[nodiscard]] int StoredStatuses() const { return m_ringWrapped ? kRingLength : m_ringIndex; }
    /// Enters (true) or leaves (false) History; false when the gauge library refused.
    bool ShowHistory(bool on);

signals:
    void EditRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();
    void LayOut();
    friend intptr_t TeethGraphProc(QWidget* window, int message, intptr_t wParam, intptr_t lParam);

    int m_slot;
    TDNBOARD m_definition;
    TeethTestStatus m_status;
    std::array<TeethTestStatus, kRingLength> m_ring{};
    int m_ringIndex = 0;
    bool m_ringWrapped = false;
    int m_dataSet = 0;
    CkPage* m_page = nullptr;
    CkGraph* m_graph = nullptr;
    int m_lanes = 0;
    int m_labels = 0;
    bool m_inHistory = false;
    uint64_t m_pushed = 0;
    QWidget* m_pageHolder = nullptr;
    QPushButton* m_history = nullptr;
};
