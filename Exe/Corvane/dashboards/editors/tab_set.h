#pragma once
/// TabSet: the tabs of an editor's LEDs or variables, one per entry labelled with a word and
/// the entry's number from 1, the list of their count, and a right-click menu on a tab that
/// inserts an entry before or behind it or suppresses it. The set only reports what the user
/// asked; the editor changes its entries and then shows the new count. The menu goes through
/// the prompts. UI thread only.

#include <QWidget>

class CountList;
class QLabel;
class QTabBar;

/// The texts of a tab set: the tab word, the count list's label and the three menu entries.
struct TabSetTexts {
    int tabWord;
    int countLabel;
    int insertBefore;
    int insertBehind;
    int suppress;
};

class TabSet : public QWidget {
    Q_OBJECT
public:
    /// Entries 1 to `maximum`.
    TabSet(const TabSetTexts& texts, int maximum, QWidget* parent);

    /// Rebuilds the tabs for `count` entries, selects `current` and the count in the list.
    void Show(int count, int current);
    [[nodiscard]] int Current() const;
    [[nodiscard]] QTabBar* Tabs() const { return m_tabs; }
    [[nodiscard]] CountList* Counts() const { return m_counts; }
    /// Opens the tab's menu as a right click on tab `tab` does (nothing off the tabs).
    void OpenMenu(int tab);

signals:
    void CurrentChosen(int index);
    /// Insert a new entry at `position` (before the tab, or behind it: the tab's index + 1).
    void InsertChosen(int position);
    void SuppressChosen(int index);
    void CountChosen(int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabSetTexts m_texts;
    int m_maximum;
    QTabBar* m_tabs;
    CountList* m_counts;
    QLabel* m_countLabel;
};
