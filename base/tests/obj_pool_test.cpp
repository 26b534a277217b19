/*
 * Exercises TObjPool<TItem> with gtest, using TItem objects whose optional counter goes up once
 * per destruction, so ownership shows up as counts. A pool built with a compare function starts
 * sorted and keeps keyed order, while one built without it keeps insertion order and cannot do
 * keyed lookups. The first boolean argument decides whether the pool destroys the items it drops,
 * and the last test also sets the second one for use from several threads. Each test drives a pool
 * through adds, lookups, moves, sorts, assigns or fills, then compares the key sequence, counts or
 * error text with fixed values.
 */
#include "base/obj_pool.h"

#include "base/tests/error_message.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// An item with a key; it counts its own destruction.
class TItem : public TObject {
public:
    // A null counter pointer means the destruction of this item is not counted.
    explicit TItem(int key, int* destroyed = nullptr) : Key(key), FDestroyed(destroyed) {}
    ~TItem() override
    {
        // Every item that points at the same int adds one, so the int equals the number of those
        // items destroyed so far.
        if (FDestroyed)
            ++*FDestroyed;
    }
    // The only field the compare and text callbacks read.
    int Key;

private:
    // Not owned; the test keeps the counter alive longer than the items that point at it.
    int* FDestroyed;
};

using TItemPool = TObjPool<TItem>;

// Sign gives the order: keys 3 and 5 give -2, so 3 sorts first.
int CompareKeys(TItem* a, TItem* b)
{
    return a->Key - b->Key;
}

// Key 2 becomes the text "2" in the fill tests.
QString KeyText(TItem* item)
{
    return QString::number(item->Key);
}

// Keys of the pool's items in order; -1 for a null entry.
std::vector<int> Keys(const TItemPool& pool)
{
    std::vector<int> keys;
    // Walks the raw list, so null entries left by SetCount appear as -1.
    for (TItem* item : pool.List())
        keys.push_back(item ? item->Key : -1);
    return keys;
}

// Items owned by the test, handed to non-owning pools.
struct Items {
    // Items are declared before the pools, so they are destroyed after the non-owning pools that
    // point at them.
    explicit Items(std::initializer_list<int> keys)
    {
        for (const int key : keys)
            owned.push_back(std::make_unique<TItem>(key));
    }
    // Index follows the order of the keys given to the constructor, not the pool's order.
    TItem* operator[](size_t i) const { return owned[i].get(); }
    std::vector<std::unique_ptr<TItem>> owned;
};

}  // namespace

TEST(ObjPoolTest, SortedAddGoesInFrontOfEqualKeys)
{
    Items items{5, 3, 1, 3, 3};
    TItemPool pool(CompareKeys, nullptr, false, false);
    EXPECT_TRUE(pool.Sorted());
    for (size_t i = 0; i < 4; ++i)
        pool.Add(items[i]);
    EXPECT_EQ(Keys(pool), (std::vector<int>{1, 3, 3, 5}));
    // Key 3 goes in front of the two 3s already there, so Add returns 1, not 3.
    EXPECT_EQ(pool.Add(items[4]), 1);
    EXPECT_EQ(pool[1], items[4]);

    int index = -1;
    // Find matches by key, not identity: index 1 now holds items[4], the first item with key 3.
    EXPECT_TRUE(pool.Find(items[1], index));
    EXPECT_EQ(index, 1);
    TItem probe(4);
    // On a miss, index is the insertion point: key 4 belongs before the 5 at index 4 of 1,3,3,3,5.
    EXPECT_FALSE(pool.Find(&probe, index));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(pool.IndexOfKey(&probe), -1);
    probe.Key = 5;
    // FindItem returns the stored item with the probe's key, not the probe itself.
    EXPECT_EQ(pool.FindItem(&probe), items[0]);
}

TEST(ObjPoolTest, FindOnAnEmptyPoolAndWithoutACompare)
{
    TItemPool sorted(CompareKeys, nullptr, false, false);
    TItem probe(3);
    int index = 99;
    EXPECT_FALSE(sorted.Find(&probe, index));
    // With nothing stored, the insertion point is 0.
    EXPECT_EQ(index, 0);

    TItemPool plain(false, false);
    plain.Add(&probe);
    index = 99;
    // Without a compare, Find reports false even for an object in the pool and leaves index as it
    // was.
    EXPECT_FALSE(plain.Find(&probe, index));
    EXPECT_EQ(index, 99);
    EXPECT_EQ(plain.IndexOfKey(&probe), -1);
    EXPECT_EQ(plain.FindItem(&probe), nullptr);
}

TEST(ObjPoolTest, AddNewTestsKeysWithACompareAndIdentityWithout)
{
    Items items{1, 2, 2};
    TItemPool sorted(CompareKeys, nullptr, false, false);
    sorted.Add(items[0]);
    sorted.Add(items[1]);
    // With a compare, AddNew rejects a second key 2 and returns -1.
    EXPECT_EQ(sorted.AddNew(items[2]), -1);
    EXPECT_EQ(sorted.Count(), 2);

    TItemPool plain(false, false);
    plain.SetSameItems([](TItem* a, TItem* b) { return a->Key == b->Key; });
    plain.Add(items[1]);
    // Without a compare, AddNew checks identity rather than SameItems, so only adding the same
    // object again is refused.
    EXPECT_EQ(plain.AddNew(items[2]), 1);  // same key, other object: added
    EXPECT_EQ(plain.AddNew(items[1]), -1);
    EXPECT_EQ(plain.Count(), 2);
    EXPECT_EQ(plain.IndexOf(items[2]), 0);  // SameItems finds the first equal one
    // Searching from the end, key equality first meets items[2] at index 1.
    EXPECT_EQ(plain.IndexOfItem(items[1], TDirection::FromEnd), 1);
}

TEST(ObjPoolTest, IndexErrorsNameTheIndexAndChangeNothing)
{
    int destroyed = 0;
    TItemPool pool(true, false);
    for (int key = 0; key < 5; ++key)
        pool.Add(std::make_unique<TItem>(key, &destroyed));

    // Delete and Insert raise EListError with the out-of-range index in the message.
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Delete(5); }), QStringLiteral("Der Index 5 liegt außerhalb der Grenzen"));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Delete(-1); }), QStringLiteral("Der Index -1 liegt außerhalb der Grenzen"));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Insert(6, nullptr); }),
              QStringLiteral("Der Index 6 liegt außerhalb der Grenzen"));
    // A failed call removes and destroys nothing.
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(destroyed, 0);

    // Item access, Remove, Exchange and Move use a second message form, with the bad index in %1.
    const QString inner = QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Items(5); }), inner.arg(5));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.SetItems(-1, nullptr); }), inner.arg(-1));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Remove(7); }), inner.arg(7));
    // Only the invalid index, 9, is reported.
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Exchange(0, 9); }), inner.arg(9));
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.Move(8, 0); }), inner.arg(8));
    EXPECT_EQ(Keys(pool), (std::vector<int>{0, 1, 2, 3, 4}));

    // Inserting at Count is allowed and appends.
    pool.Insert(5, std::make_unique<TItem>(5, &destroyed));
    EXPECT_EQ(Keys(pool), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ObjPoolTest, OwningPoolsFreeOnDeleteClearCountAndDestructionButNeverNoItem)
{
    int destroyed = 0;
    int noItemDestroyed = 0;
    // NoItem is owned by the test and counted apart, so any destruction of it would show in
    // noItemDestroyed.
    auto noItem = std::make_unique<TItem>(-1, &noItemDestroyed);
    {
        TItemPool pool(true, false);
        pool.SetNoItem(noItem.get());
        for (int key = 0; key < 5; ++key)
            pool.Add(std::make_unique<TItem>(key, &destroyed));
        // The pool is now 0, 1, NoItem, 2, 3, 4.
        pool.Insert(2, noItem.get());

        pool.Delete(0);
        EXPECT_EQ(destroyed, 1);
        // Remove hands the item back without destroying it; the test takes it over in
        // removedOwner.
        TItem* removed = pool.Remove(0);
        EXPECT_EQ(destroyed, 1);
        std::unique_ptr<TItem> removedOwner(removed);

        pool.Clear();
        // Clear destroys 2, 3 and 4 but passes over NoItem: 1 + 3 = 4.
        EXPECT_EQ(destroyed, 4);
        EXPECT_EQ(pool.Count(), 0);

        for (int key = 0; key < 5; ++key)
            pool.Add(std::make_unique<TItem>(key, &destroyed));
        pool.SetCount(2);
        // Shrinking to 2 destroys the three dropped items: 4 + 3 = 7.
        EXPECT_EQ(destroyed, 7);
        pool.SetCount(4);
        // Growing adds null entries, which Keys shows as -1.
        EXPECT_EQ(Keys(pool), (std::vector<int>{0, 1, -1, -1}));
        // Adds NoItem again so that the pool's own destruction must also pass over it.
        pool.Add(noItem.get());
    }
    // The removed item went with its new owner, the pool took 0 and 1.
    EXPECT_EQ(destroyed, 10);
    EXPECT_EQ(noItemDestroyed, 0);
}

TEST(ObjPoolTest, NonOwningPoolsFreeOnlyThroughFreeAndClear)
{
    int destroyed = 0;
    std::vector<TItem*> raw;
    {
        TItemPool pool(false, false);
        for (int key = 0; key < 3; ++key) {
            auto item = std::make_unique<TItem>(key, &destroyed);
            raw.push_back(item.get());
            // The pool does not own the items, so the raw pointers are kept to add them again and
            // free them through FreeAndClear.
            pool.Add(item.release());
        }
        pool.Delete(0);
        // Delete and SetCount drop entries without destroying them; the pool is now raw[1] only.
        pool.SetCount(1);
        EXPECT_EQ(destroyed, 0);
        pool.Add(raw[0]);
        pool.Add(raw[2]);
        pool.FreeAndClear();
        // FreeAndClear destroys raw[1], raw[0] and raw[2], so the pool has nothing left to destroy
        // when it ends.
        EXPECT_EQ(destroyed, 3);
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(ObjPoolTest, MovesThatDoNothingStillClearSorted)
{
    Items items{1, 2, 3};
    Items absent{9};
    TItemPool pool(CompareKeys, nullptr, false, false);
    for (size_t i = 0; i < 3; ++i)
        pool.Add(items[i]);

    // Index 0 is MoveUp, 1 MoveFirst, 2 MoveDown, 3 MoveLast.
    const std::function<void(TItem*)> moves[] = {
        [&](TItem* o) { pool.MoveUp(o); }, [&](TItem* o) { pool.MoveFirst(o); },
        [&](TItem* o) { pool.MoveDown(o); }, [&](TItem* o) { pool.MoveLast(o); }};
    // Each pair moves an object that is already at the limit or is not in the pool, so no order
    // changes.
    const std::pair<int, TItem*> cases[] = {{0, items[0]}, {1, items[0]}, {2, items[2]}, {3, items[2]},
                                            {0, absent[0]}, {1, absent[0]}};
    for (const auto& [move, obj] : cases) {
        // Sorts again each round, because the previous move cleared Sorted.
        pool.Sort();
        ASSERT_TRUE(pool.Sorted());
        moves[move](obj);
        EXPECT_FALSE(pool.Sorted()) << move;
        EXPECT_EQ(Keys(pool), (std::vector<int>{1, 2, 3})) << move;
    }

    // MoveDown and MoveLast of an absent object hit index -1.
    const QString error = QStringLiteral("Listenindex außerhalb des gültigen Bereichs (-1)");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.MoveDown(absent[0]); }), error);
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { pool.MoveLast(absent[0]); }), error);
    TItemPool empty(false, false);
    // An empty pool raises no error for the same call.
    empty.MoveDown(absent[0]);

    // The pool is unsorted now, so moves change the order: key 1 goes down from index 0 to 1.
    pool.MoveDown(items[0]);
    EXPECT_EQ(Keys(pool), (std::vector<int>{2, 1, 3}));
    pool.MoveLast(items[1]);
    EXPECT_EQ(Keys(pool), (std::vector<int>{1, 3, 2}));
    pool.MoveFirst(items[1]);
    EXPECT_EQ(Keys(pool), (std::vector<int>{2, 1, 3}));
    // Key 3 moves up from index 2 to 1.
    pool.MoveUp(items[2]);
    EXPECT_EQ(Keys(pool), (std::vector<int>{2, 3, 1}));
}

TEST(ObjPoolTest, LookupsOfNothingReturnNoItem)
{
    Items items{1, 7};
    TItemPool pool(CompareKeys, nullptr, false, false);
    TItem probe(4);
    // NoItem starts null, so misses and empty ends return nullptr.
    EXPECT_EQ(pool.FindItem(&probe), nullptr);
    EXPECT_EQ(pool.First(), nullptr);
    EXPECT_EQ(pool.Last(), nullptr);
    pool.SetNoItem(items[1]);
    // After SetNoItem every miss returns that item instead.
    EXPECT_EQ(pool.FindItem(&probe), items[1]);
    EXPECT_EQ(pool.First(), items[1]);
    EXPECT_EQ(pool.SearchObject(&probe, CompareKeys), items[1]);
    pool.Add(items[0]);
    // Once an item is stored, Last returns it rather than NoItem.
    EXPECT_EQ(pool.Last(), items[0]);
    probe.Key = 1;
    EXPECT_EQ(pool.SearchObject(&probe, CompareKeys), items[0]);
}

TEST(ObjPoolTest, SortingWithAnExplicitCompareLeavesThePoolUnsorted)
{
    Items items{2, 5, 1, 4};
    TItemPool pool(CompareKeys, nullptr, false, false);
    for (size_t i = 0; i < 3; ++i)
        pool.Add(items[i]);
    // An explicit compare sorts descending but clears Sorted.
    pool.Sort([](TItem* a, TItem* b) { return b->Key - a->Key; });
    EXPECT_FALSE(pool.Sorted());
    EXPECT_EQ(Keys(pool), (std::vector<int>{5, 2, 1}));
    pool.Add(items[3]);
    // An unsorted pool appends: 4 lands last.
    EXPECT_EQ(Keys(pool), (std::vector<int>{5, 2, 1, 4}));

    // Turning Sorted back on sorts again with the pool's own compare.
    pool.SetSorted(true);
    EXPECT_TRUE(pool.Sorted());
    EXPECT_EQ(Keys(pool), (std::vector<int>{1, 2, 4, 5}));

    // A Data-taking compare gets the pool's Data.
    pool.SetData(1);
    pool.Sort(static_cast<TItemPool::TSortListCompare>(
        [](TItem* a, TItem* b, uint32_t data) { return data == 1 ? b->Key - a->Key : a->Key - b->Key; }));
    // Data is 1, so the compare sorts descending.
    EXPECT_EQ(Keys(pool), (std::vector<int>{5, 4, 2, 1}));

    pool.Reverse();
    EXPECT_EQ(Keys(pool), (std::vector<int>{1, 2, 4, 5}));
    pool.SetSorted(true);
    // Swapping the ends clears Sorted.
    pool.Exchange(0, 3);
    EXPECT_FALSE(pool.Sorted());
    EXPECT_EQ(Keys(pool), (std::vector<int>{5, 2, 4, 1}));

    TItemPool plain(false, false);
    plain.Add(items[0]);
    plain.SetSorted(true);
    // Without a compare the pool cannot be sorted, so the flag stays off.
    EXPECT_FALSE(plain.Sorted());
}

TEST(ObjPoolTest, KeyedChangesAndDeletes)
{
    int destroyed = 0;
    TItemPool pool(CompareKeys, nullptr, true, false);
    for (const int key : {3, 1, 2})
        pool.Add(std::make_unique<TItem>(key, &destroyed));
    TItem probe(2);
    // The stored key 2 item is removed and, since the pool owns it, destroyed.
    pool.DeleteWithKey(&probe);
    EXPECT_EQ(Keys(pool), (std::vector<int>{1, 3}));
    EXPECT_EQ(destroyed, 1);

    probe.Key = 3;
    auto replacement = std::make_unique<TItem>(3, &destroyed);
    TItem* old = pool.FindItem(&probe);
    // The item with the probe's key is replaced but not destroyed; the test frees it through
    // oldOwner.
    pool.ChangeItems(&probe, replacement.get());
    EXPECT_EQ(pool[1], replacement.get());
    std::unique_ptr<TItem> oldOwner(old);
    // The pool owns the replacement from here on.
    replacement.release();

    TItem* first = pool[0];
    // DeleteItem finds the item by pointer and destroys it: the count reaches 2.
    pool.DeleteItem(first);
    EXPECT_EQ(Keys(pool), (std::vector<int>{3}));
    EXPECT_EQ(destroyed, 2);
}

TEST(ObjPoolTest, AssignCombinesReferencesAndSortsASortedPool)
{
    Items items{1, 2, 3, 4, 5, 6};
    // Builds non-owning pools that share the test's items, keyed 1 to 6.
    const auto pool = [&](std::initializer_list<int> keys) {
        auto p = std::make_unique<TItemPool>(false, false);
        for (const int key : keys)
            p->Add(items[key - 1]);
        return p;
    };
    const auto source = pool({3, 4, 6});
    const auto xored = pool({1, 2, 3, 4, 5});
    xored->Assign(*source, laXor);
    // laXor keeps what is in exactly one list: {1..5} and {3,4,6} give 1, 2, 5 and 6.
    EXPECT_EQ(Keys(*xored), (std::vector<int>{1, 2, 5, 6}));

    // With a second list the pool first copies the source.
    const auto dest = pool({6});
    const auto first = pool({1, 2, 3, 4, 5});
    TList<TItem> listB;
    for (const size_t i : {2, 3, 5})
        listB.Add(items[i]);
    // The old {6} is replaced by a copy of first, which is then ANDed with listB {3,4,6}, leaving
    // 3 and 4.
    dest->Assign(*first, laAnd, &listB);
    EXPECT_EQ(Keys(*dest), (std::vector<int>{3, 4}));

    TItemPool sorted(CompareKeys, nullptr, false, false);
    // A sorted pool sorts what it is assigned.
    sorted.Assign(*pool({5, 1, 3}));
    EXPECT_EQ(Keys(sorted), (std::vector<int>{1, 3, 5}));

    TItemPool owningA(true, false);
    TItemPool owningB(true, false);
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { owningA.Assign(owningB); }),
              QStringLiteral("Zwei besitzende Listen können ihre Einträge nicht teilen"));
}

TEST(ObjPoolTest, FillOperationsNeedAGetString)
{
    Items items{1, 2, 3};
    TStringList strings;
    strings.Add(QStringLiteral("untouched"));
    // No text callback, so every fill below leaves the string list and the model as they were.
    TItemPool silent(CompareKeys, nullptr, false, false);
    silent.Add(items[0]);
    silent.FillStrings(strings, items[1], true);
    silent.FillStrings(strings, QStringLiteral("(keine)"), nullptr, true);
    const std::vector<TItem*> before = {nullptr, items[2]};
    const std::vector<TItem*> behind = {items[2]};
    silent.FillStrings(strings, before, behind);
    silent.FillStringsExclude(strings, nullptr, true);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("untouched")));
    silent.FillListItems(model, nullptr);
    EXPECT_EQ(strings.Text(), QStringLiteral("untouched\r\n"));
    EXPECT_EQ(model.rowCount(), 1);

    TItemPool pool(CompareKeys, KeyText, false, false);
    pool.Add(items[1]);
    pool.Add(items[0]);
    pool.SetCount(3);  // a null entry, skipped by every fill
    pool.FillStrings(strings, items[2], true);
    // Clearing first, the extra object comes first with its text and the null entry is skipped.
    EXPECT_EQ(strings.Text(), QStringLiteral("3\r\n1\r\n2\r\n"));
    EXPECT_EQ(strings.Objects(0), items[2]);
    pool.FillStrings(strings, QStringLiteral("(keine)"), nullptr, false);
    EXPECT_EQ(strings.Count(), 6);
    // Without clearing, the caption line comes first and is followed by 1 and 2.
    EXPECT_EQ(strings[3], QStringLiteral("(keine)"));

    pool.SetNoItem(items[0]);
    pool.FillStrings(strings, before, behind);
    // The null in before is skipped, and NoItem (key 1) is left out of the pool's entries: 3, 2,
    // then behind's 3.
    EXPECT_EQ(strings.Text(), QStringLiteral("3\r\n2\r\n3\r\n"));
    pool.FillStringsExclude(strings, items[1], true);
    // items[1] is excluded; here the NoItem entry still appears.
    EXPECT_EQ(strings.Text(), QStringLiteral("1\r\n"));

    pool.FillListItems(model, items[0]);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("2"));
    // The model's earlier row is replaced, and each row keeps its item in Qt::UserRole.
    EXPECT_EQ(model.item(0)->data(Qt::UserRole).value<void*>(), items[1]);
}

TEST(ObjPoolTest, TheMethodFormComparesAndNamesThroughBoundCallables)
{
    Items items{1, 2, 3};
    int calls = 0;
    TItemPool pool(
        TItemPool::TSLClassCompare([&calls](TItem* a, TItem* b, uint32_t) {
            ++calls;
            return b->Key - a->Key;
        }),
        [](TItem* item) { return QStringLiteral("#%1").arg(item->Key); }, false, false);
    EXPECT_TRUE(pool.Sorted());
    for (size_t i = 0; i < 3; ++i)
        pool.Add(items[i]);
    EXPECT_EQ(Keys(pool), (std::vector<int>{3, 2, 1}));
    EXPECT_GT(calls, 0);
    TStringList strings;
    pool.FillStringsExclude(strings, nullptr, true);
    EXPECT_EQ(strings.Text(), QStringLiteral("#3\r\n#2\r\n#1\r\n"));
}

TEST(ObjPoolTest, ALockedPoolServesSeveralThreads)
{
    int destroyed = 0;
    // Owning and locked, so four threads may add at once.
    TItemPool pool(CompareKeys, nullptr, true, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&pool, &destroyed, t] {
            // Keys t*1000+i never repeat across threads, so all 1000 must survive.
            for (int i = 0; i < 250; ++i)
                pool.Add(std::make_unique<TItem>(t * 1000 + i, &destroyed));
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(pool.Count(), 1000);
    const std::vector<int> keys = Keys(pool);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    pool.LockList();
    // Locking again from the thread that holds the lock must not block; each lock needs its own
    // unlock.
    pool.LockList();  // re-entrant for its holder
    pool.UnlockList();
    pool.UnlockList();
    pool.Clear();
    EXPECT_EQ(destroyed, 1000);
}
