/*
 * Holds RememberedCast against dynamic_cast, which gives the right answer for each pair of types.
 * The classes below differ in how their bases lie in memory, since a remembered answer has to fit
 * the real type of the object and not just the pointer's. All objects are kept as Root pointers
 * and asked about in two rounds.
 */
#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/remembered_cast.h"

namespace Orvane {
namespace {

// The virtual destructor makes dynamic_cast and typeid work on it, and lets the list delete any
// object through a Root pointer.
struct Root {
    virtual ~Root() = default;
    int root = 0;
};
struct Face {
    virtual ~Face() = default;
    int face = 0;
};
// The one class here without a Face, for which the answer is null.
struct Plain : Root {};
struct Both : Root, Face {};
struct Deeper : Both {
    double more = 0;
};
// With a virtual base, the way from Root to the whole object is known only at run time, and
// static_cast cannot go down it.
struct Shared : virtual Root, Face {};
// The padding can put the shared Root at another distance from Face than in a plain Shared.
struct SharedDeeper : Shared {
    char padding[40] = {};
};

// Each with its Face at its own offset, more of them than a first table holds.
template <int N>
struct Many : Root, Face {
    char padding[N * 8] = {};
};
// Adds one object of each type Many<0>, Many<1> and so on, in order.
template <int... N>
void AddMany(std::vector<std::unique_ptr<Root>>& objects, std::integer_sequence<int, N...>) {
    (objects.push_back(std::make_unique<Many<N>>()), ...);
}

TEST(RememberedCast, AnswersAsDynamicCastDoesForEveryTypeAndKeepsAnsweringSoAsItsTableGrows) {
    std::vector<std::unique_ptr<Root>> objects;
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Both>());
    objects.push_back(std::make_unique<Deeper>());
    objects.push_back(std::make_unique<Shared>());
    objects.push_back(std::make_unique<SharedDeeper>());
    AddMany(objects, std::make_integer_sequence<int, 40>());
    objects.push_back(std::make_unique<Both>());  // a second object of a type already met

    // The first round meets most types for the first time. The second asks again after the table
    // has grown for all of them, so an answer lost or mixed up on the way would show.
    for (int round = 0; round < 2; ++round) {
        for (const auto& object : objects) {
            Root* root = object.get();
            const Root* constant = root;
            SCOPED_TRACE(typeid(*root).name());
            EXPECT_EQ(RememberedCast<Face>(root), dynamic_cast<Face*>(root));
            EXPECT_EQ(RememberedCast<const Face>(constant), dynamic_cast<const Face*>(constant));
            EXPECT_EQ(RememberedCast<Both>(root), dynamic_cast<Both*>(root));
            EXPECT_EQ(RememberedCast<Shared>(root), dynamic_cast<Shared*>(root));
            EXPECT_EQ(RememberedCast<Root>(root), root);
            if (Face* face = dynamic_cast<Face*>(root)) {
                // Going back from the Face has to arrive at the very pointer that it came from.
                EXPECT_EQ(RememberedCast<Root>(face), root);
            }
        }
    }
    // The comparisons above would also hold if both casts gave null throughout, so these pin one
    // known hit and one known miss.
    EXPECT_NE(RememberedCast<Face>(objects[1].get()), nullptr);
    EXPECT_EQ(RememberedCast<Face>(objects[0].get()), nullptr);
    // The cast gives the bare nullptr a type for the template to work with.
    EXPECT_EQ(RememberedCast<Face>(static_cast<Root*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Orvane
