/*
 * Checks that a Ref reads as null once its object is destroyed and still works as a hash key. One
 * test deletes an object whose references are already in a QHash and a QSet. The other builds two
 * objects in turn at one address and expects references to them to differ.
 */
#include "engine/objects/Ref.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <new>

namespace Vexlin::Testing {
namespace {

class INamed {
public:
    virtual QString Name() const = 0;

protected:
    ~INamed() = default;
};

class Thing : public QObject, public INamed {
public:
    explicit Thing(QString name) : name(std::move(name)) {}
    QString Name() const override { return name; }

private:
    QString name;
};

TEST(Refs, StayKeysAfterTheirObjectIsGone) {
    auto* first = new Thing("first");
    Thing second("second");
    const Ref<Thing> a = first;
    const Ref<Thing> b = &second;
    // Converted while the object is alive; the set below must still find this base-type key after
    // the delete.
    const Ref<QObject> aAsObject = a;
    const Ref<INamed> aAsNamed = first;
    QHash<Ref<Thing>, QString> names{{a, "a"}, {b, "b"}};
    const QSet<Ref<QObject>> objects{aAsObject, Ref<QObject>(&second)};

    delete first;

    EXPECT_FALSE(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_THROW(a->Name(), EmptyReference);
    EXPECT_FALSE(aAsNamed);
    // A copy of a gone object's reference is still the same reference, and the others are not.
    const Ref<Thing> copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_NE(a, b);
    EXPECT_NE(a, Ref<Thing>());
    EXPECT_EQ(qHash(copy), qHash(a));
    EXPECT_EQ(names.value(a), "a");
    EXPECT_EQ(names.value(b), "b");
    EXPECT_TRUE(objects.contains(aAsObject));
    EXPECT_TRUE(objects.contains(Ref<QObject>(&second)));
    // A copy made after the delete can still remove the entry stored under `a`, which takes an
    // equal hash as well as equality. Of the two entries only `b` remains.
    EXPECT_EQ(names.take(copy), "a");
    EXPECT_EQ(names.keys(), QList{b});
}

TEST(Refs, TellALaterObjectAtTheSameAddressFromTheOneBefore) {
    // The allocator may not reuse an address at once, so the two objects take turns in one place.
    alignas(Thing) std::byte place[sizeof(Thing)];
    auto* earlier = new (place) Thing("earlier");
    const Ref<Thing> before = earlier;
    const QHash<Ref<Thing>, int> seen{{before, 1}};
    earlier->~Thing();

    auto* later = new (place) Thing("later");
    const Ref<Thing> after = later;

    ASSERT_EQ(static_cast<void*>(earlier), static_cast<void*>(later));
    EXPECT_FALSE(before);
    EXPECT_EQ(after->Name(), "later");
    EXPECT_NE(before, after);
    // The first object is gone by the time of this conversion, so the base-type reference must
    // carry over more than the address both share.
    EXPECT_NE(Ref<QObject>(before), Ref<QObject>(after));
    EXPECT_TRUE(seen.contains(before));
    EXPECT_FALSE(seen.contains(after));
    EXPECT_EQ(after, Ref<Thing>(later));
    later->~Thing();
}

} // namespace
} // namespace Vexlin::Testing
