/*
 * Tests TSortList: inserting by a compare function, Find against FindFirst among equal keys,
 * AddNew, the freeing rules for owning and non-owning lists, Clear and Delete when the free
 * function throws, index errors, the sorted flag, keyed lookups, filling string lists and Assign.
 * TRec writes its key into static vectors when it is cleared or destroyed. The fixture empties
 * these vectors before each test, so every test compares only its own events.
 */
#include "base/sort_list.h"

#include "base/tests/error_message.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A plain record as the lists keep them; it counts its destruction.
struct TRec {
    int Key = 0;
    QString Text;
    // Stack probes also push their key here when they are destroyed at test end, which happens
    // after the checks.
    static inline std::vector<int> Destroyed;
    static inline std::vector<int> Cleared;
    ~TRec() { Destroyed.push_back(Key); }
};

using TRecList = TSortList<TRec>;

// Sorts by ascending Key as negative, zero or positive; the uint32_t argument is ignored.
int CompareRecs(TRec* a, TRec* b, uint32_t)
{
    return a->Key - b->Key;
}

QString RecText(TRec* rec)
{
    return rec->Text;
}

// Only records the call. The tests also expect a destruction, so an owning list deletes the item
// after calling this.
void ClearRec(TRec* rec)
{
    TRec::Cleared.push_back(rec->Key);
}

// Returns a raw pointer that the list or a unique_ptr in the test must take over.
TRec* NewRec(int key, const QString& text = QString())
{
    auto rec = std::make_unique<TRec>();
    rec->Key = key;
    rec->Text = text;
    return rec.release();
}

// A null entry shows as -1.
std::vector<int> Keys(const TRecList& list)
{
    std::vector<int> keys;
    for (TRec* rec : list)
        keys.push_back(rec ? rec->Key : -1);
    return keys;
}

class SortListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TRec::Destroyed.clear();
        TRec::Cleared.clear();
    }
};

}  // namespace

TEST_F(SortListTest, FindStopsAtTheFirstEqualItemItMeetsAndFindFirstGoesBack)
{
    TRecList list(CompareRecs, nullptr, nullptr, true);
    for (const int key : {5, 3, 1, 3, 3})
        list.Add(NewRec(key));
    // Add keeps the compare order, so the insertion order 5,3,1,3,3 ends up as 1,3,3,3,5.
    EXPECT_EQ(Keys(list), (std::vector<int>{1, 3, 3, 3, 5}));

    TRec probe;
    probe.Key = 3;
    int index = -1;
    EXPECT_TRUE(list.Find(&probe, index));
    // Find stops at the first equal item it meets, which is index 2, the middle of five. FindFirst
    // then walks back to index 1.
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(list.FindFirst(&probe, index, CompareRecs));
    EXPECT_EQ(index, 1);

    // Add puts a new equal item in front of the one Find meets.
    TRec* added = NewRec(3);
    EXPECT_EQ(list.Add(added), 2);
    EXPECT_EQ(list[2], added);

    probe.Key = 4;
    EXPECT_FALSE(list.Find(&probe, index));
    // The list is now 1,3,3,3,3,5. For key 4, Find fails and gives the insertion point 5, in front
    // of the 5.
    EXPECT_EQ(index, 5);
    index = 77;
    EXPECT_FALSE(list.FindFirst(&probe, index, nullptr));
    // When FindFirst fails, it leaves the index exactly as it was.
    EXPECT_EQ(index, 77);
    probe.Key = 0;
}

TEST_F(SortListTest, AddNewOfAPresentItemReturnsItsIndex)
{
    TRecList list(nullptr, nullptr, nullptr, true);
    TRec* a = NewRec(1);
    TRec* b = NewRec(2);
    list.Add(a);
    list.Add(b);
    // Without SetSameItems, AddNew matches by identity: b is already present, so it returns 1 and
    // adds nothing.
    EXPECT_EQ(list.AddNew(b), 1);
    EXPECT_EQ(list.Count(), 2);
    list.SetSameItems([](TRec* x, TRec* y) { return x->Key == y->Key; });
    TRec twin;
    twin.Key = 1;
    // Once SetSameItems is set, an equal key counts as present. twin stays out of the list, so the
    // owning list never frees this stack object.
    EXPECT_EQ(list.AddNew(&twin), 0);
    EXPECT_EQ(list.Count(), 2);
    twin.Key = 0;
}

TEST_F(SortListTest, FreeingRunsClearStringBeforeReleasingOrOnlyTheFreeFunction)
{
    {
        TRecList list(nullptr, nullptr, ClearRec, true);
        list.Add(NewRec(7));
        list.Add(NewRec(8));
        list.Delete(0);
        // Delete on an owning list calls the ClearString function first and then destroys the
        // item.
        EXPECT_EQ(TRec::Cleared, (std::vector<int>{7}));
        EXPECT_EQ(TRec::Destroyed, (std::vector<int>{7}));
    }
    EXPECT_EQ(TRec::Cleared, (std::vector<int>{7, 8}));
    EXPECT_EQ(TRec::Destroyed, (std::vector<int>{7, 8}));

    TRec::Cleared.clear();
    TRec::Destroyed.clear();
    static std::vector<int> freed;
    {
        TRecList list(nullptr, nullptr, [](TRec*& rec) {
            freed.push_back(rec->Key);
            std::unique_ptr<TRec> owned(rec);
            rec = nullptr;
        });
        // The three-argument constructor makes an owning list.
        EXPECT_TRUE(list.AutoFree());
        list.Add(NewRec(4));
        list.Add(NewRec(5));
        list.Delete(1);
        EXPECT_EQ(freed, (std::vector<int>{5}));
    }
    // The free function gets a reference and takes the ownership itself; ClearRec is not used
    // here. The list frees the remaining 4 when it is destroyed.
    EXPECT_EQ(freed, (std::vector<int>{5, 4}));
    EXPECT_TRUE(TRec::Cleared.empty());

    // A non-owning list frees nothing.
    TRec kept;
    kept.Key = 9;
    {
        TRecList list(nullptr, nullptr, ClearRec, false);
        list.Add(&kept);
        list.Delete(0);
        list.Add(&kept);
    }
    // A list built with false neither clears nor frees, even after Delete and adding the same item
    // again.
    EXPECT_TRUE(TRec::Cleared.empty());
    kept.Key = 0;
}

TEST_F(SortListTest, ClearSparesNoItemAndGoesOnAfterAFailingFree)
{
    static int freeCalls = 0;
    TRec noItem;
    noItem.Key = 100;
    TRecList list(nullptr, nullptr, [](TRec*& rec) {
        ++freeCalls;
        if (rec->Key == 2)
            throw std::runtime_error("cannot free");
        std::unique_ptr<TRec> owned(rec);
    });
    list.SetNoItem(&noItem);
    TRec* failing = NewRec(2);
    for (TRec* rec : {NewRec(1), failing, &noItem, NewRec(3)})
        list.Add(rec);
    list.Add(nullptr);
    list.Clear();
    // Clear calls the free function for keys 1, 2 and 3. It skips the NoItem and the null entry,
    // carries on after the exception for key 2, and still empties the list.
    EXPECT_EQ(freeCalls, 3);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(TRec::Destroyed, (std::vector<int>{1, 3}));
    // The failing free threw before it deleted anything, so the test owns that item from here on.
    std::unique_ptr<TRec> failingOwner(failing);

    // Deleting swallows the failure too.
    list.Add(failing);
    // This is the free function's fourth call. It throws again, so failing stays owned by
    // failingOwner.
    list.Delete(0);
    EXPECT_EQ(list.Count(), 0);
    noItem.Key = 0;
}

TEST_F(SortListTest, FreeAndClearFreesEveryItemOnceWhateverAutoFreeSays)
{
    TRecList list(nullptr, nullptr, ClearRec, false);
    TRec* rec = NewRec(1);
    list.Add(rec);
    list.Add(NewRec(2));
    list.Add(rec);
    list.Add(nullptr);
    list.FreeAndClear();
    // Even with AutoFree false, FreeAndClear destroys each distinct item once: rec is in the list
    // twice but is destroyed once, and the null entry is skipped.
    EXPECT_EQ(TRec::Destroyed, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SortListTest, IndexErrors)
{
    TRecList list(nullptr, nullptr, nullptr, true);
    for (int key = 0; key < 5; ++key)
        list.Add(NewRec(key));
    // Delete and Insert report the bad index in one message, while Items, Remove, Exchange and
    // Move use the other message.
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.Delete(5); }), QStringLiteral("Der Index 5 liegt außerhalb der Grenzen"));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.Insert(6, nullptr); }),
              QStringLiteral("Der Index 6 liegt außerhalb der Grenzen"));
    const QString inner = QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.Items(-1); }), inner.arg(-1));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.Remove(5); }), inner.arg(5));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.Exchange(5, 0); }), inner.arg(5));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { list.Move(0, 5); }), inner.arg(5));
    // No failed call frees any item.
    EXPECT_TRUE(TRec::Destroyed.empty());
    list.Insert(5, NewRec(5));
    list.Move(5, 0);
    list.Exchange(0, 1);
    // Insert at Count appends, so 0..4 plus 5 gives 0,1,2,3,4,5. Move(5,0) gives 5,0,1,2,3,4, and
    // Exchange(0,1) gives 0,5,1,2,3,4.
    EXPECT_EQ(Keys(list), (std::vector<int>{0, 5, 1, 2, 3, 4}));
}

TEST_F(SortListTest, SortingAndTheSortedFlag)
{
    TRecList list(CompareRecs, nullptr, nullptr, true);
    for (const int key : {4, 2, 9})
        list.Add(NewRec(key));
    // Sorting with a given function also sets Sorted. Sort without an argument then uses the
    // list's own compare.
    list.Sort(+[](TRec* a, TRec* b, uint32_t) { return b->Key - a->Key; });
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(Keys(list), (std::vector<int>{9, 4, 2}));
    list.Sort();
    EXPECT_EQ(Keys(list), (std::vector<int>{2, 4, 9}));

    list.Reverse();
    EXPECT_FALSE(list.Sorted());
    list.Add(NewRec(1));
    // After Reverse clears Sorted, Add appends instead of inserting by key.
    EXPECT_EQ(Keys(list), (std::vector<int>{9, 4, 2, 1}));
    list.SetSorted(true);
    EXPECT_EQ(Keys(list), (std::vector<int>{1, 2, 4, 9}));
    list.Insert(0, NewRec(3));
    // SetSorted(true) sorts again. Insert on a sorted list ignores the index 0 and places 3 by its
    // key.
    EXPECT_EQ(Keys(list), (std::vector<int>{1, 2, 3, 4, 9}));

    TRecList plain(nullptr, nullptr, nullptr, true);
    plain.Add(NewRec(2));
    plain.Add(NewRec(1));
    plain.Sort();
    // Without a compare function, Sort does nothing and Sorted stays false.
    EXPECT_FALSE(plain.Sorted());
    EXPECT_EQ(Keys(plain), (std::vector<int>{2, 1}));
}

TEST_F(SortListTest, KeyedLookupsAndDeletes)
{
    TRecList list(CompareRecs, nullptr, nullptr, true);
    for (const int key : {1, 2, 3, 4})
        list.Add(NewRec(key));
    TRec probe;
    probe.Key = 3;
    EXPECT_EQ(list.IndexOfKey(&probe), 2);
    EXPECT_EQ(list.FindItem(&probe), list[2]);
    const auto byParity = [](TRec* a, TRec* b, uint32_t) { return (a->Key % 2) - (b->Key % 2); };
    // The keys 1,2,3,4 are not ordered by parity. For the odd probe, the expected answer is index
    // 0, the first odd key.
    EXPECT_EQ(list.IndexOfKey(&probe, byParity), 0);
    EXPECT_EQ(list.SearchItem(&probe, byParity), list[0]);
    probe.Key = 8;
    EXPECT_EQ(list.FindItem(&probe), nullptr);
    list.SetNoItem(list[3]);
    // A failed lookup returns null until SetNoItem is set, and after that it returns the NoItem.
    EXPECT_EQ(list.FindItem(&probe), list[3]);
    EXPECT_EQ(list.SearchItem(&probe, nullptr), list[3]);

    probe.Key = 2;
    list.DeleteWithKey(&probe);
    EXPECT_EQ(TRec::Destroyed, (std::vector<int>{2}));
    list.DeleteItems([](TRec* rec) { return rec->Key == 1; });
    // Remove takes the item out without freeing it, so the test owns key 3.
    TRec* removed = list.Remove(0);
    std::unique_ptr<TRec> removedOwner(removed);
    EXPECT_EQ(Keys(list), (std::vector<int>{4}));
    list.RemoveItems([](TRec*) { return true; });
    EXPECT_EQ(list.Count(), 0);
    // RemoveItems frees nothing. First on the now empty list returns the NoItem, which is key 4
    // and still needs its owner below.
    EXPECT_EQ(list.First(), list.NoItem());
    probe.Key = 0;
    std::unique_ptr<TRec> noItemOwner(list.NoItem());
}

TEST_F(SortListTest, FillStringsNeverAddsAnEmptyEntry)
{
    TRecList list(nullptr, RecText, nullptr, true);
    list.Add(NewRec(1, QStringLiteral("eins")));
    list.Add(NewRec(2));
    list.Add(nullptr);
    TStringList strings;
    list.FillStrings(strings, nullptr, true);
    // The null entry is left out, and the empty text of key 2 becomes a single space.
    ASSERT_EQ(strings.Count(), 2);
    EXPECT_EQ(strings[1], QStringLiteral(" "));
    EXPECT_EQ(TRecList::ItemOfObject(strings.Objects(1)), list[1]);

    list.FillStrings(strings, QString(), nullptr, true);
    // The expected text has three lines: a leading blank entry, then eins, then the blank for key
    // 2.
    EXPECT_EQ(strings.Text(), QStringLiteral(" \r\neins\r\n \r\n"));

    TRec extra;
    extra.Key = 0;
    extra.Text = QStringLiteral("davor");
    list.SetNoItem(list[1]);
    list.FillStrings(strings, {&extra, nullptr}, {&extra});
    EXPECT_EQ(strings.Text(), QStringLiteral("davor\r\neins\r\ndavor\r\n"));

    TRecList silent(nullptr, nullptr, nullptr, true);
    silent.Add(NewRec(3));
    silent.FillStringsExclude(strings, nullptr, true);
    // Without a text function, FillStringsExclude is expected to leave the three entries already
    // in strings.
    EXPECT_EQ(strings.Count(), 3);

    TList<TRec> all;
    all.Add(nullptr);
    list.FillList(all);
    // all ends up with just the list's three items, its null at index 2 included, and not four.
    // The null added to all beforehand is not kept.
    EXPECT_EQ(all.Count(), 3);
    EXPECT_EQ(all[2], nullptr);
    list.SetNoItem(nullptr);
}

TEST_F(SortListTest, AssignTakesCopiesThroughAddOrTheReferences)
{
    TRecList source(nullptr, nullptr, nullptr, true);
    for (const int key : {3, 1, 2})
        source.Add(NewRec(key));
    TRecList copies(CompareRecs, nullptr, nullptr, true);
    copies.Add(NewRec(9));
    copies.Assign(source, [](TRec* rec) { return NewRec(rec->Key * 10); });
    // Assign frees the old item 9 and adds each copy through Add, so the copies of 3,1,2 come out
    // in compare order 10,20,30.
    EXPECT_EQ(Keys(copies), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(TRec::Destroyed, (std::vector<int>{9}));

    TRecList references(nullptr, nullptr, nullptr, false);
    references.Assign(source);
    // A non-owning list without a copy function takes the same references.
    EXPECT_TRUE(references == source);
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { copies.Assign(source); }),
              QStringLiteral("Zwei besitzende Listen können ihre Einträge nicht teilen"));
}
