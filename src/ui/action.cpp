/*
 * Implements actions and the list that owns them. An action's state setters notify the list's
 * observers, and only on a real change. The list finds actions by id or name, runs their update
 * rules and builds the keyboard accelerator table. Update silences the notices its rules cause and
 * sends one at the end. The accelerator table is built on first use and dropped whenever actions
 * are added.
 */
#include "ui/action.h"

#include <algorithm>
#include <stdexcept>

#include "core/component_names.h"
#include "core/text/translation.h"
#include "ui/handler_depth.h"

namespace tessera::ui {
namespace {

std::wstring KeyName(UINT key) {
    // F1 to F24 are consecutive virtual keys: VK_F1 + 4 gives "F5".
    if (key >= VK_F1 && key <= VK_F24) return L"F" + std::to_wstring(key - VK_F1 + 1);
    // The virtual keys of digits and capital letters equal their character codes, so the key
    // itself is the character.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::wstring(1, static_cast<wchar_t>(key));
    switch (key) {
        case VK_DELETE: return L"Del";
        case VK_INSERT: return L"Ins";
        case VK_RETURN: return L"Enter";
        case VK_ESCAPE: return L"Esc";
        case VK_ADD: return L"Num +";
        case VK_SUBTRACT: return L"Num -";
        // Any other key has no name, so ShortcutText ends in a bare prefix such as "Ctrl+".
        default: return L"";
    }
}

}  // namespace

// Caption and hint are translated once, here; a null pointer gives an empty text.
Action::Action(const ActionSpec& spec, ActionList& list)
    : Component(spec.name, &list),
      spec_(spec),
      list_(list),
      caption_(spec.caption ? Tr(spec.caption) : std::wstring()),
      hint_(spec.hint ? Tr(spec.hint) : std::wstring()),
      enabled_(!(spec.flags & kActionDisabled)),
      checked_((spec.flags & kActionChecked) != 0) {}

void Action::SetCaption(std::wstring caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    list_.NotifyChanged();
}

// Unlike the other setters, this one notifies no observer.
void Action::SetHint(std::wstring hint) {
    hint_ = std::move(hint);
}

std::wstring Action::ShortcutText() const {
    const Shortcut& shortcut = spec_.shortcut;
    if (!shortcut.key) return {};
    std::wstring text;
    // Prefixes come in the order Shift, Ctrl, Alt: FCONTROL | FSHIFT with 'S' gives
    // "Shift+Ctrl+S".
    if (shortcut.modifiers & FSHIFT) text += L"Shift+";
    if (shortcut.modifiers & FCONTROL) text += L"Ctrl+";
    if (shortcut.modifiers & FALT) text += L"Alt+";
    return text + KeyName(shortcut.key);
}

void Action::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    list_.NotifyChanged();
}

void Action::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    // Checking a grouped action clears the rest of its group directly, so the single notice below
    // covers them all; unchecking leaves the group alone.
    if (checked_ && spec_.groupIndex != 0) list_.UncheckGroup(*this);
    list_.NotifyChanged();
}

// A command is a handler of its own, also where a test or another handler runs it
// directly.
bool Action::Execute() {
    if (!Enabled()) return false;
    const HandlerScope scope;
    // A grouped checkable action always becomes checked, as in a radio group, while an ungrouped
    // one toggles. The check changes before onExecute, so the handler sees the new state.
    if (spec_.flags & kActionCheckable) SetChecked(spec_.groupIndex != 0 ? true : !checked_);
    if (onExecute) onExecute();
    return true;
}

ActionList::ActionList(std::wstring name, Component* owner) : Component(std::move(name), owner) {}

void ActionList::Add(std::span<const ActionSpec> specs) {
    for (const ActionSpec& spec : specs) {
        // A zero or repeated id throws. Rows added before it in the same span remain in the list.
        if (!spec.command || FromId(spec.command.Value()))
            throw std::logic_error("a command id is missing or listed twice");
        actions_.push_back(std::make_unique<Action>(spec, *this));
    }
    // Dropped so the next Accelerators call rebuilds the table with the new shortcuts.
    accelerators_.reset();
}

Action& ActionList::operator[](CommandId command) const {
    if (Action* action = FromId(command.Value())) return *action;
    throw std::out_of_range("the command is not in this action list");
}

Action* ActionList::Find(const std::wstring& name) const {
    for (const auto& action : actions_) {
        if (SameComponentName(action->Name(), name)) return action.get();
    }
    return nullptr;
}

Action* ActionList::FromId(UINT id) const {
    for (const auto& action : actions_) {
        if (action->Id() == id) return action.get();
    }
    return nullptr;
}

bool ActionList::ExecuteId(UINT id) {
    Action* action = FromId(id);
    return action && action->Execute();
}

void ActionList::SetBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    NotifyChanged();
}

void ActionList::Update() {
    // Setters called by the rules skip their notices while this is set; observers hear once, after
    // all rules ran.
    updating_ = true;
    for (const auto& action : actions_) {
        if (action->onUpdate) action->onUpdate(*action);
    }
    updating_ = false;
    NotifyChanged();
}

int ActionList::AddObserver(std::function<void()> observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    // Ids start at 1 and only grow, so a removed id is never handed out again.
    return nextObserver_++;
}

void ActionList::RemoveObserver(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void ActionList::NotifyChanged() {
    if (updating_) return;
    for (const auto& observer : observers_) observer.second();
}

void ActionList::UncheckGroup(const Action& checked) {
    for (const auto& action : actions_) {
        if (action.get() != &checked && action->Spec().groupIndex == checked.Spec().groupIndex) {
            // A direct write: no notice per action, because SetChecked sends one afterwards.
            action->checked_ = false;
        }
    }
}

HACCEL ActionList::Accelerators() {
    if (accelerators_) return accelerators_.get();
    std::vector<ACCEL> table;
    for (const auto& action : actions_) {
        const Shortcut& shortcut = action->Spec().shortcut;
        if (!shortcut.key) continue;
        // The command value is the action's id, so a translated shortcut arrives as WM_COMMAND
        // with that command id.
        table.push_back({static_cast<BYTE>(FVIRTKEY | shortcut.modifiers),
                         static_cast<WORD>(shortcut.key), static_cast<WORD>(action->Id())});
    }
    // With no shortcuts the handle stays null, and each later call scans the actions again.
    if (!table.empty())
        accelerators_.reset(CreateAcceleratorTableW(table.data(), static_cast<int>(table.size())));
    return accelerators_.get();
}

}  // namespace tessera::ui
