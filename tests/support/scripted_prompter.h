#pragma once
// A prompter for tests: records every box and answers the questions from a script; an
// MB_OK box is answered IDOK without using the script, and when the script is used up a
// question gets its safe answer (IDNO or IDCANCEL).
#include <windows.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "win/system/prompts.h"

namespace tessera::testing {

class ScriptedPrompter : public win::Prompter {
public:
    explicit ScriptedPrompter(std::initializer_list<int> answers = {}) : answers_(answers) {}
    void Answer(int id) { answers_.push_back(id); }
    int Show(const win::PromptRequest& request) override;
    const std::vector<win::PromptRequest>& Shown() const { return shown_; }
    std::size_t Unanswered() const { return answers_.size(); }
    // Runs while a box is "open": after it was recorded, before it is answered.
    std::function<void(const win::PromptRequest&)> onShow;

private:
    std::deque<int> answers_;
    std::vector<win::PromptRequest> shown_;
};

}  // namespace tessera::testing
