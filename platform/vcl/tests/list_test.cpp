/*
 * Checks TList, a list of pointers: set operations between lists, index checks that raise
 * EListError with the bad index in the message, sorting with a comparison function, and handing
 * the tail of one list to another. ListFixture keeps the pointed-to ints alive, and Values turns a
 * list back into numbers. Entries therefore compare by pointer identity, while failures print
 * readable values.
 */
#include "platform/vcl/exceptions.h"
#include "platform/vcl/list.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct ListFixture {
    // The six ints that the built lists point into; the fixture must outlive every list made from
    // it.
    std::array<int, 6> values = {1, 2, 3, 4, 5, 6};

    // A list of pointers to the given values (1..6).
    TList<int> Of(std::initializer_list<int> keys)
    {
        TList<int> list;
        for (const int key : keys)
            list.Add(&values[key - 1]);
        return list;
    }
};

std::vector<int> Values(const TList<int>& list)
{
    std::vector<int> values;
    for (const int* item : list)
        values.push_back(item ? *item : 0);
    return values;
}

// Runs f and returns the message of any EListError it throws, or a fixed text when none is thrown,
// so both outcomes compare as strings.
QString ListErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EListError& e) {
        return e.Message();
    }
    return QStringLiteral("(no list error)");
}

}  // namespace

TEST(ListTest, AssignOperatorsCombineTheEntries)
{
    ListFixture f;
    // With dest {1,2,3,4,5} and source {3,4,6}: laAnd keeps the common entries, laOr appends 6,
    // and laXor keeps the entries found in only one list. laSrcUnique keeps dest's entries that
    // are absent from source, and laDestUnique keeps source's entries that are absent from dest.
    const std::pair<TListAssignOp, std::vector<int>> cases[] = {
        {laCopy, {3, 4, 6}},   {laAnd, {3, 4}},          {laOr, {1, 2, 3, 4, 5, 6}},
        {laXor, {1, 2, 5, 6}}, {laSrcUnique, {1, 2, 5}}, {laDestUnique, {6}},
    };
    const TList<int> source = f.Of({3, 4, 6});
    for (const auto& [op, expected] : cases) {
        TList<int> dest = f.Of({1, 2, 3, 4, 5});
        dest.Assign(source, op);
        EXPECT_EQ(Values(dest), expected) << op;
    }
    TList<int> dest = f.Of({6});
    const TList<int> listA = f.Of({1, 2, 3, 4, 5});
    // With a third list given, the result is built from listA and source: {1..5} combined with
    // {3,4,6} gives 1 to 6.
    dest.Assign(listA, laOr, &source);
    EXPECT_EQ(Values(dest), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Assigning a list to itself keeps it.
    dest.Assign(dest);
    EXPECT_EQ(dest.Count(), 6);
}

TEST(ListTest, IndexesOutsideTheListRaiseTheListError)
{
    ListFixture f;
    TList<int> list = f.Of({1, 2, 3});
    const QString error = QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)");
    // Insert accepts index 3, the count, but not 4; every other access refuses the count itself.
    EXPECT_EQ(ListErrorOf([&] { list.Items(3); }), error.arg(3));
    EXPECT_EQ(ListErrorOf([&] { list.SetItems(-1, nullptr); }), error.arg(-1));
    EXPECT_EQ(ListErrorOf([&] { list.Insert(4, nullptr); }), error.arg(4));
    EXPECT_EQ(ListErrorOf([&] { list.Delete(3); }), error.arg(3));
    EXPECT_EQ(ListErrorOf([&] { list.Exchange(0, 3); }), error.arg(3));
    EXPECT_EQ(ListErrorOf([&] { list.Move(0, 3); }), error.arg(3));
    EXPECT_EQ(ListErrorOf([&] { list.Move(-1, 0); }), error.arg(-1));
    EXPECT_EQ(ListErrorOf([&] { list.SetCount(-1); }),
              QStringLiteral("Listenanzahl außerhalb des gültigen Bereichs (-1)"));
    // Each refused call leaves the list as it was.
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));

    list.Insert(3, &f.values[3]);
    // Tracing from {1,2,3,4}: Move(3, 0) gives {4,1,2,3}, then Exchange(1, 3) gives {4,3,2,1}.
    list.Move(3, 0);
    list.Exchange(1, 3);
    EXPECT_EQ(Values(list), (std::vector<int>{4, 3, 2, 1}));
    // Remove returns the former index of the pointer, and -1 once it is gone.
    EXPECT_EQ(list.Remove(&f.values[1]), 2);
    EXPECT_EQ(list.Remove(&f.values[1]), -1);
    list.SetCount(5);
    EXPECT_EQ(Values(list), (std::vector<int>{4, 3, 1, 0, 0}));
}

TEST(ListTest, QuickSortOrdersManyEntriesWithDuplicates)
{
    std::vector<int> values(500);
    TList<int> list;
    for (int i = 0; i < 500; ++i) {
        // At most 101 distinct values among 500 entries force many equal keys into the sort.
        values[i] = (i * 7919) % 101;
        list.Add(&values[i]);
    }
    // The comparator returns a negative, zero or positive difference, as a three-way comparison.
    list.Sort([](const int* a, const int* b) { return *a - *b; });
    const std::vector<int> sorted = Values(list);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(sorted.size(), 500u);
}

TEST(ListTest, MoveTailHandsTheEntriesOverInOrder)
{
    struct Case {
        std::initializer_list<int> Source;
        std::initializer_list<int> Target;
        int Index;
        std::vector<int> SourceAfter;
        std::vector<int> TargetAfter;
    };
    // Long tails into an empty list go over with the storage; short tails
    // and non-empty targets are copied.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, {}, 1, {1}, {2, 3, 4, 5, 6}},
        {{1, 2, 3, 4, 5, 6}, {}, 4, {1, 2, 3, 4}, {5, 6}},
        {{1, 2, 3, 4}, {6}, 1, {1}, {6, 2, 3, 4}},
        {{1, 2, 3}, {}, 0, {}, {1, 2, 3}},
        {{1, 2, 3}, {5}, 3, {1, 2, 3}, {5}},
    };
    for (const Case& c : cases) {
        ListFixture f;
        TList<int> source = f.Of(c.Source);
        TList<int> target = f.Of(c.Target);
        // Entries from Index onward are appended to target in order and removed from source. An
        // Index equal to the count moves nothing.
        source.MoveTail(c.Index, target);
        EXPECT_EQ(Values(source), c.SourceAfter) << "index " << c.Index;
        EXPECT_EQ(Values(target), c.TargetAfter) << "index " << c.Index;
    }
    ListFixture f;
    TList<int> source = f.Of({1, 2});
    TList<int> target;
    // An index beyond the count raises an EListError.
    EXPECT_NE(ListErrorOf([&] { source.MoveTail(3, target); }), QStringLiteral("(no list error)"));
}
