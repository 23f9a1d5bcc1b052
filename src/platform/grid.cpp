/*
 * A read-only table whose row 0 and column 0 hold headings, addressed by row and column with sizes
 * given in twips. Cells are made only when first written through cell(), which gives each its
 * heading or plain colours; every text written to row 0 or column 0 is also copied into the header
 * sections. With headings fixed, Qt's own headers are shown and row 0 and column 0 are hidden, so
 * the headers stand in for them and the corner button is painted with the text of cell (0,0).
 * Sizes set in twips are remembered per index and read back as set while the pixels still match.
 */
#include "platform/grid.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace {
// The colours a cell gets when it is made, and what the colour getters report for a cell that has
// no item yet.
const QColor kHeadingBack(0xE8, 0xE8, 0xE8);
const QColor kCellBack(Qt::white);
const QColor kText(Qt::black);
} // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Focus comes by Tab only, not by a click.
    setFocusPolicy(Qt::TabFocus);
    // A read-only grid is read with the arrow keys; Tab moves on to the next control.
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Pixel sizes for sections no twips size has been set for.
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setDefaultSectionSize(64);
}

void Grid::setRows(int rows)
{
    setRowCount(std::max(0, rows));
    // A row that is added again later starts with no remembered height.
    m_rowTwips.removeIf([this](auto it) { return it.key() >= rowCount(); });
    // New heading cells get their look, and row 0 is hidden again if the grid had no rows when the
    // headings were fixed.
    styleHeadings();
    placeHeadings();
}

void Grid::setCols(int cols)
{
    setColumnCount(std::max(0, cols));
    m_colTwips.removeIf([this](auto it) { return it.key() >= columnCount(); });
    styleHeadings();
    placeHeadings();
}

void Grid::setHeadingsFixed(bool fixed)
{
    m_headingsFixed = fixed;
    horizontalHeader()->setVisible(fixed);
    verticalHeader()->setVisible(fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The corner above the row headings shows the heading of column 0.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);
    placeHeadings();
}

void Grid::placeHeadings()
{
    // Unfixing shows row 0 and column 0 again.
    if (rowCount() > 0)
        setRowHidden(0, m_headingsFixed);
    if (columnCount() > 0) {
        setColumnHidden(0, m_headingsFixed);
        // The row headings are as wide as column 0 was set, and wider where a heading needs it.
        if (m_headingsFixed)
            verticalHeader()->setMinimumWidth(twipsToPixels(m_colTwips.value(0, 0)));
    }
    viewport()->update();
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    // The corner is drawn as one lone header section holding cell (0,0)'s text; returning true
    // keeps the button's own painting from running.
    if (m_headingsFixed && corner && event->type() == QEvent::Paint) {
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.textAlignment = Qt::AlignCenter;
        option.text = textMatrix(0, 0);
        QPainter painter(corner);
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void Grid::styleHeadings()
{
    // Heading cells carry their look from the start, before any text is written to them.
    for (int c = 0; c < columnCount(); ++c)
        cell(0, c);
    for (int r = 1; r < rowCount(); ++r)
        cell(r, 0);
}

QTableWidgetItem* Grid::cell(int row, int col)
{
    // QTableWidget ignores an item set outside its rows and columns and never owns it.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        // Only enabled: the item can be neither selected nor edited.
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(isHeading(row, col) ? kHeadingBack : kCellBack);
        it->setForeground(kText);
        setItem(row, col, it);
    }
    return it;
}

void Grid::setTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* it = cell(row, col);
    // A text for a cell outside the grid is dropped.
    if (!it)
        return;
    it->setText(text);
    // The hidden header sections are what a screen reader names a cell's heading by.
    if (row == 0)
        setHeaderText(Qt::Horizontal, col, text);
    if (col == 0)
        setHeaderText(Qt::Vertical, row, text);
    // The corner shows (0,0)'s text, so it must repaint when that text changes.
    if (row == 0 && col == 0 && m_headingsFixed)
        if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
}

void Grid::setHeaderText(Qt::Orientation orientation, int section, const QString& text)
{
    QTableWidgetItem* header =
        orientation == Qt::Horizontal ? horizontalHeaderItem(section) : verticalHeaderItem(section);
    if (!header) {
        // Header items exist only once a heading text has been written.
        header = new QTableWidgetItem;
        if (orientation == Qt::Horizontal)
            setHorizontalHeaderItem(section, header);
        else
            setVerticalHeaderItem(section, header);
    }
    header->setText(text);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab leaves the grid as well, as it leaves any other control that takes Tab itself.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+Shift+Tab may arrive as Backtab or as Tab with Shift; either moves back, while
        // Ctrl+Tab alone moves forward.
        const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        focusNextPrevChild(!back);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

QString Grid::textMatrix(int row, int col) const
{
    // item() rather than cell(), so reading never creates a cell; out of range reads as empty.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void Grid::setCellForeColor(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* it = cell(row, col))
        it->setForeground(color);
}

void Grid::setCellBackColor(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* it = cell(row, col))
        it->setBackground(color);
}

QColor Grid::cellForeColor(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->foreground().color() : kText;
}

QColor Grid::cellBackColor(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    if (it)
        return it->background().color();
    return isHeading(row, col) ? kHeadingBack : kCellBack;
}

void Grid::setCellCentered(int row, int col)
{
    if (QTableWidgetItem* it = cell(row, col))
        it->setTextAlignment(Qt::AlignCenter);
}

bool Grid::isCellCentered(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    // True only for exactly AlignCenter, as setCellCentered sets it.
    return it && Qt::Alignment(it->textAlignment()) == Qt::AlignCenter;
}

void Grid::setColWidthTwips(int col, int twips)
{
    if (col < 0 || col >= columnCount())
        return;
    // A negative width is stored as 0.
    twips = std::max(0, twips);
    setColumnWidth(col, twipsToPixels(twips));
    m_colTwips.insert(col, twips);
    // Column 0's width sets how wide the row headings are at least.
    if (col == 0)
        placeHeadings();
}

int Grid::colWidthTwips(int col) const
{
    const auto it = m_colTwips.constFind(col);
    // A width changed in pixels since (a section resized by Qt) reads as those pixels; a hidden
    // column keeps the width it was set to.
    if (it != m_colTwips.cend() && (twipsToPixels(*it) == columnWidth(col) || isColumnHidden(col)))
        return *it;
    return int(pixelsToTwips(columnWidth(col)));
}

void Grid::setRowHeightTwips(int row, int twips)
{
    if (row < 0 || row >= rowCount())
        return;
    twips = std::max(0, twips);
    setRowHeight(row, twipsToPixels(twips));
    m_rowTwips.insert(row, twips);
}

int Grid::rowHeightTwips(int row) const
{
    const auto it = m_rowTwips.constFind(row);
    if (it != m_rowTwips.cend() && twipsToPixels(*it) == rowHeight(row))
        return *it;
    return int(pixelsToTwips(rowHeight(row)));
}

void Grid::setGridFontName(const QString& name)
{
    // Only the family changes; size and style stay as they were.
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}
