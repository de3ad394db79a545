#pragma once
// TMyListBoxExStrings: the image list as the strings of the virtual list control. The
// control stores only a row count and selection marks; this list keeps them in step with
// its lines without touching every row, so that lists of 100,000 entries stay instant.
#include <string>
#include <vector>

#include "core/my_wstrings.h"
#include "ui/controls/list_box.h"

namespace tessera::app {

class TMyListBoxExStrings : public TMyWStrings {
public:
    explicit TMyListBoxExStrings(ui::ListBox& listBox);

    Insertion InsertItem(int index, const std::wstring& s, TMyObject* object) override;
    void Clear() override;
    void Delete(int index) override;
    void DeleteRows(const std::vector<int>& rows) override;
    void BeginUpdate() override;
    void EndUpdate() override;

    bool Updating() const { return updating_; }

private:
    void SyncCount();

    ui::ListBox& listBox_;
    bool updating_ = false;
};

}  // namespace tessera::app
