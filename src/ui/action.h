#pragma once
// Commands declared once, as data: each page lists its commands in an enum whose values are
// the command ids, and one table row per command gives its name, caption, hint, image and
// shortcut. Menus, tool bar buttons and pop-up menus point at a command by its enum value;
// an action's state (enabled, checked) lives only here.
#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/component.h"
#include "win/system/handles.h"

namespace tessera::ui {

// The id of a command: made only from a value of a command enum, so that a table or a
// binding cannot name a command that does not exist.
class CommandId {
public:
    constexpr CommandId() = default;
    template <typename Command>
    requires std::is_enum_v<Command>
    constexpr CommandId(Command command) : value_(static_cast<UINT>(command)) {}
    constexpr UINT Value() const { return value_; }
    constexpr explicit operator bool() const { return value_ != 0; }
    friend constexpr bool operator==(CommandId, CommandId) = default;

private:
    UINT value_ = 0;
};

// The index of an image in the tool bars' strip: made only from a value of an image enum,
// so a table cannot name an image that does not exist. None by default.
class ImageIndex {
public:
    constexpr ImageIndex() = default;
    template <typename Image>
    requires std::is_enum_v<Image>
    constexpr ImageIndex(Image image) : value_(static_cast<int>(image)) {}
    constexpr int Value() const { return value_; }
    constexpr explicit operator bool() const { return value_ >= 0; }

private:
    int value_ = -1;
};

enum ActionFlag : unsigned {
    kActionCheckable = 1,  // toggles its check mark when executed
    kActionChecked = 2,    // checked at start
    kActionDisabled = 4,   // disabled at start
    kActionWhileBusy = 8,  // stays usable while long work holds the window (ui/long_work.h)
};

struct Shortcut {
    UINT key = 0;        // virtual key, 0 for none
    BYTE modifiers = 0;  // FALT, FCONTROL, FSHIFT
};

struct ActionSpec {
    CommandId command;
    const wchar_t* name = L"";  // the component name (Action_FileOpenBmp)
    // Written in Japanese with TrLater; the action looks them up with Tr when it is made.
    const wchar_t* caption = L"";
    const wchar_t* hint = L"";
    ImageIndex imageIndex;
    Shortcut shortcut;
    int groupIndex = 0;  // radio group: checking one unchecks the others
    unsigned flags = 0;
};

// True when the rows hold exactly the commands first ... end - 1, one row each, in enum
// order; pages check their tables with it at compile time.
template <typename Command>
constexpr bool CoversCommands(std::span<const ActionSpec> rows, Command first, Command end) {
    UINT expected = static_cast<UINT>(first);
    for (const ActionSpec& row : rows) {
        if (row.command.Value() != expected++) return false;
    }
    return expected == static_cast<UINT>(end);
}

class ActionList;

class Action : public Component {
public:
    Action(const ActionSpec& spec, ActionList& list);

    const ActionSpec& Spec() const { return spec_; }
    UINT Id() const { return spec_.command.Value(); }
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption);
    const std::wstring& Hint() const { return hint_; }
    void SetHint(std::wstring hint);
    std::wstring ShortcutText() const;
    // The action's own state, and off while its list is busy unless it runs while busy.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // Runs the handler when enabled; returns whether it ran.
    bool Execute();
    std::function<void()> onExecute;
    // The rule that computes the state; run by ActionList::Update.
    std::function<void(Action&)> onUpdate;

private:
    friend class ActionList;
    ActionSpec spec_;
    ActionList& list_;
    std::wstring caption_;
    std::wstring hint_;
    bool enabled_;
    bool checked_;
};

class ActionList : public Component {
public:
    ActionList(std::wstring name, Component* owner);

    // Appends the actions of a table; a command id may appear only once in the list.
    void Add(std::span<const ActionSpec> specs);
    // The action of a command; throws std::out_of_range for a command not in the list.
    Action& operator[](CommandId command) const;
    Action* FromId(UINT id) const;
    // By component name, for settings and tests; code refers to commands by their enum.
    Action* Find(const std::wstring& name) const;
    const std::vector<std::unique_ptr<Action>>& Actions() const { return actions_; }
    bool ExecuteId(UINT id);

    // Runs every update rule; observers then bring menus and tool bars in step.
    void Update();
    // While busy only the actions flagged kActionWhileBusy are enabled.
    void SetBusy(bool busy);
    bool Busy() const { return busy_; }
    // Observers are told of every state change; the id removes one again.
    int AddObserver(std::function<void()> observer);
    void RemoveObserver(int id);
    void NotifyChanged();

    // The keyboard shortcuts of the actions; translated before dispatch.
    HACCEL Accelerators();

private:
    friend class Action;
    void UncheckGroup(const Action& checked);

    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<std::pair<int, std::function<void()>>> observers_;
    int nextObserver_ = 1;
    win::UniqueAccelerators accelerators_;
    bool updating_ = false;
    bool busy_ = false;
};

inline bool Action::Enabled() const {
    return enabled_ && (!list_.Busy() || (spec_.flags & kActionWhileBusy));
}

}  // namespace tessera::ui
