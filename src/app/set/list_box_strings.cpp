#include "app/set/list_box_strings.h"

#include <algorithm>

namespace tessera::app {

TMyListBoxExStrings::TMyListBoxExStrings(ui::ListBox& listBox) : listBox_(listBox) {
    SetCaseSensitive(false);
}

// The row count follows the lines; the view stays on the row it showed at the top.
void TMyListBoxExStrings::SyncCount() {
    if (!listBox_.Handle()) return;
    const int top = listBox_.TopIndex();
    listBox_.SetCount(Count());
    if (Count() > 0) listBox_.SetTopIndex(std::min(top, Count() - 1));
}

Insertion TMyListBoxExStrings::InsertItem(int index, const std::wstring& s, TMyObject* object) {
    const Insertion outcome = TMyWStrings::InsertItem(index, s, object);
    if (!updating_) SyncCount();
    return outcome;
}

void TMyListBoxExStrings::Clear() {
    TMyWStrings::Clear();
    if (!updating_) SyncCount();
}

// The control's row goes too, so that the selection marks below move up with their lines.
void TMyListBoxExStrings::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    TMyWStrings::Delete(index);
    if (listBox_.Handle()) listBox_.DeleteRow(index);
}

// The marks of the rows that stay are carried to their new row numbers; the control then
// gets the new count at once instead of one deletion per row.
void TMyListBoxExStrings::DeleteRows(const std::vector<int>& rows) {
    if (rows.empty()) return;
    std::vector<int> marked;
    if (listBox_.Handle()) {
        std::size_t removedBefore = 0;
        for (int selected : listBox_.SelectedIndices()) {
            while (removedBefore < rows.size() && rows[removedBefore] < selected) ++removedBefore;
            if (removedBefore < rows.size() && rows[removedBefore] == selected) continue;
            marked.push_back(selected - static_cast<int>(removedBefore));
        }
    }
    TMyWStrings::DeleteRows(rows);
    if (!listBox_.Handle()) return;
    listBox_.ClearSelection();
    SyncCount();
    for (int row : marked) listBox_.Select(row);
}

// While the mark is set the control draws nothing.
void TMyListBoxExStrings::BeginUpdate() {
    TMyWStrings::BeginUpdate();
    if (updating_) return;
    updating_ = true;
    if (listBox_.Handle()) listBox_.SuspendRedraw();
}

// Only the outermost EndUpdate ends the mark: the focus stays on its row number.
void TMyListBoxExStrings::EndUpdate() {
    TMyWStrings::EndUpdate();
    if (!updating_ || UpdateCount() > 0) return;
    updating_ = false;
    if (!listBox_.Handle()) return;
    const int caret = listBox_.Caret();
    SyncCount();
    if (caret >= 0 && caret < Count()) listBox_.SetCaret(caret);
    listBox_.ResumeRedraw();
}

}  // namespace tessera::app
