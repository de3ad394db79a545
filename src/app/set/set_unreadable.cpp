// The selection page's answer to an entry that cannot be opened.
#include "app/set_page.h"
#include "core/text/translation.h"
#include "win/system/prompts.h"

namespace tessera::app {

// A file that exists but is no picture this computer reads is drawn like a missing one,
// and the reason stays in the status bar after the message is gone.
void TApp_TOOLWallpaperSet::ReportUnreadable(const std::wstring& entry,
                                             const win::LoadResult& read) {
    const std::wstring reason = win::LoadFailureReason(read);
    if (read.status != win::LoadStatus::Missing) unreadable_.Mark(entry, reason);
    if (Status()) Status()->SetHint(entry + L": " + reason);
    win::ShowInfo(Tr(L"%1\rは開けません\r%2", entry, reason));
}

}  // namespace tessera::app
