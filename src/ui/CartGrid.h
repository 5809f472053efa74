#pragma once

#include <QTableView>

class QLabel;

namespace nuvo {

// The cart grid: an editor still open can be committed before a cart action, and
// an empty cart says so where its rows would be.
class CartGrid : public QTableView {
    Q_OBJECT
public:
    explicit CartGrid(QWidget* parent = nullptr);
    // Hands the open editor's text to the model and closes the editor.
    void commitOpenEditor();
    void showEmptyText(bool empty);
    // Scrolls up and down only: the columns past the tab's edge are not for reading.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_emptyText = nullptr;
    // Shows with the grid until the cart first has lines.
    bool m_emptyTextShown = true;
};

} // namespace nuvo
