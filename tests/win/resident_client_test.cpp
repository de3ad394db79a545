// A command line asks the running resident: the request reaches it, the answer comes back
// at once or after the work, and nothing hangs when the resident ends or stays silent.
#include <gtest/gtest.h>

#include <thread>

#include "support/message_window.h"
#include "support/watcher_lock.h"
#include "win/resident/reply_window.h"
#include "win/resident/resident_client.h"
#include "win/resident/resident_loop.h"
#include "win/resident/resident_window.h"
#include "win/system/handles.h"

namespace tessera::win {
namespace {

// A resident on a thread of its own, as in another process: "status" is answered at once,
// "next" after the request returned, "pause" never; "quit" ends it without an answer.
class Resident {
public:
    Resident() : later_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
        thread_ = std::thread([this] { Run(); });
        WaitForSingleObject(ready_.get(), INFINITE);
    }
    ~Resident() {
        if (thread_.joinable()) {
            PostMessageW(FindWindowW(ResidentWindow::kClassName, nullptr), WM_CLOSE, 0, 0);
            thread_.join();
        }
    }
    void Join() { thread_.join(); }
    std::vector<ResidentRequest> requests;  // read after the thread ended or answered

private:
    void Run() {
        ResidentWindow window(10);
        window.onEnd = [] { PostQuitMessage(0); };
        window.onRequest = [&](const ResidentRequest& request, ResidentReply reply) {
            requests.push_back(request);
            if (request.command == L"status") reply.Send({0, L"実行中\n"});
            if (request.command == L"next") {
                pending_.emplace(reply);
                SetEvent(later_.get());
            }
            if (request.command == L"quit") PostQuitMessage(0);
        };
        SetEvent(ready_.get());
        RunResidentLoop({{later_.get(), [&] {
                              pending_->Send({1, L"読めない画像を飛ばしました\n"});
                              pending_.reset();
                          }}});
    }

    UniqueKernelHandle ready_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    UniqueKernelHandle later_;
    std::optional<ResidentReply> pending_;
    std::thread thread_;
};

constexpr DWORD kPatient = 60'000;

TEST(ResidentClient, NoResidentNoAnswer) {
    const testing::WatcherTestLock lock;
    EXPECT_FALSE(ResidentRuns());
    EXPECT_FALSE(AskResident({L"status"}, kPatient));
}

TEST(ResidentClient, AnswersAtOnceOrWhenTheWorkIsDone) {
    const testing::WatcherTestLock lock;
    Resident resident;
    EXPECT_TRUE(ResidentRuns());
    EXPECT_EQ(AskResident({L"status"}, kPatient), (ResidentAnswer{0, L"実行中\n"}));
    EXPECT_EQ(AskResident({L"next", 1}, kPatient),
              (ResidentAnswer{1, L"読めない画像を飛ばしました\n"}));
    EXPECT_EQ(resident.requests, (std::vector<ResidentRequest>{{L"status", -1}, {L"next", 1}}));
}

// A silent resident costs the asker its time-out; one that ends, nothing more (a hang here
// fails the test by CTest's time-out).
TEST(ResidentClient, GivesUpOnASilentOrEndedResident) {
    const testing::WatcherTestLock lock;
    Resident resident;
    EXPECT_FALSE(AskResident({L"pause"}, 200));
    EXPECT_FALSE(AskResident({L"quit"}, INFINITE));
    resident.Join();
    EXPECT_FALSE(ResidentRuns());
}

// Any program can send WM_COPYDATA: only a well-formed request of the resident's tag gets in.
TEST(ResidentClient, RefusesWhatIsNoRequest) {
    const testing::WatcherTestLock lock;
    ResidentWindow window(10);
    int taken = 0;
    window.onRequest = [&](const ResidentRequest&, ResidentReply) { ++taken; };
    const auto send = [&](ULONG_PTR tag, std::wstring text, DWORD extraBytes = 0) {
        COPYDATASTRUCT data{tag, static_cast<DWORD>(text.size() * sizeof(wchar_t) + extraBytes),
                            text.data()};
        return SendMessageW(window.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    };
    EXPECT_EQ(send(kResidentRequestTag, L"next\n-1"), kRequestTaken);
    EXPECT_EQ(send(kResidentAnswerTag, L"next\n-1"), 0);
    EXPECT_EQ(send(kResidentRequestTag, L"format c:\n-1"), 0);
    EXPECT_EQ(send(kResidentRequestTag, L"next\n99999"), 0);
    EXPECT_EQ(send(kResidentRequestTag, L"next"), 0);
    EXPECT_EQ(send(kResidentRequestTag, L"next\n-1", 1), 0);  // half a character
    EXPECT_EQ(send(kResidentRequestTag, std::wstring(kMaxMessageChars + 1, L'x')), 0);
    EXPECT_EQ(taken, 1);
}

// The resident answers only to a reply window, never to whatever window a sender named.
TEST(ResidentClient, AnswersGoToReplyWindowsOnly) {
    int copies = 0;
    testing::MessageWindow other([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_COPYDATA) return std::nullopt;
        ++copies;
        return kRequestTaken;
    });
    ResidentWindow window(10);
    EXPECT_FALSE(ResidentReply(window.Handle(), other.Handle()).Send({0, L""}));
    EXPECT_EQ(copies, 0);
    const ReplyWindow reply;
    EXPECT_TRUE(ResidentReply(window.Handle(), reply.Handle()).Send({2, L"a\nb"}));
    EXPECT_FALSE(ResidentReply(window.Handle(), reply.Handle()).Send({0, L"second"}));
    EXPECT_EQ(reply.Answer(), (ResidentAnswer{2, L"a\nb"}));
}

TEST(ResidentRequests, TextsReadBackAndStrangersAreRefused) {
    for (const ResidentRequest& request :
         {ResidentRequest{L"next", -1}, ResidentRequest{L"previous", 2},
          ResidentRequest{L"quit", 0}})
        EXPECT_EQ(ParseRequest(RequestText(request)), request);
    const ResidentAnswer answer{3, L"複数行\nの答え\n"};
    EXPECT_EQ(ParseAnswer(AnswerText(answer)), answer);
    for (const wchar_t* bad : {L"", L"next", L"next\n", L"next\n-2", L"next\n1.5", L"Next\n1"})
        EXPECT_FALSE(ParseRequest(bad)) << bad;
    for (const wchar_t* bad : {L"", L"0", L"-1\nx", L"x\ny"}) EXPECT_FALSE(ParseAnswer(bad)) << bad;
}

}  // namespace
}  // namespace tessera::win
