#include "win/sets/publish_ticket.h"

#include <windows.h>

#include "win/system/handles.h"

namespace tessera::win {
namespace {

constexpr wchar_t kBoardName[] = L"Local\\TesseraWallpaperWriters";

// The shared memory; the system fills a new mapping with zeros. Numbers, not times: the
// clock can be set back.
struct Counters {
    LONG64 taken;      // the number of the ticket taken last
    LONG64 published;  // the ticket of the wallpaper shown last
};

LONG64 Read(LONG64& counter) {
    return InterlockedCompareExchange64(&counter, 0, 0);
}

}  // namespace

struct PublishTicket::Board {
    UniqueKernelHandle mapping;
    UniqueMappedView view;
    Counters& Counts() const { return *static_cast<Counters*>(view.get()); }
};

// Every ticket holds a mapping of its own: the counters last exactly while some writer
// holds a ticket, and start again from zero when nobody writes.
PublishTicket PublishTicket::Take() {
    auto board = std::make_shared<Board>();
    board->mapping.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            sizeof(Counters), kBoardName));
    if (!board->mapping) return {};
    board->view.reset(
        MapViewOfFile(board->mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Counters)));
    if (!board->view) return {};
    const std::int64_t number = InterlockedIncrement64(&board->Counts().taken);
    return PublishTicket(std::move(board), number);
}

bool PublishTicket::Superseded(const SetFolderLock& /*held*/) const {
    return board_ && Read(board_->Counts().published) > number_;
}

void PublishTicket::MarkPublished(const SetFolderLock& /*held*/) const {
    if (board_) InterlockedExchange64(&board_->Counts().published, number_);
}

}  // namespace tessera::win
