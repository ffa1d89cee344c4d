/*
 * Checks how a signal compares, orders and calls its listeners, also while they change during a
 * call, and that a handle never passes to a new object. Speakers write letters into one shared
 * string, so its text shows who was called and in what order.
 */
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Tracked is what lets signals and handles notice that a speaker has been destroyed. The string is
// only referred to and must outlive the speaker.
struct Speaker : Tracked {
    Speaker(std::string& inHeard, char inLetter) : heard(inHeard), letter(inLetter) {}
    void Speak() { heard += letter; }
    void Repeat(int times) { heard.append(times, letter); }

    std::string& heard;
    char letter;
};

TEST(Signal, RemovesOneEqualListenerAndKeepsTheOrder) {
    std::string heard;
    Speaker a{heard, 'a'}, b{heard, 'b'};
    Signal<int> signal;
    signal.Add(Bind(a, &Speaker::Speak));
    signal.Add(Bind(b, &Speaker::Repeat));
    signal.Add(Bind(a, &Speaker::Speak));
    // An equal listener is already there, so this adds nothing; otherwise the first raise would
    // end in two more b's.
    signal.AddOnce(Bind(b, &Speaker::Repeat));

    // Listeners are equal only if both object and method match, so these two removals find
    // nothing.
    signal.Remove(Bind(a, &Speaker::Repeat));
    signal.Remove(Bind(b, &Speaker::Speak));
    signal.Raise(2);
    EXPECT_EQ(heard, "abba");

    // Only the first of the two equal listeners goes, which leaves b before a and adds "ba".
    signal.Remove(Bind(a, &Speaker::Speak));
    signal.Raise(1);
    EXPECT_EQ(heard, "abbaba");
}

TEST(Signal, SurvivesChangesWhileItIsRaised) {
    std::string heard;
    Speaker removed{heard, 'r'}, added{heard, 'n'}, steady{heard, 's'};
    auto destroyed = std::make_unique<Speaker>(heard, 'd');
    Signal<> signal;
    signal.Add([&] {
        // The changes are made in the first raise only; the second one just calls what is left.
        if (!destroyed) return;
        destroyed.reset();
        signal.Remove(Bind(removed, &Speaker::Speak));
        // Five additions may make the list grow while it is being walked. They are first called in
        // the next raise.
        for (int i = 0; i < 5; ++i) signal.Add(Bind(added, &Speaker::Speak));
    });
    signal.Add(Bind(removed, &Speaker::Speak));
    signal.Add(Bind(*destroyed, &Speaker::Speak));
    signal.Add(Bind(steady, &Speaker::Speak));

    signal.Raise();
    EXPECT_EQ(heard, "s");
    signal.Raise();
    EXPECT_EQ(heard, "ssnnnnn");
}

TEST(Handle, StaysEmptyWhenItsSlotIsUsedAgain) {
    std::string heard;
    auto first = std::make_unique<Speaker>(heard, 'a');
    const Handle<Speaker> handle = *first;
    first.reset();
    // The new speaker may take the freed slot, yet the old handle must stay empty and differ from
    // a new one.
    Speaker second{heard, 'b'};

    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_NE(handle, Handle<Speaker>{second});
    EXPECT_THROW(handle->Speak(), std::logic_error);
}

}  // namespace
