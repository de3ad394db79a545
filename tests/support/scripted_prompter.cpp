/*
 * Answers each box, after recording it, from the front of the script or with a safe answer.
 */
#include "support/scripted_prompter.h"

namespace tessera::testing {
namespace {

// Any other box type, MB_OKCANCEL for example, is answered IDOK.
int SafeAnswer(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_YESNO: return IDNO;
        case MB_YESNOCANCEL: return IDCANCEL;
        default: return IDOK;
    }
}

}  // namespace

int ScriptedPrompter::Show(const win::PromptRequest& request) {
    shown_.push_back(request);
    if (onShow) onShow(request);
    // An MB_OK box never consumes a scripted answer, so the script holds answers only for
    // questions.
    if ((request.style & MB_TYPEMASK) == MB_OK || answers_.empty())
        return SafeAnswer(request.style);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace tessera::testing
