/*
 * Tests TMyWStrings, a list of text lines with optional attached objects: splitting text into
 * lines and finding its break style, index operations that clamp or ignore bad indices, change
 * notifications inside update brackets, stable and path-aware sorting, name lookup, duplicate
 * policies in sorted lists, failed insertions and object ownership. FailingCollation replaces the
 * process-wide collation while it lives, so insertions that compare lines fail in a controlled
 * way. Tracked counts destructions through a shared integer, which lets a test see when the list
 * destroys an object.
 */
#include "core/my_wstrings.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/line_text.h"
#include "core/text_compare.h"
#include "support/list_lines.h"

namespace tessera {
namespace {

using testing::Fill;
using testing::Lines;

// A collation that fails the way the system's can, for the length of a test.
class FailingCollation final : public TextCollation {
public:
    // The constructor installs this object through SetTextCollation and keeps the one it replaced,
    // so the destructor can put it back. Each instance must therefore be destroyed before the test
    // ends, or later tests would compare through it.
    explicit FailingCollation(std::exception_ptr failure)
        : failure_(std::move(failure)), previous_(SetTextCollation(this)) {}
    ~FailingCollation() override { SetTextCollation(previous_); }
    // Every comparison throws the stored exception. UpperCase returns the text unchanged, so only
    // operations that compare lines fail.
    int Compare(std::wstring_view, std::wstring_view, unsigned) const override {
        std::rethrow_exception(failure_);
    }
    std::wstring UpperCase(std::wstring_view text) const override { return std::wstring(text); }

private:
    std::exception_ptr failure_;
    const TextCollation* previous_;
};

// The referenced counter must outlive every Tracked that points at it.
class Tracked : public TMyObject {
public:
    explicit Tracked(int& destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++destroyed_; }

private:
    int& destroyed_;
};

TEST(MyWStringsTest, AddTextSplitsLinesAndFindsTheBreakStyle) {
    struct Case {
        std::wstring text;
        std::vector<std::wstring> lines;
        LineBreakStyle style;
    };
    // Every case starts from lbCr, so the expected style is what AddText found. With no break at
    // all the style becomes lbCrLf. When breaks of different kinds are mixed ("a\n\rb",
    // "a\r\nb\nc"), the result is also lbCrLf. A trailing break adds no empty final line.
    const Case cases[] = {
        {L"a\r\nb", {L"a", L"b"}, lbCrLf},
        {L"a\rb\r", {L"a", L"b"}, lbCr},
        {L"a\n\rb", {L"a", L"", L"b"}, lbCrLf},
        {L"a\nb\n", {L"a", L"b"}, lbLf},
        {L"", {}, lbCrLf},
        {L"\r\n\r\n", {L"", L""}, lbCrLf},
        {L"one", {L"one"}, lbCrLf},
        {L"a\r\nb\nc", {L"a", L"b", L"c"}, lbCrLf},
        {std::wstring(L"a\nb\0c\nd", 7), {L"a", L"b"}, lbLf},  // text ends at U+0000
    };
    for (const auto& c : cases) {
        TMyWStrings list;
        list.SetLineBreak(lbCr);
        list.AddText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << ::testing::PrintToString(c.text);
        EXPECT_EQ(list.LineBreak(), c.style) << ::testing::PrintToString(c.text);
    }
}

TEST(MyWStringsTest, GetTextEndsEveryLineWithTheBreak) {
    TMyWStrings list;
    EXPECT_EQ(list.GetText(), L"");
    Fill(list, {L"a", L"b"});
    EXPECT_EQ(list.GetText(), L"a\r\nb\r\n");
    list.SetLineBreak(lbLf);
    EXPECT_EQ(list.GetText(), L"a\nb\n");
    list.SetLineBreak(lbCr);
    EXPECT_EQ(list.GetText(), L"a\rb\r");
    // SetText replaces the lines and adopts the style found by the split: "x\ny" gives lbLf, and
    // GetText then ends each line with "\n".
    list.SetText(L"x\ny");
    EXPECT_EQ(list.GetText(), L"x\ny\n");  // the style found by the split
}

TEST(MyWStringsTest, IndexOperationsIgnoreIndicesOutOfRange) {
    TMyWStrings list;
    Fill(list, {L"a", L"b"});
    EXPECT_EQ(list.Get(-1), L"");
    EXPECT_EQ(list.Get(2), L"");
    list.Put(5, L"x");
    list.Delete(-1);
    list.Delete(2);
    list.Exchange(0, 7);
    list.Move(0, 9);
    // The range -5..99 is clamped to the whole list, and the negated comparison reverses it to b,
    // a.
    list.SortRange(-5, 99, [](const TMyWStrings& l, int a, int b) {
        return -l.CompareStrings(l.At(a), l.At(b));
    });
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"b", L"a"}));
    EXPECT_EQ(list.GetObject(3), nullptr);
    // Insert clamps its index: -4 becomes 0 and 100 becomes the end.
    list.Insert(-4, L"first");
    list.Insert(100, L"last");
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"first", L"b", L"a", L"last"}));
}

TEST(MyWStringsTest, MoveExchangeAndInsertStringsKeepOrder) {
    TMyWStrings list, other;
    Fill(list, {L"a", L"b", L"c", L"d"});
    // Move removes the line first and then inserts it at the target: a leaves index 0, giving b c
    // d, and goes in at 2, giving b c a d.
    list.Move(0, 2);
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"b", L"c", L"a", L"d"}));
    list.Exchange(0, 3);
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"d", L"c", L"a", L"b"}));
    Fill(other, {L"x", L"y"});
    list.InsertStrings(1, other);
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"d", L"x", L"y", L"c", L"a", L"b"}));
    // Inserting the list into itself doubles it from 6 to 12 lines. The copy starts at 6, so
    // Get(6) is its first line, "d".
    list.InsertStrings(99, list);  // itself, at the clamped end
    EXPECT_EQ(list.Count(), 12);
    EXPECT_EQ(list.Get(6), L"d");
}

TEST(MyWStringsTest, OnChangeFiresPerChangeAndBulkOperationsBracketUpdates) {
    TMyWStrings list;
    int changes = 0, maxNesting = 0;
    list.SetOnChange([&](TMyWStrings& l) {
        ++changes;
        maxNesting = std::max(maxNesting, l.UpdateCount());
    });
    list.AddText(L"a\nb\nc");
    // Each of the three lines fires its own change, even inside the bracket AddText opens.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(maxNesting, 1);  // AddText runs inside BeginUpdate/EndUpdate
    EXPECT_EQ(list.UpdateCount(), 0);
    list.Exchange(0, 1);
    list.Move(0, 2);
    list.Delete(0);
    // Exchange, Move and Delete fire one change each: 3 + 3 = 6.
    EXPECT_EQ(changes, 6);
    list.CustomSort(
        [](const TMyWStrings& l, int a, int b) { return l.CompareStrings(l.At(a), l.At(b)); });
    list.Put(0, L"z");
    EXPECT_EQ(changes, 6);  // sorting and Put rewrite lines silently
}

TEST(MyWStringsTest, SortIsStableAndSortsOnlyTheRange) {
    TMyWStrings list;
    Fill(list, {L"k", L"b2", L"a1", L"b1", L"a2", L"a3", L"c1", L"k"});
    // Compare by the first letter only: equal letters keep their order.
    const auto byLetter = [](const TMyWStrings& l, int a, int b) {
        return static_cast<int>(l.At(a)[0]) - static_cast<int>(l.At(b)[0]);
    };
    // The range bounds are inclusive: indices 1 to 6 hold b2 a1 b1 a2 a3 c1. A stable sort keeps
    // b2 before b1 because they compare equal.
    list.SortRange(1, 6, byLetter);
    EXPECT_EQ(Lines(list),
              (std::vector<std::wstring>{L"k", L"a1", L"a2", L"a3", L"b2", L"b1", L"c1", L"k"}));
    list.CustomSort(byLetter);
    EXPECT_EQ(Lines(list),
              (std::vector<std::wstring>{L"a1", L"a2", L"a3", L"b2", L"b1", L"c1", L"k", L"k"}));
}

TEST(MyWStringsTest, SortByPathOrdersFoldersFirstAndRemovesDuplicates) {
    TMyWStrings list;
    Fill(list, {L"C:\\y\\a1", L"C:\\x\\img10", L"C:\\x\\img9", L"c:\\X\\IMG9"});
    // Numbers are compared by value, so img9 comes before img10. Lines that differ only in case
    // count as duplicates, and only the first one is kept.
    list.SortByPath();  // the two spellings of img9 are equal: the first one stays
    EXPECT_EQ(Lines(list),
              (std::vector<std::wstring>{L"C:\\x\\img9", L"C:\\x\\img10", L"C:\\y\\a1"}));
    TMyWStrings range;
    Fill(range, {L"z", L"b10", L"b9", L"b9", L"a"});
    // The range version keeps both b9 lines: only SortByPath removes duplicates here.
    range.SortRangeByPath(1, 3);
    EXPECT_EQ(Lines(range), (std::vector<std::wstring>{L"z", L"b9", L"b9", L"b10", L"a"}));
}

TEST(MyWStringsTest, NameValueAccess) {
    // The name is the text before the first '=', with surrounding spaces trimmed. A line without
    // '=' has an empty name.
    EXPECT_EQ(NameOfLine(L"  key = 5"), L"key");
    EXPECT_EQ(NameOfLine(L"=5"), L"");
    EXPECT_EQ(NameOfLine(L"abc"), L"");
    EXPECT_EQ(NameOfLine(L"a=b=c"), L"a");
    TMyWStrings list;
    list.SetCaseSensitive(true);  // names are found ignoring case all the same
    Fill(list, {L"other=1", L"  key = 5", L"KEY=6"});
    EXPECT_EQ(list.IndexOfName(L"KEY"), 1);
    // The second argument is the index to start searching from.
    EXPECT_EQ(list.IndexOfName(L"KEY", 2), 2);
    EXPECT_EQ(list.IndexOfName(L"missing"), -1);
    EXPECT_EQ(list.NameOf(1), L"key");
}

TEST(MyWStringsTest, IndexOfFollowsCaseSensitivity) {
    TMyWStrings list;
    Fill(list, {L"Alpha", L"beta", L"alpha"});
    EXPECT_EQ(list.IndexOf(L"ALPHA"), 0);
    EXPECT_EQ(list.IndexOf(L"alpha", 1), 2);
    // A negative start is treated as 0.
    EXPECT_EQ(list.IndexOf(L"alpha", -3), 0);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(L"alpha"), 2);
    EXPECT_EQ(list.IndexOf(L"ALPHA"), -1);
}

TEST(MyWStringsTest, SortedListsPlaceLinesAndTreatDuplicates) {
    TMyWStrings list;
    Fill(list, {L"c", L"a", L"B", L"a"});
    // The list sorts without regard to case, giving a B c, and drops the second "a" under the
    // default ignore policy.
    list.SetSorted(true);  // sorts and removes duplicates (ignore)
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"a", L"B", L"c"}));
    EXPECT_EQ(list.Add(L"b0"), 3);  // Add answers Count-1, not the position
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"a", L"B", L"b0", L"c"}));
    // In a sorted list the index is not used; "A" equals "a", so the line is skipped.
    EXPECT_EQ(list.Insert(0, L"A"), Insertion::Skipped);
    EXPECT_EQ(list.Count(), 4);

    // A refused duplicate is the caller's to tell: the list answers it and shows nothing.
    list.SetDuplicates(dupError);
    EXPECT_EQ(list.Insert(0, L"c"), Insertion::Refused);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(InsertionMessage(Insertion::Refused), kDuplicateMessage);
    TMyWStrings more;
    Fill(more, {L"d", L"C", L"e"});
    // d and e are still inserted and C is refused. The call returns the refusal.
    EXPECT_EQ(list.AddStrings(more), Insertion::Refused);  // the others still go in
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"a", L"B", L"b0", L"c", L"d", L"e"}));

    list.SetDuplicates(dupAccept);
    // An accepted duplicate lands at index 6, the end, not beside the other "a".
    EXPECT_EQ(list.Add(L"a"), 6);  // accepted duplicates are appended, even in a sorted list
    EXPECT_EQ(list.Get(6), L"a");
}

// A failure inside an insertion leaves the list as it was and is answered with its message;
// operations on many lines answer their first failure and go on with the next line.
TEST(MyWStringsTest, FailedInsertionsAreAnsweredAndLeaveTheList) {
    struct Case {
        std::exception_ptr failure;
        Insertion outcome;
        std::wstring_view message;
    };
    // bad_alloc maps to OutOfMemory, and any other exception maps to Failed, each with its own
    // message.
    const Case cases[] = {
        {std::make_exception_ptr(std::bad_alloc()), Insertion::OutOfMemory, kOutOfMemoryMessage},
        {std::make_exception_ptr(std::runtime_error("collation")), Insertion::Failed,
         kOperationFailedMessage},
    };
    for (const Case& c : cases) {
        TMyWStrings list;
        Fill(list, {L"a"});
        list.SetSorted(true);
        // The list already holds "a", so every insertion must compare lines and hits the throwing
        // collation. The collation is restored at the end of each iteration.
        const FailingCollation collation(c.failure);
        EXPECT_EQ(list.Insert(0, L"b"), c.outcome);
        EXPECT_EQ(list.AddText(L"c\nd"), c.outcome);
        EXPECT_EQ(Lines(list), std::vector<std::wstring>{L"a"});
        EXPECT_EQ(InsertionMessage(c.outcome), c.message);
    }
    EXPECT_TRUE(InsertionMessage(Insertion::Inserted).empty());
    EXPECT_TRUE(InsertionMessage(Insertion::Skipped).empty());
}

TEST(MyWStringsTest, RemoveDuplicatesComparesNeighbours) {
    TMyWStrings list;
    Fill(list, {L"a", L"A", L"b", L"a", L"a"});
    list.RemoveDuplicates();
    // Only neighbours are compared, without regard to case: "a A" collapses and so does the
    // trailing "a a", but the "a" after "b" stays.
    EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"a", L"b", L"a"}));
}

TEST(MyWStringsTest, OwnedObjectsAreDestroyedAndOthersLeftAlone) {
    int destroyed = 0;
    Tracked kept(destroyed);
    {
        // This list does not own its objects, so Delete, Clear and its own destruction leave kept
        // alive.
        TMyWStrings list;
        list.AddObject(L"borrowed", &kept);
        list.Delete(0);
        list.AddObject(L"borrowed", &kept);
        list.Clear();
        list.AddObject(L"borrowed", &kept);
        EXPECT_EQ(list.GetObject(0), &kept);
    }
    EXPECT_EQ(destroyed, 0);
    {
        TMyWStrings list;
        list.SetOwnsObjects(true);
        list.AddObject(L"a", std::make_unique<Tracked>(destroyed));
        list.AddObject(L"b", std::make_unique<Tracked>(destroyed));
        list.AddObject(L"c", std::make_unique<Tracked>(destroyed));
        // Objects move with their lines during Exchange and sort, so Delete(1) destroys exactly
        // one object.
        list.Exchange(0, 2);
        list.CustomSort(
            [](const TMyWStrings& l, int a, int b) { return l.CompareStrings(l.At(a), l.At(b)); });
        list.Delete(1);
        EXPECT_EQ(destroyed, 1);
        list.SetSorted(true);
        list.SetDuplicates(dupIgnore);
        // A refused duplicate destroys the object it was given: the count goes from 1 to 2. Clear
        // then destroys the two remaining objects, reaching 4, and the list's destructor destroys
        // z, reaching 5.
        list.AddObject(L"a", std::make_unique<Tracked>(destroyed));  // refused: the object goes
        EXPECT_EQ(destroyed, 2);
        list.Clear();
        EXPECT_EQ(destroyed, 4);
        list.AddObject(L"z", std::make_unique<Tracked>(destroyed));
    }
    EXPECT_EQ(destroyed, 5);
}

TEST(MyWStringsTest, DeleteRowsRemovesManyLinesInOnePassWithTheirObjects) {
    int destroyed = 0;
    TMyWStrings list;
    list.SetOwnsObjects(true);
    for (const wchar_t* text : {L"a", L"b", L"c", L"d", L"e", L"f"})
        list.AddObject(text, std::make_unique<Tracked>(destroyed));
    int changes = 0;
    list.SetOnChange([&changes](TMyWStrings&) { ++changes; });
    // Indices outside the list and repeated ones are passed over.
    list.DeleteRows({-1, 0, 2, 2, 3, 9});
    EXPECT_EQ(list.GetText(), L"b\r\ne\r\nf\r\n");
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(changes, 1);
    list.DeleteRows({});
    EXPECT_EQ(changes, 1);
}

TEST(MyWStringsTest, AssignCopiesTextsNotObjects) {
    int destroyed = 0;
    Tracked object(destroyed);
    TMyWStrings source, target;
    source.AddObject(L"a", &object);
    source.Add(L"b");
    Fill(target, {L"old"});
    // Only the texts are copied: target replaces "old" and gets no objects. Assigning a list to
    // itself keeps its lines.
    target.Assign(source);
    EXPECT_EQ(Lines(target), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(target.GetObject(0), nullptr);
    target.Assign(target);
    EXPECT_EQ(target.Count(), 2);
}

}  // namespace
}  // namespace tessera
