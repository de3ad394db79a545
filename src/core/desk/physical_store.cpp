/*
 * Keeps each monitor's physical description under its identity key and moves these descriptions to
 * and from INI sections named "PHYSICAL_" followed by the key. Load reads each matching section
 * field by field and drops any value that fails to parse or lies outside its range. Save writes
 * the same fields at four decimals. AssembleDesk combines the stored entries with sizes taken from
 * the EDID or the nominal density, and falls back to WindowsArrangement for positions unless every
 * monitor has a stored place.
 */
#include "core/desk/physical_store.h"

#include <algorithm>

#include "core/desk/millimetres.h"

namespace tessera {
namespace {

constexpr std::wstring_view kSectionPrefix = L"PHYSICAL_";
// Ten-thousandths of a millimetre: a desk read back draws the same pixels as the one kept.
constexpr int kStoredDecimals = 4;

std::optional<double> ReadMm(TMyIniFile& file, const std::wstring& section, const wchar_t* key,
                             bool (*valid)(double)) {
    const std::optional<double> mm = ParseMm(file.ReadString(section, key, L""));
    // A missing key reads as empty text, which ParseMm refuses, so an absent value and an invalid
    // one look the same to callers.
    return mm && valid(*mm) ? mm : std::nullopt;
}

StoredPhysical ReadSection(TMyIniFile& file, const std::wstring& section) {
    StoredPhysical stored;
    const auto width = ReadMm(file, section, L"ScreenWidth", IsValidScreenMm);
    const auto height = ReadMm(file, section, L"ScreenHeight", IsValidScreenMm);
    // Width and height are kept only as a pair; one of them alone leaves the screen unset, and
    // AssembleDesk then uses the reported size.
    if (width && height) stored.screen = MmSize{*width, *height};
    // A missing or invalid frame edge becomes 0, whereas the screen size and the place stay unset.
    stored.bezel = {ReadMm(file, section, L"BezelLeft", IsValidBezelMm).value_or(0),
                    ReadMm(file, section, L"BezelTop", IsValidBezelMm).value_or(0),
                    ReadMm(file, section, L"BezelRight", IsValidBezelMm).value_or(0),
                    ReadMm(file, section, L"BezelBottom", IsValidBezelMm).value_or(0)};
    const auto x = ReadMm(file, section, L"DeskX", IsValidDeskMm);
    const auto y = ReadMm(file, section, L"DeskY", IsValidDeskMm);
    if (x && y) stored.desk = MmPoint{*x, *y};
    return stored;
}

bool HasPrefix(const std::wstring& section) {
    if (section.size() <= kSectionPrefix.size()) return false;
    // The prefix is upper case, and lower-case ASCII letters in the section name are raised to
    // match it, so "physical_A" also matches. The length test above ensures the remaining key is
    // not empty.
    return std::equal(
        kSectionPrefix.begin(), kSectionPrefix.end(), section.begin(),
        [](wchar_t a, wchar_t b) { return a == (b >= L'a' && b <= L'z' ? b - 32 : b); });
}

}  // namespace

void PhysicalStore::Load(TMyIniFile& file) {
    TMyWStrings sections;
    file.ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i) {
        const std::wstring& section = sections.Get(i);
        if (HasPrefix(section))
            stored_[section.substr(kSectionPrefix.size())] = ReadSection(file, section);
    }
}

void PhysicalStore::Save(TMyIniFile& file) const {
    for (const auto& [key, stored] : stored_) {
        const std::wstring section = std::wstring(kSectionPrefix) + key;
        const auto write = [&](const wchar_t* name, double mm) {
            // Four places instead of FormatMm's default of two, so a value read back matches the
            // stored one closely.
            file.WriteString(section, name, FormatMm(mm, kStoredDecimals));
        };
        // An unset screen or place writes nothing, so reading the file back leaves it unset again.
        if (stored.screen) {
            write(L"ScreenWidth", stored.screen->width);
            write(L"ScreenHeight", stored.screen->height);
        }
        write(L"BezelLeft", stored.bezel.left);
        write(L"BezelTop", stored.bezel.top);
        write(L"BezelRight", stored.bezel.right);
        write(L"BezelBottom", stored.bezel.bottom);
        if (stored.desk) {
            write(L"DeskX", stored.desk->x);
            write(L"DeskY", stored.desk->y);
        }
    }
}

const StoredPhysical* PhysicalStore::Find(const std::wstring& key) const {
    const auto found = stored_.find(key);
    return found == stored_.end() ? nullptr : &found->second;
}

void PhysicalStore::Set(const std::wstring& key, const PhysicalMonitor& monitor) {
    // Set marks both the size and the place as present, so the monitor afterwards counts as placed
    // for PlacesEveryMonitor.
    stored_[key] = {.screen = monitor.screen, .bezel = monitor.bezel, .desk = monitor.desk};
}

MmSize ReportedScreenSize(const MonitorIdentity& identity) {
    const Size pixels{identity.bounds.Width(), identity.bounds.Height()};
    if (identity.edid && identity.edid->screenSize) {
        // The EDID size is turned to match portrait pixels: 600x340 mm on 1080x1920 pixels becomes
        // 340x600.
        const MmSize size = OrientedLike(*identity.edid->screenSize, pixels);
        if (IsValidScreenMm(size.width) && IsValidScreenMm(size.height)) return size;
    }
    const MmSize nominal = NominalScreenSize(pixels);
    // The nominal size is clamped into the valid range, so a monitor with zero pixels gets 10x10
    // mm and still passes IsValid.
    return {std::clamp(nominal.width, kMinScreenMm, kMaxScreenMm),
            std::clamp(nominal.height, kMinScreenMm, kMaxScreenMm)};
}

bool PlacesEveryMonitor(std::span<const MonitorIdentity> identities, const PhysicalStore& store) {
    // An empty list does not count as placed; AssembleDesk then calls WindowsArrangement, which
    // returns no positions for no monitors.
    return !identities.empty() &&
           std::all_of(identities.begin(), identities.end(), [&](const MonitorIdentity& m) {
               const StoredPhysical* stored = store.Find(m.key);
               return stored && stored->desk;
           });
}

// Positions only make sense together: one monitor without a stored place (a new one, or
// one seen under another identity) puts the whole desk back into the Windows arrangement.
PhysicalDesk AssembleDesk(std::span<const MonitorIdentity> identities, const PhysicalStore& store) {
    PhysicalDesk desk;
    std::vector<Rect> bounds;
    std::vector<MmSize> screens;
    std::vector<Bezel> bezels;
    for (const MonitorIdentity& identity : identities) {
        const StoredPhysical* stored = store.Find(identity.key);
        PhysicalMonitor monitor;
        // A stored size wins over the reported one; stored frames are kept even when the positions
        // are replaced below.
        monitor.screen = stored && stored->screen ? *stored->screen : ReportedScreenSize(identity);
        if (stored) monitor.bezel = stored->bezel;
        if (stored && stored->desk) monitor.desk = *stored->desk;
        desk.push_back(monitor);
        bounds.push_back(identity.bounds);
        screens.push_back(monitor.screen);
        bezels.push_back(monitor.bezel);
    }
    // The vectors are filled for every monitor before this test because WindowsArrangement needs
    // all of them, stored sizes and frames included.
    if (PlacesEveryMonitor(identities, store)) return desk;
    const std::vector<MmPoint> arranged = WindowsArrangement(bounds, screens, bezels);
    for (std::size_t i = 0; i < desk.size(); ++i) desk[i].desk = arranged[i];
    return desk;
}

}  // namespace tessera
