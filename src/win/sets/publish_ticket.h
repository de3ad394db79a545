#pragma once
// The order of the writers of the wallpaper: a writer takes a ticket when it starts (a
// command, a follow), and when two meet, the one that started last wins, whichever of them
// gets the set folder's lock first. The tickets of a session live in shared memory while
// any writer holds one, so the order holds across the program, tessera-cli and the watcher.
#include <cstdint>
#include <memory>

#include "win/sets/set_folder.h"

namespace tessera::win {

class PublishTicket {
public:
    // No place in the order: never superseded, and it supersedes nobody.
    PublishTicket() = default;
    // A ticket later than every ticket taken before it in the session.
    static PublishTicket Take();
    // Under the lock: whether a writer that started later has published already.
    bool Superseded(const SetFolderLock& held) const;
    // Under the lock: this writer's wallpaper is the one shown now.
    void MarkPublished(const SetFolderLock& held) const;

private:
    struct Board;
    PublishTicket(std::shared_ptr<Board> board, std::int64_t number)
        : board_(std::move(board)), number_(number) {}

    std::shared_ptr<Board> board_;
    std::int64_t number_ = 0;
};

}  // namespace tessera::win
